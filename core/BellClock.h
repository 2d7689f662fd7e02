#pragma once

// The clock's behaviour, free of any widget: it takes the events the
// window and the players report and answers through its ports.

#include "core/ApplicationActivity.h"
#include "core/BellPlayers.h"
#include "core/Chimes.h"
#include "core/ClockHold.h"
#include "core/ClockSettings.h"
#include "core/MeditationTimer.h"
#include "core/Mode.h"
#include "core/NotificationPorts.h"
#include "core/PresenceWatch.h"
#include "core/RandomBell.h"
#include "core/ShellPorts.h"
#include "core/SittingLog.h"
#include "core/SoundPorts.h"

#include <QDateTime>
#include <optional>

enum class PreviewButton { Play, Stop };

// Where the clock shows that the scheduled bells are paused, and until when.
class PauseDisplay {
public:
    virtual ~PauseDisplay() = default;
    // An invalid `until`: the bells ring again.
    virtual void showPaused(const QDateTime& until) = 0;
};

// Where the clock shows that a sign of the user's presence keeps the
// scheduled bells quiet.
class PresenceDisplay {
public:
    virtual ~PresenceDisplay() = default;
    // The condition that keeps the bells quiet as the sources last answered
    // and as the user chose; none: nothing does.
    virtual void showPresenceQuiet(std::optional<PresenceCondition> condition) = 0;
    // A scheduled bell stayed quiet at its second because `condition` held.
    virtual void bellKeptQuiet([[maybe_unused]] PresenceCondition condition) {}
};

class BellClock {
public:
    // How long before a second that rings the sound output is warmed up:
    // time for a sound server that is slow to answer, and well within the
    // time the output stays up when nothing plays.
    static constexpr int kWarmUpSeconds = 5;

    // Takes the reports of `activeApp` until it is destroyed. `sound` is
    // warmed up ahead of the bells the clock knows are coming.
    BellClock(BellPlayers& players, SoundSystem& sound, TimerDisplay& timerDisplay,
              ActiveApplication& activeApp);
    ~BellClock();
    BellClock(const BellClock&) = delete;
    BellClock& operator=(const BellClock&) = delete;

    // --- events
    // During a hold (ClockHold) a tick is dropped and the other events are
    // kept until the hold is over, in the order they came.

    // A second passed at local date and time `now` (Schedule.cpp).
    void secondPassed(const QDateTime& now);
    // A play of the bell player ended, however.
    void bellEnded();
    // A play the clock held for ended, however: the step that started it
    // goes on.
    void heldPlayEnded() { m_hold.end(); }
    // The meditation timer's Start/Stop.
    void startStopPressed();
    void loopChanged(bool loop);
    // The chimes' Test: the hour's full chime and strokes, now.
    void testPressed();
    // A player bar's button: Play rings that bar's bell after its prelude,
    // Stop stops both players.
    void previewPressed(BellKind bell, PreviewButton button);
    // The mode to apply: when the selection changed (`byUser`: by the user
    // or the load).
    void applyMode(std::optional<Mode> mode, bool byUser);
    // The window is shown again: the mode applied opens its players anew.
    void applyModeAgain();
    // The user edited a setting's text.
    void settingChanged(Setting setting, const QString& text);
    // The window was closed: the players close.
    void windowClosed();

    // --- the hold
    bool isHeld() const { return m_hold.isHeld(); }
    // After a hold: whether a tick fell due during it (asked once), and the
    // events kept meanwhile, to run one by one.
    bool takeOwedTick() { return m_hold.takeOwedTick(); }
    bool hasKeptEvents() const { return m_hold.hasKept(); }
    void runKeptEvent() { m_hold.runKept(); }

