// The program's entry: one instance per user, then the main window, the
// About box and the message loop.

#include "AboutBox.h"
#include "AppIcon.h"
#include "Autostart.h"
#include "CommandLine.h"
#include "QtCoreOutside.h"
#include "QtSettingsStore.h"
#include "QtWidgetsOutside.h"
#include "SdlSound.h"
#include "SingleInstance.h"
#include "MainWindow.h"
#include "core/ProductIdentity.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = answerWithoutDisplay(argc, argv)) {
        return *answered;
    }
    // The tray's entry on a status-notifier bus and the --version line read
    // the program's name; Wayland docks find the desktop entry by its id.
    QCoreApplication::setApplicationName(QLatin1String(product::kDisplayName));
    QCoreApplication::setApplicationVersion(QLatin1String(product::kVersion));
    QGuiApplication::setDesktopFileName(QLatin1String(product::kAppId));
    // The icon, for the tray and the windows.
    registerAppIconResource();
    const std::unique_ptr<QApplication> qtApp = connectToDisplay(argc, argv);
    if (const std::optional<int> refused = rejectUnknownArguments(QCoreApplication::arguments())) {
        return *refused;
    }

    SingleInstance instance;
    if (!instance.becomeOnlyInstance()) {
        // Nothing runs when the lock cannot be made: a failure. A running
        // instance that cannot be reached still runs: said, not failed.
        if (!instance.failure().isEmpty()) {
            std::fprintf(stderr, "%s cannot start: %s\n", product::kDisplayName,
                         qPrintable(instance.failure()));
            return 1;
        }
        if (!instance.activateRunningInstance()) {
            std::fprintf(stderr,
                         "%s is already running but could not be asked to show itself: %s\n",
                         product::kDisplayName, qPrintable(instance.failure()));
        }
        return 0;
    }

    // The application title, "Tessaly Clock", is the tray tip and the error
    // box's caption. It is not made Qt's display name: Qt would append that to
    // the caption of every other window ("About").
    QApplication::setWindowIcon(appIcon());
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
    keepNormalState(&fmMain);
    fileDialog.setParentWindow(&fmMain);
    QObject::connect(&instance, &SingleInstance::activationRequested, &fmMain,
                     [&fmMain] { fmMain.guarded([&fmMain] { fmMain.AppMessage(); }); });
    QObject::connect(qtApp.get(), &QGuiApplication::commitDataRequest, &fmMain,
                     [&fmMain] { fmMain.SessionEnding(); });
    // Armed before creation, which may show an error box: the clock goes on
    // ticking (and ringing) while the box waits for someone to click OK.
    timer.start([&fmMain] { fmMain.guarded([&fmMain] { fmMain.timSecsTimer(); }); });
    fmMain.FormCreate();

    TAboutBox aboutBox;
    keepOffTaskbar(&aboutBox);
    fmMain.setAboutBox(&aboutBox);

    if (!fmMain.startsMinimized()) {
        fmMain.show();
    }
    return QApplication::exec();
}
