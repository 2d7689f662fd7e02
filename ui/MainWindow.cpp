#include "ui/MainWindow.h"

#include "core/AppError.h"
#include "core/StartupSteps.h"
#include "core/WorkingDirectory.h"
#include "platform/FocusRequest.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/MediaPlayerBar.h"
#include "platform/widgets/SpinEdit.h"
#include "ui/AboutBox.h"
#include "ui/PauseMenu.h"
#include "ui/TrayMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <utility>

MainWindow::MainWindow(Outside& outside, QWidget* parent)
    : QMainWindow(parent), m_outside(outside),
      m_notifications(outside.events, [this] { return m_clock && m_clock->isHeld(); }),
      m_trayMenu(std::make_unique<TrayMenu>()) {
    // The first player rings the bells and chimes, the second the taps
    // before them and the hour's strokes: so a user meets them in the mixer.
    m_players = std::make_unique<SoundPlayers>(
        outside.sound, m_notifications, SoundPlayers::Streams{tr("Bells"), tr("Taps and strikes")});
    buildLayout();
    m_players->setHeldEndHandler([this] { endHold(); });
    m_clock = std::make_unique<BellClock>(*m_players, m_outside.sound,
                                          static_cast<TimerDisplay&>(*this), m_outside.activeApp);
    m_clock->setPauseDisplay(this);
    connectHandlers();
}

MainWindow::~MainWindow() = default;

bool MainWindow::guarded(const std::function<void()>& handler) {
    // A hold that a failing play called off keeps nothing back.
    const auto releaseUnlessHeld = [this] {
        if (!m_clock || !m_clock->isHeld()) {
            m_notifications.release();
        }
    };
    bool done = false;
    try {
        handler();
        done = true;
    } catch (const AppError& error) {
        releaseUnlessHeld();
        m_outside.errorBox.show(withFullStop(error.message()));
    }
    releaseUnlessHeld();
    return done;
}

// Called at once at the play's end, so that the bell follows its tap without
// a gap. The notifications kept during the hold were posted before the rest
// of the step ran, and go first; the tick owed runs after them.
void MainWindow::endHold() {
    m_notifications.release();
    guarded([this] { m_clock->heldPlayEnded(); });
    if (m_clock->isHeld()) {
        return;
    }
    if (m_clock->takeOwedTick()) {
        // The kept events follow that tick.
        m_outside.timer.tickOutOfTurn();
    } else if (m_clock->hasKeptEvents()) {
        m_outside.events.post([this] { runKeptEvents(); });
    }
}

// Each as a handler of its own; one that starts a hold leaves the others
// for that hold's end.
void MainWindow::runKeptEvents() {
    while (!m_clock->isHeld() && m_clock->hasKeptEvents()) {
        guarded([this] { m_clock->runKeptEvent(); });
    }
}

