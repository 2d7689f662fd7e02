#pragma once

// The main window: a view of the clock. It forwards the user's actions to
// the clock's core (BellClock) and shows what the core reports; the tray,
// the window's visibility and the program's end are its own.

#include "core/BellClock.h"
#include "core/ClockText.h"
#include "core/Outside.h"
#include "platform/SoundPlayers.h"
#include "ui/HeldNotifications.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class Label;
class Button;
class Edit;
class RadioGroup;
class Panel;
class SpinEdit;
class MediaPlayerBar;
class QCheckBox;
class QAction;
class AboutBox;
class FocusRequest;
class PauseMenuItems;
class TrayMenu;

class MainWindow : public QMainWindow,
                   private TimerDisplay,
                   private SettingsDisplay,
                   private PauseDisplay,
                   private PresenceDisplay {
    Q_OBJECT
public:
    explicit MainWindow(Outside& outside, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The program's start: the tray icon, the working folder, the autostart
    // entry and the settings. An error ends it where it stands, and the
    // program goes on with what was done.
    void start();
    // Whether the message loop starts with the window hidden.
    bool startsMinimized() const { return m_clock->settings().startsMinimized(); }
    // Makes the About box at its first showing; the maker keeps it.
    void setAboutBox(std::function<AboutBox*()> make) { m_makeAboutBox = std::move(make); }

    // --- events from outside the window
    // The one-second timer's tick.
    void secondPassed();
    // A second start of the program asks this one to show itself.
    void activationRequested();
    // The desktop session is ending.
    void sessionEnding();

    // Runs a handler as an event does: an error ends it and shows the box.
    bool guarded(const std::function<void()>& handler);

    const BellClock& clock() const { return *m_clock; }
    // Where the meditations are logged; none by default.
    void setSittingsFile(SittingsFile* file) { m_clock->setSittingsFile(file); }
    // The sources of the user's presence, which `watch` keeps until the
    // window is gone; none by default. `bellKeptQuiet` hears of each
    // scheduled bell they kept quiet.
    void setPresence(PresenceWatch* watch,
                     std::function<void(PresenceCondition)> bellKeptQuiet = {}) {
        m_bellKeptQuiet = std::move(bellKeptQuiet);
        m_clock->setPresence(watch, this);
    }
    // Where the bells show as notices when the user asks for that; none by
    // default. `notifier` must outlive the window.
    void setNotifier(BellNotifier* notifier) { m_clock->setNotifier(notifier); }
    // Shows the picture of the practice, for "Sittings..." in the File menu.
    void setShowSittings(std::function<void()> show) { m_showSittings = std::move(show); }
    // The tray icon's menu, for the icon to show.
    TrayMenu* trayMenu() const { return m_trayMenu.get(); }
    bool shownBefore() const { return m_shownBefore; }
    void setVisible(bool visible) override;
    // When `window`, one of the program's own opened from this one, is
    // closed, this window takes the focus back (see takeFocusBack).
    void returnFocusFrom(QWidget* window);
    // Asks the window manager again where it lost the first request for the
    // focus after a dialog closed; none by default. `request` must outlive
    // the window.
    void setFocusRequest(FocusRequest* request) { m_focusRequest = request; }

signals:
    // The window is shown for the first time.
    void firstShown();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // TimerDisplay
    void showRunning(bool running) override;
    void showSittingLeft(int minutes) override;
    void showWalkingLeft(int minutes) override;
    // SettingsDisplay
    void showValue(Setting setting, const QString& text) override;
    void showMode(Mode mode) override;
    // Runs `show`, in which the controls' changes are the clock's values
    // shown, not the user's edits.
    void showClockValue(const std::function<void()>& show);
    // PauseDisplay
    void showPaused(const QDateTime& until) override;
    // PresenceDisplay
    void showPresenceQuiet(std::optional<PresenceCondition> condition) override {
        m_outside.tray.showPresenceQuiet(condition);
    }
    void bellKeptQuiet(PresenceCondition condition) override {
        if (m_bellKeptQuiet) {
            m_bellKeptQuiet(condition);
        }
    }

    // MainWindowLayout.cpp
    void buildLayout();
    void buildMenuBar();
    void orderTabs();
    void linkLabels();
    MediaPlayerBar* makePlayerBar(const char* name, MediaPlayer& player, QWidget* panel);
    void connectHandlers();
    void connectPauseItems(PauseMenuItems* items);

    // A play the clock held for ended: the step goes on, then, once the
    // notifications have run, the tick owed and the events kept.
    void endHold();
    void runKeptEvents();

    // The user selected a mode.
    void modeSelected();
    void showModePanels(std::optional<Mode> mode);
    void chooseSoundFile(Edit* edit, const QString& title);
    void chooseMainBell();
    void showAbout();
    void showPreferences();
    // Before a window opens from a menu's command.
    void closeMenus();
    // After a dialog over it closes.
    void takeFocusBack();
    void watchFocusLoss();
    void stopWatchingFocusLoss();

    // MainWindowTray.cpp
    void trayEvent(TrayEvent event);
    void open();
    void hideToTray();
    void exit();
    void removeAndExit();
    void saveBeforeEnd();
    void endProgram();

    Outside& m_outside;
    // The players post through it.
    HeldNotifications m_notifications;
    std::unique_ptr<SoundPlayers> m_players;
    std::unique_ptr<BellClock> m_clock;
    bool m_shownBefore = false;
    // The menu bar, the edits and the Tab order, made at the first showing.
    bool m_completedForShowing = false;
    // The clock label's formats, kept between ticks.
    ClockText m_clockText;
    std::function<AboutBox*()> m_makeAboutBox;
    AboutBox* m_aboutBox = nullptr;
    FocusRequest* m_focusRequest = nullptr;
    // While a dialog has closed and the user has not yet worked in the
    // window: the program's loss of the focus, and the user's input.
    QMetaObject::Connection m_focusLossWatch;
    bool m_focusAskedAfterLoss = false;
    std::unique_ptr<QObject> m_inputWatch;
    std::unique_ptr<TrayMenu> m_trayMenu;
    std::function<void()> m_showSittings;
    std::function<void(PresenceCondition)> m_bellKeptQuiet;
    // Owned by the tray menu.
    PauseMenuItems* m_pauseItems = nullptr;
    // The same items in the window's Bells menu, for a keyboard user whose
    // desktop gives no way into the tray; owned by that menu, which comes
    // with the menu bar at the first showing.
    PauseMenuItems* m_windowPauseItems = nullptr;
    QDateTime m_pausedUntil;
    // The last file confirmed in the open-file dialog.
    QString m_chosenFile;
    // While the controls show the clock's values.
    bool m_showingClockValues = false;

    Label* m_clockLabel = nullptr;
    RadioGroup* m_modeGroup = nullptr;
    Panel* m_randomPanel = nullptr;
    SpinEdit* m_timesPerDayEdit = nullptr;
    Panel* m_bellPanel = nullptr;
    Edit* m_bellFileEdit = nullptr;
    MediaPlayerBar* m_bellPlayerBar = nullptr;
    Panel* m_quarterPanel = nullptr;
    Edit* m_quarterFileEdit = nullptr;
    MediaPlayerBar* m_tapPlayerBar = nullptr;
    Panel* m_chimesPanel = nullptr;
    Button* m_testButton = nullptr;
    Panel* m_timerPanel = nullptr;
    Label* m_sitLabel = nullptr;
    SpinEdit* m_sitEdit = nullptr;
    QCheckBox* m_loopBox = nullptr;
    Label* m_walkLabel = nullptr;
    SpinEdit* m_walkEdit = nullptr;
    Button* m_startButton = nullptr;
    QAction* m_minimizeAction = nullptr;
    QAction* m_preferencesAction = nullptr;
    QAction* m_exitAction = nullptr;
    QAction* m_removeAction = nullptr;
    QAction* m_aboutAction = nullptr;
};
