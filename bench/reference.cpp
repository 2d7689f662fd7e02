// A window and a one-second timer that writes the time into it, nothing
// else: what any Qt Widgets clock costs at least. The benchmarks run it beside
// the clock so that a busy machine slows both alike.
//
//     bench-reference            shows the window
//     bench-reference --hidden   builds the window but never shows it, as the
//                                clock keeps its own while it waits in the tray

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool hidden = QApplication::arguments().contains(QStringLiteral("--hidden"));

    QLabel window;
    window.setWindowTitle(QStringLiteral("Reference Clock"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(432, 359);

    QTimer timer;
    timer.setInterval(1000);
    bool first = true;
    QObject::connect(&timer, &QTimer::timeout, &window, [&window, &first] {
        window.setText(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
        // Tells a watcher that start-up is over and the waiting has begun.
        if (first) {
            first = false;
            std::puts("ticking");
            std::fflush(stdout);
        }
    });
    timer.start();
    if (!hidden) {
        window.show();
    }
    return QApplication::exec();
}