void MainWindow::connectHandlers() {
    // The user's edits only: what the clock's values show is no edit.
    m_modeGroup->onClick = [this] {
        if (!m_showingClockValues) {
            guarded([this] { modeSelected(); });
        }
    };
    for (const auto& [edit, setting] :
         {std::pair<DeferredLineEdit*, Setting>{m_bellFileEdit, Setting::Bell},
          {m_quarterFileEdit, Setting::Quarter},
          {m_timesPerDayEdit, Setting::TimesPerDay},
          {m_sitEdit, Setting::SittingMinutes},
          {m_walkEdit, Setting::WalkingMinutes}}) {
        connect(edit, &DeferredLineEdit::textChanged, this, [this, setting](const QString& text) {
            if (!m_showingClockValues) {
                m_clock->settingChanged(setting, text);
            }
        });
    }
    connect(m_loopBox, &QCheckBox::toggled, this, [this](bool on) { m_clock->loopChanged(on); });
    connect(m_bellFileEdit, &Edit::chooseRequested, this,
            [this] { guarded([this] { chooseMainBell(); }); });
    connect(m_quarterFileEdit, &Edit::chooseRequested, this, [this] {
        guarded([this] { chooseSoundFile(m_quarterFileEdit, tr("Choose 15 Minute Sound")); });
    });
    for (const auto& [bar, bell] : {std::pair{m_bellPlayerBar, BellKind::Main},
                                    std::pair{m_tapPlayerBar, BellKind::Quarter}}) {
        bar->onClick = [this, bell](MediaPlayerBar::Button b) {
            return guarded([this, bell, b] {
                m_clock->previewPressed(bell, b == MediaPlayerBar::Button::Play
                                                  ? PreviewButton::Play
                                                  : PreviewButton::Stop);
            });
        };
    }
    m_players->bellPlayer().setNotifyHandler([this] { guarded([this] { m_clock->bellEnded(); }); });
    connect(m_testButton, &QPushButton::clicked, this,
            [this] { guarded([this] { m_clock->testPressed(); }); });
    connect(m_startButton, &QPushButton::clicked, this,
            [this] { guarded([this] { m_clock->startStopPressed(); }); });
    connect(m_minimizeAction, &QAction::triggered, this,
            [this] { guarded([this] { hideToTray(); }); });
    connect(m_preferencesAction, &QAction::triggered, this,
            [this] { guarded([this] { showPreferences(); }); });
    connect(m_exitAction, &QAction::triggered, this, [this] { guarded([this] { exit(); }); });
    connect(m_removeAction, &QAction::triggered, this,
            [this] { guarded([this] { removeAndExit(); }); });
    connect(m_aboutAction, &QAction::triggered, this, [this] { guarded([this] { showAbout(); }); });

    m_outside.tray.setEventHandler([this](TrayEvent e) { guarded([this, e] { trayEvent(e); }); });
    connect(m_trayMenu.get(), &TrayMenu::openChosen, this, [this] { guarded([this] { open(); }); });
    connect(m_trayMenu.get(), &TrayMenu::exitChosen, this, [this] { guarded([this] { exit(); }); });
    connect(m_trayMenu.get(), &TrayMenu::removeChosen, this,
            [this] { guarded([this] { removeAndExit(); }); });
    // "Pause bells" and "Resume bells" between "Open" and "Exit"; the menu
    // owns them.
    m_pauseItems = new PauseMenuItems(m_trayMenu.get(), m_trayMenu->exitAction());
    connectPauseItems(m_pauseItems);
}

void MainWindow::connectPauseItems(PauseMenuItems* items) {
    connect(items, &PauseMenuItems::pauseChosen, this, [this](quiet::PauseLength length) {
        guarded([this, length] { m_clock->pause(length, m_outside.clock.now()); });
    });
    connect(items, &PauseMenuItems::resumeChosen, this,
            [this] { guarded([this] { m_clock->resume(); }); });
}

void MainWindow::start() {
    guarded([this] {
        m_outside.tray.add();
        setWorkingDirectory(m_outside.process);
        writeAutostartIfMissing(m_outside.autostart, m_outside.process);
        m_clock->loadSettings(m_outside.settings, *this, m_outside.clock.now(),
                              [this](const std::function<void()>& step) { guarded(step); });
    });
    // Read before anything of the load could fail.
    m_outside.sound.setVolume(m_clock->settings().bells().preferences.volume);
    m_clock->settingsLoaded();
}

void MainWindow::secondPassed() {
    guarded([this] {
        const QDateTime now = m_outside.clock.now();
        m_clockLabel->setCaption(m_clockText(now));
        // A release at second 0 may cut a bell before the minute's ring
        // starts a hold: its notification waits for that hold's end too.
        struct Step {
            HeldNotifications& notifications;
            ~Step() { notifications.stepEnds(); }
        } step{m_notifications};
        m_notifications.stepBegins();
        m_clock->secondPassed(now);
    });
    runKeptEvents();
}

