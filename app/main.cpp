// The program's entry: one instance per user, then the main window, the
// About box and the message loop.

#include "app/CommandLine.h"
#include "core/AppError.h"
#include "core/ClockSettings.h"
#include "core/ProductIdentity.h"
#include "platform/Autostart.h"
#include "platform/DesktopNotifier.h"
#include "platform/FocusRequest.h"
#include "platform/FontWarmUp.h"
#include "platform/FreeMemory.h"
#include "platform/QtCoreOutside.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtWidgetsOutside.h"
#include "platform/SdlSound.h"
#include "platform/SingleInstance.h"
#include "platform/SittingsFileWriter.h"
#include "platform/Taskbar.h"
#include "platform/Translations.h"
#include "platform/presence/PresenceSources.h"
#include "platform/widgets/DeferredIconStyle.h"
#include "resources/AppIcon.h"
#include "ui/AboutBox.h"
#include "ui/MainWindow.h"
#include "ui/PausedBellIcon.h"
#include "ui/PreferencesDialog.h"
#include "ui/SittingsWindow.h"
#include "ui/TrayMenu.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

// Long enough for a first run's window to be drawn and a returning user's
// tray icon to be docked.
constexpr int kIconThemeDelayMs = 1500;
// The tray icon of a first run, whose window is shown, comes once that is
// drawn, or this long after at the latest.
constexpr int kTrayAtTheLatestMs = 1000;

