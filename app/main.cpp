// The program's entry: one instance per user, then the main window, the
// About box and the message loop.

#include "AboutBox.h"
#include "AppIcon.h"
#include "Autostart.h"
#include "QtCoreOutside.h"
#include "QtSettingsStore.h"
#include "QtWidgetsOutside.h"
#include "SdlSound.h"
#include "SingleInstance.h"
#include "MainWindow.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    // The icon, for the tray and the windows.
    registerAppIconResource();
    QApplication app(argc, argv);

    SingleInstance instance;
    if (!instance.becomeOnlyInstance()) {
        instance.activateRunningInstance();
        return 0;
    }

    // The application title, "Tessaly Clock", is the tray tip and the error
    // box's caption. It is not made Qt's display name: Qt would append that to
    // the caption of every other window ("About").
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    // Closing the window only hides it; Exit and Remove end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    QtWallClock clock;
    AlignedSecondTimer timer(clock);
    QtEventQueue events;
    SdlSoundSystem sound;
    QtSettingsBackend settings;
    const std::unique_ptr<AutostartEntry> autostart = makeAutostartEntry();
    QtProcessEnvironment process;
    QtErrorBox errorBox;
    QtActiveApplication activeApp;
    QtTrayIcon tray;
    QtApplication application;
    QtFileDialog fileDialog(nullptr);
    Outside outside{clock,   timer,    events,    sound, settings, *autostart, process,
                    errorBox, fileDialog, activeApp, tray,  application};

    TfmMain fmMain(outside);
    // The program lives in the tray: neither window keeps a taskbar button.
    keepOffTaskbar(&fmMain);
    QObject::connect(&instance, &SingleInstance::activationRequested, &fmMain,
                     [&fmMain] { fmMain.guarded([&fmMain] { fmMain.AppMessage(); }); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &fmMain,
                     [&fmMain] { fmMain.SessionEnding(); });
    fmMain.FormCreate();

    TAboutBox aboutBox;
    keepOffTaskbar(&aboutBox);
    fmMain.setAboutBox(&aboutBox);

    timer.start([&fmMain] { fmMain.guarded([&fmMain] { fmMain.timSecsTimer(); }); });
    if (!fmMain.startsMinimized()) {
        fmMain.show();
    }
    return QApplication::exec();
}