void MainWindow::setVisible(bool visible) {
    // Before the window is laid out for showing, so that its size holds the bar.
    if (visible && !m_completedForShowing) {
        m_completedForShowing = true;
        buildMenuBar();
        // The edits too, which are made when first needed.
        for (DeferredLineEdit* edit : findChildren<DeferredLineEdit*>()) {
            edit->lineEdit();
        }
        orderTabs();
        linkLabels();
        // The main bell's file from anywhere in the window, while its edit shows.
        auto* chooseBell = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
        connect(chooseBell, &QShortcut::activated, this, [this] {
            if (m_bellFileEdit->isVisible()) {
                guarded([this] { chooseMainBell(); });
            }
        });
        // F10 opens the menus whatever the style: some (Adwaita) do not
        // let Alt alone reach the menu bar.
        auto* openMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
        connect(openMenus, &QShortcut::activated, this, [this] {
            if (!menuBar()->actions().isEmpty()) {
                menuBar()->setActiveAction(menuBar()->actions().constFirst());
            }
        });
    }
    if (!visible) {
        // Sent to the tray: the focus is no longer the window's to take back.
        stopWatchingFocusLoss();
    }
    QMainWindow::setVisible(visible);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    if (!m_shownBefore) {
        m_shownBefore = true;
        emit firstShown();
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
    }
    showModePanels(modes::fromIndex(m_modeGroup->itemIndex()));
    // Showing applies the mode again: its players open anew.
    guarded([this] { m_clock->applyModeAgain(); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window only hides; the program goes on in the tray.
    event->ignore();
    guarded([this] { hideToTray(); });
}

void MainWindow::modeSelected() {
    const std::optional<Mode> mode = modes::fromIndex(m_modeGroup->itemIndex());
    showModePanels(mode);
    m_clock->applyMode(mode, true);
}

void MainWindow::showModePanels(std::optional<Mode> mode) {
    for (QWidget* panel :
         {static_cast<QWidget*>(m_randomPanel), static_cast<QWidget*>(m_bellPanel),
          static_cast<QWidget*>(m_quarterPanel), static_cast<QWidget*>(m_chimesPanel)}) {
        panel->hide();
    }
    if (!mode) {
        return;
    }
    switch (*mode) {
    case Mode::Hourly:
        m_bellPanel->show();
        break;
    case Mode::Quarters:
        m_bellPanel->show();
        m_quarterPanel->show();
        break;
    case Mode::Westminster:
        m_chimesPanel->show();
        break;
    case Mode::Random:
        m_randomPanel->show();
        m_bellPanel->show();
        break;
    }
}

void MainWindow::chooseMainBell() {
    chooseSoundFile(m_bellFileEdit, tr("Choose Principle Sound"));
}

// Only a confirmed choice changes the edit: a cancelled dialog must not
// wipe the user's sound. Until the user has chosen a file, the dialog opens in
// the sounds' folder, where the bells to choose from lie, on the edit's sound.
void MainWindow::chooseSoundFile(Edit* edit, const QString& title) {
    QString startFrom = m_chosenFile;
    if (startFrom.isEmpty()) {
        const QString folder =
            soundFolder(m_outside.process.executablePath(),
                        [this](const QString& file) { return m_outside.process.isFile(file); });
        // An absolute sound stays as it is; a folder's own path ends in a
        // separator, so that the dialog opens in it rather than beside it.
        startFrom = edit->text().isEmpty() ? QDir(folder).path() + QLatin1Char('/')
                                           : QDir(folder).filePath(edit->text());
    }
    const std::optional<QString> chosen = m_outside.fileDialog.chooseFile(title, startFrom);
    takeFocusBack();
    if (chosen) {
        m_chosenFile = *chosen;
        edit->setText(m_chosenFile);
    }
}

// A screen reader's Press on a menu item runs its command with the menus
// still open (a click or a key closes them first), and an open menu keeps
// the window it opens from becoming active, so the reader would announce
// the menu bar, not the window. Closed here as a click closes them.
void MainWindow::closeMenus() {
    while (QWidget* menu = QApplication::activePopupWidget()) {
        if (!menu->close()) {
            return;
        }
    }
    // The menu bar, left as Escape leaves it, gives the focus back to the
    // control that had it, where it returns when the window closes.
    if (m_completedForShowing && menuBar()->hasFocus()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(menuBar(), &escape);
    }
}

void MainWindow::showAbout() {
    closeMenus();
    if (!m_aboutBox && m_makeAboutBox) {
        m_aboutBox = m_makeAboutBox();
        returnFocusFrom(m_aboutBox);
    }
    if (m_aboutBox) {
        m_aboutBox->show();
        m_aboutBox->raise();
        m_aboutBox->activateWindow();
    }
}

// "Try" plays at the slider's volume; the volume stored is the one that
// holds after the dialog, whether confirmed or cancelled.
void MainWindow::showPreferences() {
    closeMenus();
    const std::optional<quiet::Preferences> chosen =
        m_outside.preferences.ask(m_clock->settings().bells().preferences, [this](int percent) {
            guarded([this, percent] {
                m_outside.sound.setVolume(percent);
                m_clock->tryPressed();
            });
        });
    takeFocusBack();
    if (chosen) {
        m_clock->settings().setPreferences(*chosen);
        m_clock->presenceChoicesChanged();
    }
    m_outside.sound.setVolume(m_clock->settings().bells().preferences.volume);
    if (chosen) {
        m_clock->settings().saveBells();
    }
}

// Some window managers (openbox) give the focus to no window when a dialog
// closes: the keyboard would then reach nothing. Activated again, the window
// gives the focus back to the control that had it. A hidden window stays hidden.
void MainWindow::takeFocusBack() {
    if (isVisible() && !isMinimized()) {
        activateWindow();
        // Qt asks nothing where it already counts the window as active, as it
        // can once a window of its own closed; the window manager may not.
        if (m_focusRequest) {
            m_focusRequest->askAgain(this);
        }
        watchFocusLoss();
    }
}

namespace {

// Reports a key or a button pressed in one window.
class InputIn : public QObject {
public:
    InputIn(QWidget* window, std::function<void()> seen)
        : m_window(window), m_seen(std::move(seen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == m_window) {
            m_seen();
        }
        return false;
    }

private:
    QWidget* const m_window;
    const std::function<void()> m_seen;
};

} // namespace

// The window manager can lose the request, its own fallback landing after it
// (see FocusRequest): the program is then left with no focus window, and the
// window asks again, until the focus is back after such a loss or the user
// presses a key or a button in the window: a later loss is the user's doing.
void MainWindow::watchFocusLoss() {
    if (!m_focusRequest || m_focusLossWatch) {
        return;
    }
    m_focusAskedAfterLoss = false;
    m_focusLossWatch =
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
            if (!focus && isVisible() && !isMinimized()) {
                m_focusAskedAfterLoss = true;
                m_focusRequest->askAgain(this);
            } else if (focus && focus == windowHandle() && m_focusAskedAfterLoss) {
                // Back after a loss: a later one, such as a click on the
                // desktop, is the user's doing.
                stopWatchingFocusLoss();
            }
        });
    m_inputWatch = std::make_unique<InputIn>(this, [this] { stopWatchingFocusLoss(); });
    qApp->installEventFilter(m_inputWatch.get());
}

