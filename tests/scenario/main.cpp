// tessaly-scenario SCRIPT: runs the main window on virtual time and prints
// the trace of what it does.

#include "Scenario.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: tessaly-scenario SCRIPT\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        err << "cannot read " << file.fileName() << ": " << file.errorString() << '\n';
        return 2;
    }
    const Script script = parseScript(QString::fromUtf8(file.readAll()));
    if (!script.error.isEmpty()) {
        err << script.error << '\n';
        return 2;
    }
    QTextStream out(stdout);
    runScript(script, out);
    return 0;
}