// Calls `then` once, when `window`'s native window is first exposed.
void releaseOnFirstExpose(QWidget& window, std::function<void()> then) {
    QWindow* native = window.windowHandle();
    if (!native || native->isExposed()) {
        then();
        return;
    }
    class FirstExpose : public QObject {
    public:
        FirstExpose(QWindow* watched, std::function<void()> then)
            : QObject(watched), m_then(std::move(then)) {
            watched->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
                watched->removeEventFilter(this);
                deleteLater();
                m_then();
            }
            return false;
        }

    private:
        std::function<void()> m_then;
    };
    new FirstExpose(native, std::move(then));
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> answered = answerWithoutDisplay(argc, argv)) {
        return *answered;
    }
    // Beside the connection to the display, not after it; not for a
    // returning user's clock, which starts in the tray, where it may never
    // lay out any text. The settings are read here, not on the worker: the
    // first thread that makes a Qt object becomes Qt's main thread.
    QtSettingsBackend settings;
    FontWarmUp fonts(!ClockSettings::holdsReturningUser(settings));
    // The tray's entry on a status-notifier bus and the --version line read
    // the program's name; Wayland docks find the desktop entry by its id.
    QCoreApplication::setApplicationName(QLatin1String(product::kDisplayName));
    QCoreApplication::setApplicationVersion(QLatin1String(product::kVersion));
    QGuiApplication::setDesktopFileName(QLatin1String(product::kAppId));
    // The icon, for the tray and the windows.
    registerAppIconResource();
    const std::unique_ptr<QApplication> qtApp = connectToDisplay(argc, argv);
    const FontListWarmUp fontList(fonts);
    // Before anything is said, the command line's errors too.
    Translations translations;
    installTranslations(translations, QCoreApplication::arguments());
    if (const std::optional<int> refused = rejectUnknownArguments(QCoreApplication::arguments())) {
        return *refused;
    }

    SingleInstance instance;
    switch (instance.claim()) {
    case SingleInstance::Role::Only:
        break;
    case SingleInstance::Role::Unguarded:
        // The guard is a convenience, the bells are the point: said, and
        // the clock runs.
        std::fprintf(
            stderr, "%s\n",
            qPrintable(
                QCoreApplication::translate("main", "%1 runs without its single-instance guard: %2")
                    .arg(QLatin1String(product::kDisplayName), instance.failure())));
        break;
    case SingleInstance::Role::Second:
        if (!instance.activateRunningInstance()) {
            // A start from the menu or at logon has no terminal: the desktop
            // is told too.
            const QString message =
                QCoreApplication::translate(
                    "main", "%1 is already running but could not be asked to show itself: %2")
                    .arg(QLatin1String(product::kDisplayName), instance.failure());
            std::fprintf(stderr, "%s\n", qPrintable(message));
            QtErrorBox().show(withFullStop(message));
        }
        return 0;
    }

    // The desktop's style (or the one asked for with -style), its standard
    // pictures fetched when first drawn.
    QApplication::setStyle(
        new DeferredIconStyle(QStyleFactory::create(QApplication::style()->name())));
    // The application title, "Tessaly Clock", is the tray tip and the error
    // box's caption. It is not made Qt's display name: Qt would append that to
    // the caption of every other window ("About").
    // Closing the window only hides it; Exit and Remove end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    QtWallClock clock;
    AlignedSecondTimer timer(clock);
    QtEventQueue events;
    SdlSoundSystem sound;
    const std::unique_ptr<AutostartEntry> autostart = makeAutostartEntry();
    QtProcessEnvironment process;
    QtErrorBox errorBox;
    QtActiveApplication activeApp;
    // The built-in drawing until the icon theme has been asked, after the
    // start: see below.
    const QIcon icon = builtInAppIcon();
    // One icon for all the windows, so that each size is drawn once.
    QIcon windowIcon = asWindowIcon(icon);
    QtTrayIcon tray(icon);
    tray.setPausedIcon(pausedBellIcon());
    QtApplication application;
    QtFileDialog fileDialog(nullptr);
    DialogPreferencesPrompt preferences;
    Outside outside{clock,    timer,      events,    sound, settings,    *autostart, process,
                    errorBox, fileDialog, activeApp, tray,  application, preferences};

    SittingsFileWriter sittingsFile;
    // Nothing of the desktop's presence is opened or loaded until a
    // scheduled bell first comes near; made before the window, which asks it.
    PresenceWatch presenceWatch([] { return presence::desktopSources(presence::moduleFolders()); });
    // Asks the window manager again where it lost the window's focus after a
    // dialog closed; made before the window, which keeps it.
    const std::unique_ptr<FocusRequest> focusRequest = windowManagerFocusRequest();
    MainWindow window(outside);
    window.setFocusRequest(focusRequest.get());
    // Made at its first showing: its text is laid out when it is made, and
    // a clock that starts in the tray may never show it. Like every window
    // opened from the main window, it is the main window's transient, which
    // GNOME's Wayland session centres over it; so it goes before the window.
    std::unique_ptr<AboutBox> aboutBox;
    window.setSittingsFile(&sittingsFile);
    window.setPresence(&presenceWatch);
    const std::unique_ptr<BellNotifier> notifier = desktopNotifier();
    window.setNotifier(notifier.get());
    // Made when first asked for; read anew at every showing.
    std::unique_ptr<SittingsWindow> sittingsWindow;
    window.setShowSittings([&sittingsWindow, &sittingsFile, &window] {
        if (!sittingsWindow) {
            sittingsWindow = std::make_unique<SittingsWindow>(&window);
            keepOffTaskbar(sittingsWindow.get());
            window.returnFocusFrom(sittingsWindow.get());
        }
        sittingsWindow->showLog(sittings::read(sittingsFile.readAll()), QDate::currentDate());
        sittingsWindow->show();
        sittingsWindow->raise();
        sittingsWindow->activateWindow();
    });
    window.setWindowIcon(windowIcon);
    // The application's icon is the one every later window (About, the
    // dialogs) shows. Set while only the tray icon's own window exists, it
    // would be drawn for that window at four sizes up to 128 pixels, and
    // kept, for a window no one sees.
    QObject::connect(&window, &MainWindow::firstShown, &window,
                     [&windowIcon] { QApplication::setWindowIcon(windowIcon); });
    window.setAboutBox([&aboutBox, &window] {
        aboutBox = std::make_unique<AboutBox>(&window);
        keepOffTaskbar(aboutBox.get());
        return aboutBox.get();
    });
    preferences.setParent(&window);
    // The icon shows the window's tray menu; attached before the icon is
    // added, so that a status-notifier host finds it with the icon.
    tray.setContextMenu(window.trayMenu());
    // The program lives in the tray: neither window keeps a taskbar button.
    keepOffTaskbar(&window);
    keepNormalState(&window);
    fileDialog.setParentWindow(&window);
    errorBox.setParentWindow(&window);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window,
                     [&window] { window.activationRequested(); });
    QObject::connect(qtApp.get(), &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.sessionEnding(); });
    // Armed before creation, which may show an error box: the clock goes on
    // ticking (and ringing) while the box waits for someone to click OK.
    timer.start([&window] { window.secondPassed(); });
    // A first run's window comes up before the tray icon: see below. An
    // error box may wait long, though, while the clock goes on ringing: the
    // icon is there meanwhile.
    tray.holdDocking();
    errorBox.setBeforeShowing([&tray] { tray.releaseDocking(); });
    window.start();

    // The icon theme's own drawing of the program, where it has one, takes
    // the built-in one's place. Asking means reading the theme's whole index
    // (hicolor's lists hundreds of folders), which the window and the tray
    // icon need not wait for.
    QTimer::singleShot(kIconThemeDelayMs, &window, [&window, &tray, &windowIcon] {
        // Only a theme that draws the program changes anything: the built-in
        // drawing is not drawn and sent again.
        if (const QIcon themed = themedAppIcon(); !themed.name().isEmpty()) {
            tray.setIcon(themed);
            windowIcon = asWindowIcon(themed);
            window.setWindowIcon(windowIcon);
            if (window.shownBefore()) {
                QApplication::setWindowIcon(windowIcon);
            }
        }
        // The start is over: what it needed for a while (the settings file,
        // the theme's index) is given back.
        returnFreeMemory();
    });

    if (!window.startsMinimized()) {
        window.show();
        // The tray icon once the window has been drawn (or, should the
        // window manager never let it be, soon after).
        releaseOnFirstExpose(window, [&tray] { tray.releaseDocking(); });
        QTimer::singleShot(kTrayAtTheLatestMs, &window, [&tray] { tray.releaseDocking(); });
    } else {
        tray.releaseDocking();
    }
    return QApplication::exec();
}