void MainWindow::stopWatchingFocusLoss() {
    disconnect(m_focusLossWatch);
    m_focusLossWatch = {};
    // Not deleted here: it is the one reporting.
    qApp->removeEventFilter(m_inputWatch.get());
}

void MainWindow::returnFocusFrom(QWidget* window) {
    if (window) {
        window->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Hidden by the program, or closed by the user; not iconified.
    if (event->type() == QEvent::Hide && !event->spontaneous() && watched != this) {
        takeFocusBack();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showPaused(const QDateTime& until) {
    m_outside.tray.showPaused(until);
    m_pausedUntil = until;
    m_pauseItems->setPaused(until);
    if (m_windowPauseItems) {
        m_windowPauseItems->setPaused(until);
    }
}

void MainWindow::showRunning(bool running) {
    m_startButton->setCaption(running ? tr("Sto&p") : tr("St&art"));
}

void MainWindow::showSittingLeft(int minutes) {
    m_sitLabel->setCaption(tr("&Sitting Time: %1").arg(minutes));
}

void MainWindow::showWalkingLeft(int minutes) {
    m_walkLabel->setCaption(tr("Wal&king Time: %1").arg(minutes));
}

void MainWindow::showClockValue(const std::function<void()>& show) {
    const bool showing = std::exchange(m_showingClockValues, true);
    show();
    m_showingClockValues = showing;
}

void MainWindow::showValue(Setting setting, const QString& text) {
    DeferredLineEdit* edit = nullptr;
    switch (setting) {
    case Setting::Bell:
        edit = m_bellFileEdit;
        break;
    case Setting::Quarter:
        edit = m_quarterFileEdit;
        break;
    case Setting::TimesPerDay:
        edit = m_timesPerDayEdit;
        break;
    case Setting::SittingMinutes:
        edit = m_sitEdit;
        break;
    case Setting::WalkingMinutes:
        edit = m_walkEdit;
        break;
    default:
        // The mode shows in its group; the rest in the Preferences dialog.
        return;
    }
    showClockValue([edit, &text] { edit->setText(text); });
}

void MainWindow::showMode(Mode mode) {
    showClockValue([this, mode] { m_modeGroup->setItemIndex(modes::toIndex(mode)); });
    showModePanels(mode);
}
