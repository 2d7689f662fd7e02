// The program's entry: one instance per user, then the main window, the
// About box and the message loop.

#include "platform/Autostart.h"
#include "platform/QtCoreOutside.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtWidgetsOutside.h"
#include "platform/SdlSound.h"
#include "platform/SingleInstance.h"
#include "platform/Taskbar.h"
#include "resources/AppIcon.h"
#include "ui/AboutBox.h"
#include "ui/MainWindow.h"
#include "ui/PauseMenu.h"
#include "ui/PausedBellIcon.h"
#include "ui/PreferencesDialog.h"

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
    QApplication::setWindowIcon(QIcon(QLatin1String(kAppIconPath)));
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
    // "Pause bells" and "Resume bells" between "Open" and "Exit".
    // The menu owns them.
    auto* pauseItems = new PauseMenuItems(tray.menu(), tray.exitAction());
    tray.setPausedIcon(pausedBellIcon());
    QObject::connect(pauseItems, &PauseMenuItems::pauseChosen, &tray, &QtTrayIcon::choosePause);
    QObject::connect(pauseItems, &PauseMenuItems::resumeChosen, &tray, &QtTrayIcon::chooseResume);
    QObject::connect(&tray, &QtTrayIcon::pausedChanged, pauseItems, &PauseMenuItems::setPaused);
    QtApplication application;
    QtFileDialog fileDialog(nullptr);
    DialogPreferencesPrompt preferences;
    Outside outside{clock,    timer,      events,    sound, settings,    *autostart, process,
                    errorBox, fileDialog, activeApp, tray,  application, preferences};

    MainWindow window(outside);
    preferences.setParent(&window);
    // The program lives in the tray: neither window keeps a taskbar button.
    keepOffTaskbar(&window);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     [&window] { window.activationRequested(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.sessionEnding(); });
    window.start();

    AboutBox aboutBox;
    keepOffTaskbar(&aboutBox);
    window.setAboutBox(&aboutBox);

    timer.start([&window] { window.secondPassed(); });
    if (!window.startsMinimized()) {
        window.show();
    }
    return QApplication::exec();
}