    // --- the quiet hours, the pause, the presence and the volume
    // Why a scheduled bell due at `at` stays quiet, if it does: the pause
    // first, then the hours and days, then the user's presence as its
    // sources answered the ask made for that second.
    struct Verdict {
        quiet::Verdict hours = quiet::Verdict::Rings;
        std::optional<PresenceCondition> presence;
        bool rings() const { return hours == quiet::Verdict::Rings && !presence; }
    };
    // The one place that asks the quiet hours and days, the pause and the
    // presence. The meditation timer, Test, the players' Play and Try never
    // ask.
    Verdict scheduledBellVerdict(const QDateTime& at) const;
    bool scheduledBellRings(const QDateTime& at) const { return scheduledBellVerdict(at).rings(); }
    void setPauseDisplay(PauseDisplay* display) { m_pauseDisplay = display; }
    // The sources of the user's presence, asked within kWarmUpSeconds before
    // each scheduled bell, and where what they tell shows; none: the
    // presence keeps nothing quiet. `watch` must outlive the clock or be
    // replaced first.
    void setPresence(PresenceWatch* watch, PresenceDisplay* display);
    // Where a bell that rang shows as a notice, when the user asked for
    // that; none: no bell ever shows. `notifier` must outlive the clock or
    // be replaced first.
    void setNotifier(BellNotifier* notifier) { m_notifier = notifier; }
    // The user confirmed new choices: what shows follows them.
    void presenceChoicesChanged() { showPresence(); }
    // Loads the settings (ClockSettings::load) and applies the loaded mode
    // when it differs from the one applied, through `runStep`: a step whose
    // error is reported without ending the load.
    void loadSettings(SettingsBackend& backend, SettingsDisplay& display, const QDateTime& now,
                      const std::function<void(const std::function<void()>&)>& runStep);
    // Exit or Remove: a meditation under way goes into the log as stopped.
    void programEnding() { m_timer.programEnding(); }
    // Where every meditation the timer runs is logged; none: not logged.
    void setSittingsFile(SittingsFile* file) { m_sittings.setFile(file); }
    // The settings were loaded: a pause still running shows.
    void settingsLoaded();
    // "Pause bells" from the tray at `now`, and "Resume bells". Both save;
    // a failed save raises AppError and the choice holds all the same.
    void pause(quiet::PauseLength length, const QDateTime& now);
    void resume();
    // The dialog's "Try": the main bell, without its prelude.
    void tryPressed();

    ClockSettings& settings() { return m_settings; }
    const ClockSettings& settings() const { return m_settings; }

    // --- what the trace and the tests look at
    std::optional<Mode> mode() const { return m_mode; }
    const MeditationTimer& timer() const { return m_timer; }
    const RandomBell& randomBell() const { return m_random; }
    const Chimes& chimes() const { return m_chimes; }
    bool releasePending() const { return m_releasePending; }

    // The bell rung by the schedule, the timer and the previews.
    void ring(BellKind bell, Prelude prelude, BellLength length);

private:
    // Second 0's work (Schedule.cpp).
    void minutePassed(const QDateTime& now);
    // Warms the sound up within kWarmUpSeconds of a minute that rings, once
    // (Schedule.cpp).
    void warmUpAhead(const QDateTime& now);
    // Whether second 0 at `minute`, the next one, rings (Schedule.cpp).
    bool ringsAt(const QDateTime& minute) const;
    // A setting's value changed: the parts that use it take it up.
    void takeUp(Setting setting);
    // Shows the condition that now keeps the bells quiet, when it changed.
    void showPresence();
    // A bell of `bell`'s kind has begun to ring: a notice says so, when the
    // user asked for one and the desktop's Do Not Disturb is off as last
    // told.
    void showVisualBell(RungBell bell, const QString& body);
    // The notice of a scheduled bell or Test, at `minute` of the latest
    // second's hour.
    void showBellAt(RungBell bell, int minute);

    BellPlayers& m_players;
    SoundSystem& m_sound;
    ActiveApplication& m_activeApp;
    ApplicationActivity m_activity;
    ClockSettings m_settings;
    // Before the parts that ring, which go on through it.
    ClockHold m_hold;
    // Before the timer, which reports to it.
    SittingLog m_sittings{[this] { return m_minuteNow; }};
    MeditationTimer m_timer;
    Chimes m_chimes;
    RandomBell m_random;
    std::optional<Mode> m_mode;
    PauseDisplay* m_pauseDisplay = nullptr;
    // The local hour and minute of the latest second.
    int m_hour = 0;
    int m_minute = 0;
    // The local time of the latest minute handled.
    QDateTime m_minuteNow;
    // Close both players at the next minute spent in the background.
    bool m_releasePending = false;
    // The minute last warmed up for, in ms since the epoch.
    qint64 m_warmedUpFor = -1;
    PresenceWatch* m_presence = nullptr;
    PresenceDisplay* m_presenceDisplay = nullptr;
    // The minute the presence was last asked for, in ms since the epoch: its
    // answers count for that minute's bell only.
    qint64 m_presenceAskedFor = -1;
    std::optional<PresenceCondition> m_presenceShown;
    BellNotifier* m_notifier = nullptr;
};
