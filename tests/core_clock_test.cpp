// The clock's behaviour over the core library alone: what each second rings
// in each mode, how the meditation timer moves on each event, and what the
// clock asks of its players. The scenario files keep the cross-cutting cases
// (errors, holds, the window); these tables pin down each rule.

#include "core/AppError.h"
#include "core/ApplicationActivity.h"
#include "core/BellClock.h"
#include "core/Schedule.h"
#include "core/SettingsTable.h"
#include "core/SoundFiles.h"

#include <QElapsedTimer>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A Wednesday.
const QDate kDay(2026, 12, 16);
// The load's current time in several settings tests; a stored pause is compared with it.
const QDateTime kNoon(kDay, QTime(12, 0), QTimeZone::utc());

// --- the schedule: second and mode -> what rings

TEST(ScheduleTest, WhatEachSecondRingsInEachMode) {
    // An empty optional is a clock with no mode chosen.
    const std::optional<Mode> none;
    const struct {
        std::optional<Mode> mode;
        QTime time;
        Scheduled expected;
    } cases[] = {
        // Only second 0 rings.
        {Mode::Hourly, QTime(10, 0, 1), Scheduled::Nothing},
        {Mode::Westminster, QTime(10, 15, 30), Scheduled::Nothing},
        {Mode::Random, QTime(10, 7, 59), Scheduled::Nothing},
        // Hourly: the hour only.
        {Mode::Hourly, QTime(10, 0), Scheduled::HourBell},
        {Mode::Hourly, QTime(0, 0), Scheduled::HourBell},
        {Mode::Hourly, QTime(10, 15), Scheduled::Nothing},
        {Mode::Hourly, QTime(10, 7), Scheduled::Nothing},
        // Quarters: the hour's bell on the hour, the quarter bell at the others.
        {Mode::Quarters, QTime(10, 0), Scheduled::HourBell},
        {Mode::Quarters, QTime(10, 15), Scheduled::QuarterBell},
        {Mode::Quarters, QTime(10, 30), Scheduled::QuarterBell},
        {Mode::Quarters, QTime(10, 45), Scheduled::QuarterBell},
        {Mode::Quarters, QTime(10, 44), Scheduled::Nothing},
        // Westminster: a chime at every quarter, the hour's included.
        {Mode::Westminster, QTime(10, 0), Scheduled::Chime},
        {Mode::Westminster, QTime(23, 45), Scheduled::Chime},
        {Mode::Westminster, QTime(10, 16), Scheduled::Nothing},
        // Random: every minute is a step of the draw, the hour's too.
        {Mode::Random, QTime(10, 0), Scheduled::RandomDraw},
        {Mode::Random, QTime(10, 7), Scheduled::RandomDraw},
        // Without a mode (creation ended early) the clock rings as Hourly.
        {none, QTime(10, 0), Scheduled::HourBell},
        {none, QTime(10, 15), Scheduled::Nothing},
    };
    // The failure message shows the mode's index, -1 for none, and the time.
    for (const auto& c : cases) {
        EXPECT_EQ(scheduledAt(c.mode, c.time), c.expected)
            << modes::toIndex(c.mode) << " " << c.time.toString().toStdString();
    }
}

// Index, stored name and Mode must map onto each other in both directions; the stored names are
// the texts the settings hold under Mode.
TEST(ModeTest, IndicesAndStoredNames) {
    const struct {
        int index;
        const char* stored;
        Mode mode;
    } cases[] = {
        {0, "Hourly", Mode::Hourly},
        {1, "15Minutes", Mode::Quarters},
        {2, "Clock", Mode::Westminster},
        {3, "Random", Mode::Random},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(modes::fromIndex(c.index), c.mode);
        EXPECT_EQ(modes::toIndex(c.mode), c.index);
        EXPECT_EQ(modes::storedName(c.mode), QLatin1String(c.stored));
        EXPECT_EQ(modes::fromStoredName(QLatin1String(c.stored)), c.mode);
    }
    // Only 0 to 3 are indices; an index outside that range gives no mode, and no mode gives -1.
    EXPECT_EQ(modes::fromIndex(-1), std::nullopt);
    EXPECT_EQ(modes::fromIndex(4), std::nullopt);
    EXPECT_EQ(modes::toIndex(std::nullopt), -1);
    // Letter case counts; anything unknown is Hourly.
    EXPECT_EQ(modes::fromStoredName(QStringLiteral("clock")), Mode::Hourly);
    EXPECT_EQ(modes::fromStoredName(QString()), Mode::Hourly);
}

// --- recording stand-ins for the ports

// Its plays end at once, unless `holds`: then a prelude and a chime hold
// the clock until the test reports their end.
class RecordingPlayers : public BellPlayers {
public:
    // Logs "ring <bell>", then " after <tap>" when the ring has a prelude and " to <ms>" when it
    // has an end. It answers true, a play the clock must wait for, only when holds is set and
    // there is a prelude.
    bool ring(const Ring& ring) override {
        log.push_back(QStringLiteral("ring %1%2%3")
                          .arg(ring.bellFile,
                               ring.prelude ? QStringLiteral(" after ") + ring.tapFile : QString(),
                               ring.endMs ? QStringLiteral(" to %1").arg(*ring.endMs) : QString()));
        return holds && ring.prelude;
    }
    void ringBell(const Ring& ring) override {
        // Throws the same kind of error as a file that cannot be opened, so a test can make the
        // bell after a prelude fail.
        if (failBell) {
            throw AppError(QStringLiteral("Cannot open \"%1\".").arg(ring.bellFile));
        }
        log.push_back(QStringLiteral("bell ") + ring.bellFile);
    }
    // Logs the chime's file and end sample; with holds set, every chime is waited for, whether or
    // not it has a prelude.
    bool playChime(const QString& file, qint32 endSample) override {
        log.push_back(QStringLiteral("chime %1 to %2").arg(file).arg(endSample));
        return holds;
    }
    void openStrikes(const QString& file) override {
        log.push_back(QStringLiteral("open strikes ") + file);
    }
    void strike(const QString& file) override { log.push_back(QStringLiteral("strike ") + file); }
    void openBell(BellKind bell, const QString& file) override {
        log.push_back(
            QStringLiteral("open %1 %2")
                .arg(bell == BellKind::Main ? QStringLiteral("main") : QStringLiteral("quarter"),
                     file));
    }
    void stop() override { log.push_back(QStringLiteral("stop")); }
    void release() override { log.push_back(QStringLiteral("release")); }

    // Everything the clock asked of the players, in order; tests clear it before the step they
    // check.
    std::vector<QString> log;
    bool holds = false;
    bool failBell = false;
};

// Counts the warm-ups; the clock makes no device of its own.
class RecordingSound : public SoundSystem {
public:
    // Returns no device, so any test that reached createDevice would fail on the null.
    std::unique_ptr<SoundDevice> createDevice(const QString&) override { return nullptr; }
    void setVolume(int) override {}
    void warmUp() override { ++warmUps; }
    int warmUps = 0;
};

class RecordingDisplay : public TimerDisplay {
public:
    // Logs what the button would say: Stop while the timer runs, Start while it does not.
    void showRunning(bool running) override {
        log.push_back(running ? QStringLiteral("Stop") : QStringLiteral("Start"));
    }
    void showSittingLeft(int minutes) override {
        log.push_back(QStringLiteral("sit %1").arg(minutes));
    }
    void showWalkingLeft(int minutes) override {
        log.push_back(QStringLiteral("walk %1").arg(minutes));
    }

    std::vector<QString> log;
};

// The window system's reports of the program's state, made by the test.
class ReportedActive : public ActiveApplication {
public:
    // Keeps the clock's handler; report calls it directly, and calling an empty std::function
    // throws std::bad_function_call.
    void setChangeHandler(std::function<void(bool)> handler) override {
        onChange = std::move(handler);
    }
    void report(bool active) { onChange(active); }
    std::function<void(bool)> onChange;
};

// --- the meditation timer: phase and event -> next phase

enum class Event { StartStop, Minute, BellEnd };

// Each test gets a timer over the recording display whose ring callback logs one text per ring.
// Main with a prelude, short, becomes "bell+tap short"; Quarter without a prelude at normal length
// becomes "chime".
class MeditationTimerTest : public ::testing::Test {
protected:
    MeditationTimerTest()
        : timer(display, [this](BellKind b, Prelude p, BellLength l) {
              rings.push_back(QStringLiteral("%1%2%3")
                                  .arg(b == BellKind::Main ? "bell" : "chime")
                                  .arg(p == Prelude::With ? "+tap" : "")
                                  .arg(l == BellLength::Short ? " short" : ""));
          }) {
        // Two sitting minutes and one walking minute keep the whole round down to a few events.
        timer.setSittingMinutes(2);
        timer.setWalkingMinutes(1);
    }

    void send(Event event) {
        switch (event) {
        case Event::StartStop:
            timer.startStopPressed();
            break;
        case Event::Minute:
            timer.minutePassed();
            break;
        case Event::BellEnd:
            // bellEnded's answer is kept; the loop test reads it as the timer asking for the
            // players' release.
            releaseAsked = timer.bellEnded();
            break;
        }
    }

    RecordingDisplay display;
    std::vector<QString> rings;
    MeditationTimer timer;
    bool releaseAsked = false;
};

// Each step clears rings, sends one event and checks the phase, the bells counted after a stop and
// what rang, so a step that rings twice or skips a phase fails at its own index.
TEST_F(MeditationTimerTest, OneSittingStepByStep) {
    using P = MeditationPhase;
    const struct {
        Event event;
        P next;
        const char* ring; // "" for none
        int laterBells = 0;
    } steps[] = {
        {Event::StartStop, P::Armed, ""},
        {Event::BellEnd, P::Armed, ""}, // some other bell ends: still waiting
        {Event::Minute, P::FirstOpeningBell, "bell+tap short"},
        {Event::BellEnd, P::SecondOpeningBell, "bell short"},
        {Event::BellEnd, P::Sitting, "bell"},
        {Event::BellEnd, P::Sitting, ""}, // the third bell's end
        {Event::Minute, P::Sitting, ""},  // 1 minute left
        {Event::Minute, P::Stretching, "bell+tap"},
        {Event::BellEnd, P::Stretching, ""},
        {Event::Minute, P::WalkingChime, "chime+tap short"},
        {Event::BellEnd, P::Walking, "chime"},
        {Event::BellEnd, P::Walking, ""},
        {Event::Minute, P::ClosingChime, "chime+tap short"},
        // The end that rings the closing chime's second stops the timer and
        // counts as the first bell after the stop.
        {Event::BellEnd, P::Stopped, "chime", 1},
        {Event::BellEnd, P::Stopped, "", 2},
    };
    int n = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(n++);
        rings.clear();
        send(step.event);
        EXPECT_EQ(timer.phase(), step.next);
        EXPECT_EQ(timer.laterBells(), step.laterBells);
        EXPECT_EQ(rings, step.ring[0] ? std::vector<QString>{QLatin1String(step.ring)}
                                      : std::vector<QString>{});
    }
    EXPECT_FALSE(timer.isRunning());
    // Stop at the start, the sitting counted down to 1 and then 0, the walk at 0, and Start once
    // the timer has stopped.
    EXPECT_EQ(display.log, (std::vector<QString>{"Stop", "sit 1", "sit 0", "walk 0", "Start"}));
}

// Each case builds a fresh timer, replays path and checks one more event, so every phase is
// reached from nothing rather than from an earlier case's state.
TEST_F(MeditationTimerTest, EveryPhaseOnEachEvent) {
    using P = MeditationPhase;
    // From each phase, reached by the events before it, one more event.
    const struct {
        std::vector<Event> path;
        Event event;
        P next;
        int laterBells;
        bool running;
    } cases[] = {
        // A bell end outside a meditation moves Idle on; harmless, since only
        // a running timer acts on the minute.
        {{}, Event::BellEnd, P::Armed, 0, false},
        {{}, Event::Minute, P::Idle, 0, false},
        {{}, Event::StartStop, P::Armed, 0, true},
        {{Event::StartStop}, Event::StartStop, P::Stopped, 0, false},
        {{Event::StartStop, Event::Minute}, Event::StartStop, P::Stopped, 0, false},
        {{Event::StartStop, Event::Minute}, Event::Minute, P::FirstOpeningBell, 0, true},
        // After the stop, bell ends are counted.
        {{Event::StartStop, Event::StartStop}, Event::BellEnd, P::Stopped, 1, false},
        {{Event::StartStop, Event::StartStop, Event::BellEnd, Event::BellEnd},
         Event::BellEnd,
         P::Stopped,
         3,
         false},
        // Start again from anywhere arms it anew, and a new stop counts
        // from nothing.
        {{Event::StartStop, Event::StartStop, Event::BellEnd, Event::BellEnd},
         Event::StartStop,
         P::Armed,
         0,
         true},
        {{Event::StartStop, Event::StartStop, Event::BellEnd, Event::StartStop},
         Event::StartStop,
         P::Stopped,
         0,
         false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n++);
        // This timer's ring does nothing and its minutes are never set; no path here goes past the
        // first opening bell.
        MeditationTimer fresh(display, [](BellKind, Prelude, BellLength) {});
        for (const Event e : c.path) {
            // bellEnded returns a value while the other two calls return void, so it is cast to
            // void: both branches of a conditional operator must have one type.
            e == Event::StartStop ? fresh.startStopPressed()
            : e == Event::Minute  ? fresh.minutePassed()
                                  : void(fresh.bellEnded());
        }
        c.event == Event::StartStop ? fresh.startStopPressed()
        : c.event == Event::Minute  ? fresh.minutePassed()
                                    : void(fresh.bellEnded());
        EXPECT_EQ(fresh.phase(), c.next);
        EXPECT_EQ(fresh.laterBells(), c.laterBells);
        EXPECT_EQ(fresh.isRunning(), c.running);
    }
}

TEST_F(MeditationTimerTest, WithoutAWalkTheSittingEndsAtTheFirstWalkingChime) {
    // With one sitting minute and no walk, the minute after the stretching bell rings the walking
    // chime and ends the round. A loop arms the timer again and keeps it running; without a loop
    // it stops.
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        MeditationTimer t(display, [](BellKind, Prelude, BellLength) {});
        t.setSittingMinutes(1);
        t.setWalkingMinutes(0);
        t.setLoop(loop);
        t.startStopPressed();
        t.minutePassed(); // opening bell 1
        t.bellEnded();    // 2
        t.bellEnded();    // 3, sitting
        t.minutePassed(); // stretching bell
        t.minutePassed(); // walking chime 1, no walk
        EXPECT_EQ(t.phase(), loop ? MeditationPhase::Armed : MeditationPhase::Stopped);
        EXPECT_EQ(t.isRunning(), loop);
    }
}

TEST_F(MeditationTimerTest, ALoopRingsTheSecondOpeningBellAfterTheClosingChime) {
    timer.setLoop(true);
    // Start; the first bell's minute; two bell ends into the two-minute sitting; its two minutes
    // up to the stretching bell; a minute to the walking chime; a bell end into the one-minute
    // walk; and its minute to the closing chime.
    for (const Event e :
         {Event::StartStop, Event::Minute, Event::BellEnd, Event::BellEnd, Event::Minute,
          Event::Minute, Event::Minute, Event::BellEnd, Event::Minute}) {
        send(e);
    }
    ASSERT_EQ(timer.phase(), MeditationPhase::ClosingChime);
    send(Event::BellEnd);
    EXPECT_TRUE(releaseAsked) << "the closing chime releases the players later";
    // In a loop the closing chime's end starts the next round at the first opening bell, and the
    // bell end after it rings the second opening bell, short and without the tap.
    EXPECT_EQ(timer.phase(), MeditationPhase::FirstOpeningBell);
    EXPECT_TRUE(timer.isRunning());
    rings.clear();
    send(Event::BellEnd);
    EXPECT_EQ(rings, std::vector<QString>{"bell short"});
}

TEST_F(MeditationTimerTest, AFailedRingLeavesThePhase) {
    // The ring throws a plain int; the phase staying Armed shows that the phase moves only once
    // its ring has returned.
    MeditationTimer failing(display, [](BellKind, Prelude, BellLength) { throw 1; });
    failing.startStopPressed();
    EXPECT_ANY_THROW(failing.minutePassed());
    EXPECT_EQ(failing.phase(), MeditationPhase::Armed);
}

// --- the whole clock over its ports

class BellClockTest : public ::testing::Test {
protected:
    // The clock is built over four recording ports; at() passes it one second on kDay in UTC and
    // returns only what that second asked of the players.
    BellClockTest() : clock(players, sound, display, active) {}

    std::vector<QString> at(const QTime& time) {
        players.log.clear();
        clock.secondPassed(QDateTime(kDay, time, QTimeZone::utc()));
        return players.log;
    }

    RecordingPlayers players;
    RecordingSound sound;
    RecordingDisplay display;
    ReportedActive active;
    BellClock clock;
};

TEST_F(BellClockTest, TheModesRingTheirBells) {
    // Quarters, with the change marked: the hour rings the main bell after its prelude, and a
    // quarter rings the quarter bell after its own prelude.
    clock.applyMode(Mode::Quarters, true);
    EXPECT_EQ(at(QTime(9, 0)), std::vector<QString>{"ring bell.wav after Invite.wav"});
    EXPECT_EQ(at(QTime(9, 15)), std::vector<QString>{"ring sbell.wav after sInvite.wav"});
    // A ring leaves the players to be released later, under the rule checked in
    // ReleaseWaitsForAMinuteInTheBackground.
    EXPECT_TRUE(clock.releasePending());
    // A new bell file is used from the next ring on.
    clock.settingChanged(Setting::Bell, QStringLiteral("/home/u/gong.wav"));
    EXPECT_EQ(at(QTime(10, 0)), std::vector<QString>{"ring /home/u/gong.wav after Invite.wav"});
}

TEST_F(BellClockTest, TheHourChimesThenStrikesEveryOtherSecond) {
    // At 14:00 Westminster asks for the chime up to the fourth end in kChimeChangeEnds and opens
    // the strike sound; the quarter at 14:15 takes the first end.
    clock.applyMode(Mode::Westminster, true);
    EXPECT_EQ(at(QTime(14, 0)),
              (std::vector<QString>{
                  QStringLiteral("chime clock.wav to %1").arg(sounds::kChimeChangeEnds[3]),
                  "open strikes clock2.wav"}));
    EXPECT_EQ(clock.chimes().strokesLeft(), 5) << "two strokes for 2 o'clock, one second apart";
    std::vector<QString> strokes;
    // Over seconds 1 to 6 after the chime, strokes come at seconds 2 and 4 only; the seconds
    // between are silent, and second 6 rings nothing more.
    for (int s = 1; s <= 6; ++s) {
        for (const QString& line : at(QTime(14, 0, s))) {
            strokes.push_back(QStringLiteral("%1 %2").arg(s).arg(line));
        }
    }
    EXPECT_EQ(strokes, (std::vector<QString>{"2 strike clock2.wav", "4 strike clock2.wav"}));
    EXPECT_TRUE(clock.releasePending());
    EXPECT_EQ(at(QTime(14, 15)),
              std::vector<QString>{
                  QStringLiteral("chime clock.wav to %1").arg(sounds::kChimeChangeEnds[0])});
}

TEST_F(BellClockTest, TestChimesTheFullHourOfTheLastSecond) {
    // The two counts fit twice the strokes plus one: twelve strokes for midnight give 25, and
    // 13:37 struck as one gives 3, as 2 o'clock's two strokes gave 5 above.
    clock.testPressed(); // before any second: midnight, struck as twelve
    EXPECT_EQ(clock.chimes().strokesLeft(), 25);
    clock.secondPassed(QDateTime(kDay, QTime(13, 37, 5), QTimeZone::utc()));
    clock.testPressed();
    EXPECT_EQ(clock.chimes().strokesLeft(), 3);
}

TEST_F(BellClockTest, ReleaseWaitsForAMinuteInTheBackground) {
    // The ring at 9:00 leaves a release pending; it runs only when the program is not active and a
    // new minute begins.
    clock.applyMode(Mode::Hourly, true);
    at(QTime(9, 0));
    ASSERT_TRUE(clock.releasePending());
    EXPECT_EQ(at(QTime(9, 1)), std::vector<QString>{}) << "still active";
    active.report(false);
    // The program is in the background now, but 9:01:30 is not the start of a minute.
    EXPECT_EQ(at(QTime(9, 1, 30)), std::vector<QString>{}) << "only at a minute";
    EXPECT_EQ(at(QTime(9, 2)), std::vector<QString>{"release"});
    EXPECT_FALSE(clock.releasePending());
}

// --- the active application: the window system's reports -> whether the
// program counts as active

TEST(ApplicationActivityTest, ActiveUntilAnotherApplicationFirstBecomesActiveThenWhileActive) {
    // The program starts out active. A false report makes it inactive and a true one makes it
    // active again; repeating a report changes nothing more.
    const struct {
        const char* name;
        std::vector<bool> reports;
        bool active;
    } cases[] = {
        {"from the start", {}, true},
        {"becoming active at the start", {true}, true},
        {"another application became active", {false}, false},
        {"after the start's activation, another", {true, false}, false},
        {"active again", {false, true}, true},
        {"left again", {false, true, false}, false},
        {"left twice", {false, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ApplicationActivity activity;
        for (const bool report : c.reports) {
            activity.stateChanged(report);
        }
        EXPECT_EQ(activity.isActive(), c.active);
    }
}

TEST(BellClockPortsTest, TheClockTakesTheActivityReportsWhileItLives) {
    RecordingPlayers players;
    RecordingSound sound;
    RecordingDisplay display;
    ReportedActive active;
    {
        BellClock clock(players, sound, display, active);
        // A std::function tested as a bool says whether it holds a handler: the clock sets one
        // while it lives and clears it when it is destroyed.
        EXPECT_TRUE(active.onChange);
    }
    EXPECT_FALSE(active.onChange) << "a later report would reach a clock that is gone";
}

TEST_F(BellClockTest, ARunningMeditationPausesTheSchedule) {
    // The only ring at 10:00 carries an end, which the hour's own ring in TheModesRingTheirBells
    // does not; while a meditation runs, the schedule stays silent and the timer's bell rings
    // instead.
    clock.applyMode(Mode::Hourly, true);
    clock.startStopPressed();
    EXPECT_EQ(at(QTime(10, 0)), std::vector<QString>{"ring bell.wav after Invite.wav to 10000"});
    EXPECT_EQ(display.log, std::vector<QString>{"Stop"});
}

TEST_F(BellClockTest, ModesOpenTheirPreviewBellsAndMarkTheSettings) {
    // Applied with false, each mode first releases the players and then opens the bells its
    // preview bars can play; Westminster and no mode open none.
    const struct {
        std::optional<Mode> mode;
        std::vector<QString> log;
    } cases[] = {
        {Mode::Hourly, {"release", "open main bell.wav"}},
        {Mode::Quarters, {"release", "open main bell.wav", "open quarter sbell.wav"}},
        {Mode::Westminster, {"release"}},
        {Mode::Random, {"release", "open main bell.wav"}},
        {std::nullopt, {"release"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(modes::toIndex(c.mode));
        players.log.clear();
        clock.applyMode(c.mode, false);
        EXPECT_EQ(players.log, c.log);
        EXPECT_EQ(clock.mode(), c.mode);
    }
    // None of the five calls with false marked the settings, and the same call with true does.
    EXPECT_FALSE(clock.settings().isChanged()) << "showing the window again changes nothing";
    clock.applyMode(Mode::Random, true);
    EXPECT_TRUE(clock.settings().isChanged());
}

TEST_F(BellClockTest, PreviewRingsTheBarsBellOrStopsBoth) {
    // Play on the quarter bar rings its bell after its prelude; Stop, from either bar, stops the
    // players once.
    clock.previewPressed(BellKind::Quarter, PreviewButton::Play);
    clock.previewPressed(BellKind::Main, PreviewButton::Stop);
    EXPECT_EQ(players.log, (std::vector<QString>{"ring sbell.wav after sInvite.wav", "stop"}));
}

TEST_F(BellClockTest, ARandomBellRingsAfterItsDrawnWait) {
    clock.applyMode(Mode::Random, true);
    // At 480 a day the draw waits 0 or 1 minute, so an hour of minutes must ring at least once.
    clock.settingChanged(Setting::TimesPerDay, QStringLiteral("480")); // range 2: waits 0 or 1
    int rang = 0;
    for (int minute = 0; minute < 60; ++minute) {
        for (const QString& line : at(QTime(10, minute))) {
            rang += line.startsWith(QLatin1String("ring bell.wav")) ? 1 : 0;
        }
    }
    EXPECT_GT(rang, 0);
    // Changing the count discards the running wait, whatever was drawn.
    clock.settingChanged(Setting::TimesPerDay, QStringLiteral("3"));
    EXPECT_EQ(clock.randomBell().elapsed(), 0) << "a new count starts over";
    EXPECT_EQ(clock.randomBell().target(), 0);
}

// --- the hold: a waited play holds the clock, not the thread

class BellClockHoldTest : public BellClockTest {
protected:
    // Every prelude ring and every chime now holds the clock until heldPlayEnded.
    BellClockHoldTest() { players.holds = true; }

    // Reports the waited play's end; what the step did at its end.
    std::vector<QString> endHold() {
        players.log.clear();
        clock.heldPlayEnded();
        return players.log;
    }
};

// What reaches the clock during a hold, and what it does at the hold's end.
enum class During { Tick, StartStop, StopButton, BellChanged, Test };

// Each case runs on its own clock. The first second starts a held play and the during events
// arrive while it holds; heldPlayEnded then finishes the step, and the kept events run one by one
// until one holds again.
TEST_F(BellClockHoldTest, WhatComesDuringAHoldWaitsForItsEndInOrder) {
    const QString chime = QStringLiteral("chime clock.wav to %1");
    const struct {
        const char* what;
        Mode mode;
        QTime at;
        std::vector<QString> start;
        std::vector<During> during;
        std::vector<QString> atEnd;
        bool tickOwed;
        // What the kept events do, one by one, after the owed tick.
        std::vector<QString> kept;
        bool heldAfterKept;
    } cases[] = {
        {"the prelude's ticks are dropped, one is owed",
         Mode::Hourly,
         QTime(9, 0),
         {"ring bell.wav after Invite.wav"},
         {During::Tick, During::Tick},
         {"bell bell.wav"},
         true,
         {},
         false},
        {"the chime's strokes start at its end",
         Mode::Westminster,
         QTime(14, 0),
         {chime.arg(sounds::kChimeChangeEnds[3])},
         {During::Tick},
         {"open strikes clock2.wav"},
         true,
         {},
         false},
        {"a quarter without a tick in its hold owes none",
         Mode::Quarters,
         QTime(9, 15),
         {"ring sbell.wav after sInvite.wav"},
         {},
         {"bell sbell.wav"},
         false,
         {},
         false},
        {"presses and edits run in order after the bell",
         Mode::Hourly,
         QTime(9, 0),
         {"ring bell.wav after Invite.wav"},
         {During::BellChanged, During::StopButton, During::Tick},
         {"bell bell.wav"},
         true,
         {"stop"},
         false},
        {"a kept Test holds again; the rest waits for its end",
         Mode::Hourly,
         QTime(9, 0),
         {"ring bell.wav after Invite.wav"},
         {During::Test, During::StopButton},
         {"bell bell.wav"},
         false,
         {chime.arg(sounds::kChimeChangeEnds[3])},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingPlayers players;
        players.holds = true;
        RecordingSound sound;
        RecordingDisplay display;
        ReportedActive active;
        BellClock clock(players, sound, display, active);
        clock.applyMode(c.mode, true);
        const QDateTime start(kDay, c.at, QTimeZone::utc());
        clock.secondPassed(start);
        // The log starts with applyMode's lines. They are removed so that only the second's own
        // requests are compared: one release for every mode, plus one preview bell for Hourly and
        // two for Quarters.
        players.log.erase(players.log.begin()); // the mode's release
        if (c.mode == Mode::Hourly || c.mode == Mode::Quarters) {
            players.log.erase(players.log.begin()); // its preview bells
        }
        if (c.mode == Mode::Quarters) {
            players.log.erase(players.log.begin());
        }
        EXPECT_EQ(players.log, c.start);
        ASSERT_TRUE(clock.isHeld());
        // Only the part of the step after the held play marks a release, so none is pending yet.
        EXPECT_FALSE(clock.releasePending()) << "set by the step's rest";

        players.log.clear();
        int seconds = 0;
        for (During event : c.during) {
            switch (event) {
            case During::Tick:
                // Each tick is one second after the last, counted from the held second.
                clock.secondPassed(start.addSecs(++seconds));
                break;
            case During::StartStop:
                clock.startStopPressed();
                break;
            case During::StopButton:
                clock.previewPressed(BellKind::Main, PreviewButton::Stop);
                break;
            case During::BellChanged:
                clock.settingChanged(Setting::Bell, QStringLiteral("/home/u/gong.wav"));
                break;
            case During::Test:
                clock.testPressed();
                break;
            }
        }
        // A held clock passes nothing on: no strokes are counted, and the bell edit has not
        // reached the settings.
        EXPECT_EQ(players.log, std::vector<QString>{}) << "nothing reached the players";
        EXPECT_EQ(clock.chimes().strokesLeft(), 0);
        EXPECT_EQ(clock.settings().text(Setting::Bell), QLatin1String("bell.wav"));

        players.log.clear();
        clock.heldPlayEnded();
        EXPECT_EQ(players.log, c.atEnd);
        EXPECT_FALSE(clock.isHeld());
        // Dropped ticks are repaid with one tick at most, and a hold that saw no tick owes none.
        EXPECT_EQ(clock.takeOwedTick(), c.tickOwed);
        EXPECT_FALSE(clock.takeOwedTick()) << "one tick, not one for every second held";

        players.log.clear();
        // Kept events run one at a time until none are left or one holds again. In the last case
        // the kept Test chimes the hour and holds, so the Stop press stays kept.
        while (!clock.isHeld() && clock.hasKeptEvents()) {
            clock.runKeptEvent();
        }
        EXPECT_EQ(players.log, c.kept);
        EXPECT_EQ(clock.isHeld(), c.heldAfterKept);
        EXPECT_EQ(clock.hasKeptEvents(), c.heldAfterKept);
    }
}

// Both edits are kept during the hold. The ring already begun keeps bell.wav, the edits are
// applied in order so the later one wins, and the next hour rings b.wav.
TEST_F(BellClockHoldTest, AnEditDuringAHoldReachesTheSettingsAtItsEnd) {
    clock.applyMode(Mode::Hourly, true);
    at(QTime(9, 0));
    clock.settingChanged(Setting::Bell, QStringLiteral("/home/u/a.wav"));
    clock.settingChanged(Setting::Bell, QStringLiteral("/home/u/b.wav"));
    EXPECT_EQ(endHold(), std::vector<QString>{"bell bell.wav"}) << "the ring keeps its bell";
    while (clock.hasKeptEvents()) {
        clock.runKeptEvent();
    }
    EXPECT_EQ(clock.settings().text(Setting::Bell), QLatin1String("/home/u/b.wav"));
    EXPECT_EQ(at(QTime(10, 0)), std::vector<QString>{"ring /home/u/b.wav after Invite.wav"});
}

// The end of a play is no request of the user's: after the hold it runs at
// once, before the events kept during it.
TEST_F(BellClockHoldTest, ABellsEndAfterTheHoldGoesBeforeTheKeptEvents) {
    clock.applyMode(Mode::Hourly, true);
    at(QTime(9, 0));
    // The kept order is the press first, then this bell end.
    clock.startStopPressed();
    clock.bellEnded(); // during the hold: kept, after the press
    endHold();
    // This bell end arrives after the hold and runs at once: like any bell end on an idle timer it
    // arms the timer, which does not run yet.
    clock.bellEnded();
    EXPECT_EQ(clock.timer().phase(), MeditationPhase::Armed);
    EXPECT_FALSE(clock.timer().isRunning()) << "the press is still kept";
    // The kept press starts the timer, and the kept bell end then leaves an armed, running timer
    // waiting for its minute.
    clock.runKeptEvent();
    EXPECT_TRUE(clock.timer().isRunning());
    clock.runKeptEvent();
    EXPECT_EQ(clock.timer().phase(), MeditationPhase::Armed) << "a started timer waits";
    EXPECT_FALSE(clock.hasKeptEvents());
}

TEST_F(BellClockHoldTest, TheMeditationsNextPhaseWaitsForTheBell) {
    // With one sitting minute, 10:01 is the armed timer's first minute; its opening bell has a
    // prelude and so holds.
    clock.settingChanged(Setting::SittingMinutes, QStringLiteral("1"));
    clock.startStopPressed();
    at(QTime(10, 1));
    EXPECT_TRUE(clock.isHeld());
    EXPECT_EQ(clock.timer().phase(), MeditationPhase::Armed);
    // The phase moves to the first opening bell only when the hold ends and the bell itself is
    // played.
    EXPECT_EQ(endHold(), std::vector<QString>{"bell bell.wav"});
    EXPECT_EQ(clock.timer().phase(), MeditationPhase::FirstOpeningBell);
}

TEST_F(BellClockHoldTest, ABellThatFailsAtTheHoldsEndEndsTheStep) {
    clock.applyMode(Mode::Hourly, true);
    at(QTime(9, 0));
    // The bell after the prelude throws at the hold's end. The hold is cleared anyway and the rest
    // of the step is skipped, so no release is pending.
    players.failBell = true;
    EXPECT_THROW(clock.heldPlayEnded(), AppError);
    EXPECT_FALSE(clock.isHeld());
    EXPECT_FALSE(clock.releasePending()) << "the rest of the step after the bell";
    players.failBell = false;
    // 9:00:02 is not the start of a minute, so nothing rings, but the second is handled at once.
    EXPECT_EQ(at(QTime(9, 0, 2)), std::vector<QString>{}) << "the clock runs again";
}

// --- the settings table

TEST(SettingsTableTest, KeysKindsAndDefaultsInSavingOrder) {
    const struct {
        Setting id;
        const char* key;
        SettingKind kind;
        const char* text;
    } expected[] = {
        {Setting::Mode, "Mode", SettingKind::Text, "Hourly"},
        {Setting::Bell, "Bell", SettingKind::Text, "bell.wav"},
        {Setting::Quarter, "Quarter", SettingKind::Text, "sbell.wav"},
        {Setting::TimesPerDay, "TimesPerDay", SettingKind::Count, "3"},
        {Setting::SittingMinutes, "Time1", SettingKind::TypedNumber, "20"},
        {Setting::WalkingMinutes, "Time2", SettingKind::TypedNumber, "5"},
        {Setting::QuietEnabled, "QuietEnabled", SettingKind::Lenient, "0"},
        {Setting::QuietFrom, "QuietFrom", SettingKind::Lenient, "22:00"},
        {Setting::QuietTo, "QuietTo", SettingKind::Lenient, "07:00"},
        {Setting::QuietDays, "QuietDays", SettingKind::Lenient, "1111111"},
        {Setting::PausedUntil, "PausedUntil", SettingKind::Lenient, ""},
        {Setting::Volume, "Volume", SettingKind::Lenient, "100"},
        {Setting::IntervalMinutes, "IntervalMinutes", SettingKind::Lenient, "0"},
        {Setting::QuietDnd, "QuietDnd", SettingKind::Lenient, "1"},
        {Setting::QuietCalls, "QuietCalls", SettingKind::Lenient, "1"},
        {Setting::QuietFullScreen, "QuietFullScreen", SettingKind::Lenient, "1"},
        {Setting::QuietLocked, "QuietLocked", SettingKind::Lenient, "1"},
        {Setting::QuietAwayMinutes, "QuietAwayMinutes", SettingKind::Lenient, "0"},
        {Setting::VisualBell, "VisualBell", SettingKind::Lenient, "0"},
    };
    // The table lists each setting once and in this order, the order in which the values are
    // saved.
    ASSERT_EQ(kSettings.size(), std::size(expected));
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(kSettings[i].id, expected[i].id);
        // settingSpec returns the table's entry itself, so the two addresses are compared.
        EXPECT_EQ(&settingSpec(expected[i].id), &kSettings[i]);
        EXPECT_STREQ(kSettings[i].key, expected[i].key);
        EXPECT_EQ(kSettings[i].kind, expected[i].kind);
        EXPECT_STREQ(kSettings[i].defaultText, expected[i].text);
        // settingNamed ignores letter case, and a key that is not in the table gives nullptr.
        EXPECT_EQ(settingNamed(QString::fromLatin1(expected[i].key).toUpper()), &kSettings[i])
            << "found whatever the letter case";
    }
    EXPECT_EQ(settingNamed(QStringLiteral("Time3")), nullptr);
    // The lenient keys' defaults are what the quiet hours write when unset;
    // the interval bell's, the presence's and the visual bell's are written
    // only once set, and then as their defaults read.
    const auto bellDefaults = quiet::bellSettingsValues({});
    EXPECT_EQ(bellDefaults.size(),
              qsizetype(kSettings.size() - ClockSettings::kWindowSettings - 7));
    quiet::BellSettings allStored;
    allStored.intervalStored = true;
    allStored.presenceStored = true;
    allStored.visualBellStored = true;
    const auto storedDefaults = quiet::bellSettingsValues(allStored);
    EXPECT_EQ(storedDefaults.size(), qsizetype(kSettings.size() - ClockSettings::kWindowSettings));
    // Both lists follow the table from the first entry after the window's settings, so the shorter
    // default list must be a prefix of the stored one.
    for (qsizetype i = 0; i < storedDefaults.size(); ++i) {
        const SettingSpec& spec = kSettings[ClockSettings::kWindowSettings + std::size_t(i)];
        EXPECT_EQ(storedDefaults[i].first, QLatin1String(spec.key));
        EXPECT_EQ(storedDefaults[i].second, QLatin1String(spec.defaultText));
        if (i < bellDefaults.size()) {
            EXPECT_EQ(bellDefaults[i], storedDefaults[i]);
        }
    }
}

TEST(ClockSettingsTest, ChangesKeepTheListAsEachKindIsStored) {
    // No load has run yet.
    ClockSettings settings;
    // Before the load there is no list; the change still counts.
    settings.edit(Setting::Bell, QStringLiteral("a.wav"));
    EXPECT_EQ(settings.list(), nullptr);
    EXPECT_TRUE(settings.isChanged());
    EXPECT_EQ(settings.text(Setting::Bell), QStringLiteral("a.wav"));
    // A setting that was never stored or loaded counts with its table default.
    EXPECT_EQ(settings.number(Setting::SittingMinutes), 20) << "the default's number";
}

// The load over a stored section: what it shows, which lines it keeps, and
// whether the window starts hidden.
class MemoryStore : public SettingsStore {
public:
    // Reads a fixed list. Every write appends "name=text" to a list held by reference, so all
    // stores from one backend write into the same record; commit does nothing.
    MemoryStore(QList<StoredValue> values, QStringList& written)
        : m_values(std::move(values)), m_written(written) {}
    QList<StoredValue> readValues() override { return m_values; }
    void writeString(const QString& name, const QString& text) override {
        m_written.append(name + QLatin1Char('=') + text);
    }
    void commit() override {}

private:
    QList<StoredValue> m_values;
    QStringList& m_written;
};

class MemoryBackend : public SettingsBackend {
public:
    std::unique_ptr<SettingsStore> openStore() override {
        // Each store gets its own copy of values, while written is shared.
        return std::make_unique<MemoryStore>(values, written);
    }
    QList<StoredValue> values;
    // What the stores opened here were written, in order.
    QStringList written;
};

// What the load shows: it is never told back.
class RecordingSettingsDisplay : public SettingsDisplay {
public:
    void showValue(Setting setting, const QString& text) override {
        // Logged as "key=text", the same form as the written lines, so both can be compared with
        // one expected list.
        shown.append(settingKey(setting) + QLatin1Char('=') + text);
    }
    void showMode(Mode mode) override { shownMode = mode; }
    QStringList shown;
    std::optional<Mode> shownMode;
};

TEST(ClockSettingsTest, LoadFromEachKindOfSection) {
    const auto text = [](const char* name, const char* value) {
        return StoredValue{QLatin1String(name), QString::fromUtf8(value)};
    };
    // An unreadable Time1 keeps both stored lengths and appends the two defaults after them. A
    // section without Mode counts as a first run, with its stored lines first and all six defaults
    // after them.
    const struct {
        const char* name;
        QList<StoredValue> stored;
        QStringList lines;
        std::optional<Mode> mode;
        bool minimized;
    } cases[] = {
        {"first run: every control's default",
         {},
         {"Mode=Hourly", "Bell=bell.wav", "Quarter=sbell.wav", "TimesPerDay=3", "Time1=20",
          "Time2=5"},
         Mode::Hourly,
         false},
        {"returning user",
         {text("Mode", "Clock"), text("Bell", "a.wav"), text("Quarter", "b.wav"),
          text("TimesPerDay", "7"), text("Time1", "30"), text("Time2", "0")},
         {"Mode=Clock", "Bell=a.wav", "Quarter=b.wav", "TimesPerDay=7", "Time1=30", "Time2=0"},
         Mode::Westminster,
         true},
        {"an unreadable length: both appended as shown",
         {text("Mode", "Random"), text("TimesPerDay", "3"), text("Time1", "x"), text("Time2", "9")},
         {"Mode=Random", "TimesPerDay=3", "Time1=x", "Time2=9", "Time1=20", "Time2=5"},
         Mode::Random,
         true},
        {"no mode: a first run, other values kept first",
         {text("Bell", "c.wav")},
         {"Bell=c.wav", "Mode=Hourly", "Bell=bell.wav", "Quarter=sbell.wav", "TimesPerDay=3",
          "Time1=20", "Time2=5"},
         Mode::Hourly,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClockSettings settings;
        RecordingSettingsDisplay display;
        MemoryBackend backend;
        backend.values = c.stored;
        settings.load(backend, display, kNoon);
        ASSERT_NE(settings.list(), nullptr);
        EXPECT_EQ(settings.list()->lines(), c.lines);
        EXPECT_EQ(display.shownMode, c.mode);
        EXPECT_EQ(settings.startsMinimized(), c.minimized);
        // holdsReturningUser needs only the backend, so it can be asked before any load; here it
        // must agree with startsMinimized.
        EXPECT_EQ(ClockSettings::holdsReturningUser(backend), c.minimized) << "read ahead";
    }
}

// Read ahead of the load, a store that cannot be read, or whose mode is no
// text, is a first run's, as the load leaves its window shown.
TEST(ClockSettingsTest, ReadAheadCountsWhatCannotBeReadAsAFirstRun) {
    // Opening the store throws, and the read-ahead answers false rather than passing the error on.
    class UnreadableBackend : public SettingsBackend {
    public:
        std::unique_ptr<SettingsStore> openStore() override {
            throw AppError(QStringLiteral("unreadable"));
        }
    };
    UnreadableBackend unreadable;
    EXPECT_FALSE(ClockSettings::holdsReturningUser(unreadable));
    MemoryBackend notText;
    // A Mode entry that holds no text also counts as a first run.
    notText.values = {{QStringLiteral("Mode"), std::nullopt}};
    EXPECT_FALSE(ClockSettings::holdsReturningUser(notText));
}

TEST(ClockSettingsTest, LoadRefusesWhatItCannotRead) {
    const struct {
        const char* name;
        QList<StoredValue> stored;
        const char* error;
    } cases[] = {
        {"a value that is not text",
         {{QStringLiteral("Mode"), std::nullopt}},
         "Invalid data type for 'Mode'"},
        {"a count that is no number",
         {{QStringLiteral("Mode"), QStringLiteral("Hourly")},
          {QStringLiteral("TimesPerDay"), QStringLiteral("many")}},
         "'many' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClockSettings settings;
        RecordingSettingsDisplay display;
        MemoryBackend backend;
        backend.values = c.stored;
        try {
            settings.load(backend, display, kNoon);
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), QLatin1String(c.error));
        }
        // After a refused load no mode has been shown. A save with nothing changed writes nothing,
        // and after one edit a save writes the six lines.
        EXPECT_EQ(display.shownMode, std::nullopt) << "the mode is applied last";
        settings.save();
        EXPECT_EQ(backend.written, QStringList()) << "nothing changed since the start";
        settings.edit(Setting::Bell, QStringLiteral("a.wav"));
        settings.save();
        EXPECT_EQ(backend.written.size(), 6) << "an edit is a change";
    }
}

// Each window setting, stored or typed: the value the clock holds, what its
// control is shown, what a close saves and the number the clock counts with.
// A stored number is held as its spin edit showed it set to that number:
// within its limits, and shown only when that differs from what it showed.
// A typed text is held as typed; only a count is saved as its number.
TEST(ClockSettingsTest, EachValueStoredOrTypedAsHeldShownAndSaved) {
    enum class From { Store, Typing };
    // Short names, so that each case in the table reads as Store or Typing.
    constexpr auto Store = From::Store;
    constexpr auto Typing = From::Typing;
    // Some rows worked through: "$10" is read as hexadecimal 16. "0x3" is held as 3, but the
    // control already showed 3, so nothing changed and the save writes "0x3" back as stored. A
    // typed count of "abc" is saved as its minimum 1, while a typed sitting of "abc" is saved as
    // typed and counts as 1.
    const struct {
        const char* name;
        From from;
        Setting setting;
        const char* value;
        const char* held;
        // Null: the control keeps what it showed.
        const char* shown;
        const char* saved;
        int number;
    } cases[] = {
        {"a count", Store, Setting::TimesPerDay, "7", "7", "7", "7", 7},
        {"a count above its limit", Store, Setting::TimesPerDay, "150", "99", "99", "99", 99},
        {"a count below its limit", Store, Setting::TimesPerDay, "0", "1", "1", "1", 1},
        {"a negative count", Store, Setting::TimesPerDay, "-5", "1", "1", "1", 1},
        {"a count in hex", Store, Setting::TimesPerDay, "$10", "16", "16", "16", 16},
        {"a count after blanks", Store, Setting::TimesPerDay, "  12", "12", "12", "12", 12},
        {"the count shown already", Store, Setting::TimesPerDay, "3", "3", nullptr, "3", 3},
        {"the count shown already, written otherwise: saved as stored", Store, Setting::TimesPerDay,
         "0x3", "3", nullptr, "0x3", 3},
        {"sitting above its limit", Store, Setting::SittingMinutes, "150", "99", "99", "99", 99},
        {"sitting of none", Store, Setting::SittingMinutes, "0", "1", "1", "1", 1},
        {"walking of none", Store, Setting::WalkingMinutes, "0", "0", "0", "0", 0},
        {"walking below its limit", Store, Setting::WalkingMinutes, "-3", "0", "0", "0", 0},
        {"sitting that is no number: its line stays first", Store, Setting::SittingMinutes, "abc",
         "20", nullptr, "abc", 20},
        {"sitting beyond 32 bits", Store, Setting::SittingMinutes, "2147483648", "20", nullptr,
         "2147483648", 20},
        {"walking that is no number", Store, Setting::WalkingMinutes, "x", "5", nullptr, "x", 5},
        {"a sound file", Store, Setting::Bell, "/home/u/gong.wav", "/home/u/gong.wav",
         "/home/u/gong.wav", "/home/u/gong.wav", 0},
        {"an empty sound file", Store, Setting::Quarter, "", "", "", "", 0},
        {"a mode", Store, Setting::Mode, "Clock", "Clock", "Clock", "Clock", 0},
        {"a mode in other letters: Hourly", Store, Setting::Mode, "clock", "Hourly", "Hourly",
         "Hourly", 0},
        {"a typed count above its limit, until the edit is left", Typing, Setting::TimesPerDay,
         "150", "150", nullptr, "150", 150},
        {"a typed count that is no number: saved as its minimum", Typing, Setting::TimesPerDay,
         "abc", "abc", nullptr, "1", 1},
        {"a typed count with a sign", Typing, Setting::TimesPerDay, "+8", "+8", nullptr, "8", 8},
        {"typed sitting that is no number: saved as typed", Typing, Setting::SittingMinutes, "abc",
         "abc", nullptr, "abc", 1},
        {"typed walking emptied", Typing, Setting::WalkingMinutes, "", "", nullptr, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = settingKey(c.setting);
        MemoryBackend backend;
        // The store holds every window setting at its default, except the one under test when it
        // comes from the store.
        for (std::size_t i = 0; i < ClockSettings::kWindowSettings; ++i) {
            const QString name = QLatin1String(kSettings[i].key);
            const bool stored = c.from == Store && name == key;
            backend.values.append({name, stored ? QString::fromUtf8(c.value)
                                                : QLatin1String(kSettings[i].defaultText)});
        }
        ClockSettings settings;
        std::vector<Setting> changes;
        settings.setChangeHandler([&](Setting setting) { changes.push_back(setting); });
        RecordingSettingsDisplay display;
        // The load's mode callback passes the loaded mode to modeApplied as a change.
        settings.load(backend, display, kNoon,
                      [&settings](Mode mode) { settings.modeApplied(mode, true); });
        // A typed value arrives after the load, as an edit.
        if (c.from == Typing) {
            settings.edit(c.setting, QString::fromUtf8(c.value));
        }
        EXPECT_EQ(settings.text(c.setting), QString::fromUtf8(c.held));
        if (c.setting == Setting::Mode) {
            // A mode is shown through showMode and never as a value line.
            ASSERT_TRUE(display.shownMode);
            EXPECT_EQ(modes::storedName(*display.shownMode), QLatin1String(c.shown));
            EXPECT_EQ(display.shown, QStringList());
        } else {
            EXPECT_EQ(display.shown,
                      c.shown ? QStringList{key + QLatin1Char('=') + c.shown} : QStringList());
            EXPECT_EQ(settings.number(c.setting), c.number);
            // The clock takes up what changed, and only that.
            const bool changed = c.shown || c.from == Typing;
            EXPECT_EQ(changes, changed ? std::vector<Setting>{c.setting} : std::vector<Setting>{});
        }
        settings.save();
        EXPECT_TRUE(backend.written.contains(key + QLatin1Char('=') + c.saved))
            << backend.written.join(QLatin1Char(' ')).toStdString();
    }
}

// A store that is no settings at all (its file a pipe, or of many
// megabytes) loads as a first run's, so that the clock rings with the
// defaults shown; its error comes once they are, and nothing is ever written
// to it, whatever the user changes.
TEST(ClockSettingsTest, AnUnreadableStoreLoadsAsAFirstRunAndIsNeverWrittenTo) {
    // readValues throws, as for a file of the wrong kind. Writes and commits are both logged, so
    // any attempt to write to this store would show in written.
    class RefusingStore : public SettingsStore {
    public:
        explicit RefusingStore(QStringList& written) : m_written(written) {}
        QList<StoredValue> readValues() override {
            throw UnreadableStore(QStringLiteral("Invalid data type for '/x/TessalyClock.conf'"));
        }
        void writeString(const QString& name, const QString& text) override {
            m_written.append(name + QLatin1Char('=') + text);
        }
        void commit() override { m_written.append(QStringLiteral("(commit)")); }

    private:
        QStringList& m_written;
    };
    class RefusingBackend : public SettingsBackend {
    public:
        std::unique_ptr<SettingsStore> openStore() override {
            return std::make_unique<RefusingStore>(written);
        }
        QStringList written;
    };
    RefusingBackend backend;
    // Read ahead, the refusing store counts as a first run.
    EXPECT_FALSE(ClockSettings::holdsReturningUser(backend));
    ClockSettings settings;
    RecordingSettingsDisplay display;
    try {
        settings.load(backend, display, kNoon);
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Invalid data type for '/x/TessalyClock.conf'"));
    }
    // Before the error arrives, the defaults have been shown and the window is left visible.
    EXPECT_EQ(display.shownMode, Mode::Hourly);
    EXPECT_FALSE(settings.startsMinimized());
    ASSERT_NE(settings.list(), nullptr);
    EXPECT_EQ(settings.list()->lines(),
              QStringList({"Mode=Hourly", "Bell=bell.wav", "Quarter=sbell.wav", "TimesPerDay=3",
                           "Time1=20", "Time2=5"}));

    // An edit, a mode change and a pause: each kind of change that could lead to a save.
    settings.edit(Setting::Bell, QStringLiteral("c.wav"));
    settings.modeApplied(Mode::Random, true);
    settings.setPausedUntil(kNoon.addSecs(3600));
    EXPECT_NO_THROW(settings.save());
    EXPECT_NO_THROW(settings.saveBells());
    // Not even a commit reached the store.
    EXPECT_EQ(backend.written, QStringList());
}

// A section of many values (another version's, a damaged file's) is read
// ahead and loaded in a time that grows with its size alone: each value is
// looked up once, and a lookup costs the same however many there are.
TEST(ClockSettingsTest, ManyExtraValuesLoadInLinearTime) {
    // 100000 unknown keys come before the six the clock uses, so the known ones sit at the very
    // end of the list.
    constexpr int kExtras = 100000;
    MemoryBackend backend;
    for (int i = 0; i < kExtras; ++i) {
        backend.values.append({QStringLiteral("Extra%1").arg(i), QStringLiteral("kept")});
    }
    for (const auto& [name, value] :
         {std::pair{"Mode", "Clock"}, std::pair{"Bell", "a.wav"}, std::pair{"Quarter", "b.wav"},
          std::pair{"TimesPerDay", "3"}, std::pair{"Time1", "20"}, std::pair{"Time2", "5"}}) {
        backend.values.append({QLatin1String(name), QLatin1String(value)});
    }
    QElapsedTimer timer;
    timer.start();
    // The timer covers the read-ahead and the load together.
    EXPECT_TRUE(ClockSettings::holdsReturningUser(backend));
    ClockSettings settings;
    RecordingSettingsDisplay display;
    settings.load(backend, display, kNoon);
    // Looked up once per value one after the other, they took minutes.
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(display.shownMode, Mode::Westminster);
    ASSERT_NE(settings.list(), nullptr);
    // Unknown keys stay in the list beside the six.
    EXPECT_EQ(settings.list()->lines().size(), kExtras + 6);
    // Asked for in lower case, the lookup still finds Extra99999.
    EXPECT_EQ(settings.list()->value(QStringLiteral("extra99999")), QStringLiteral("kept"));
}

// The new keys are read leniently and apart from the six: a value of theirs
// that is no text is the default, never an error, and a first run does not
// add them to the list.
TEST(ClockSettingsTest, TheBellValuesNeverStopTheLoad) {
    const auto text = [](const char* name, const char* value) {
        return StoredValue{QLatin1String(name), QLatin1String(value)};
    };
    ClockSettings settings;
    RecordingSettingsDisplay display;
    MemoryBackend backend;
    // Volume has no text, quietenabled is in lower case, and the quiet range runs from 21:30 to
    // 06:45.
    backend.values = {text("Mode", "Hourly"),
                      text("TimesPerDay", "3"),
                      text("Time1", "20"),
                      text("Time2", "5"),
                      {QStringLiteral("Volume"), std::nullopt},
                      text("quietenabled", "1"),
                      text("QuietFrom", "21:30"),
                      text("QuietTo", "06:45"),
                      text("QuietDays", "1111100"),
                      text("PausedUntil", "2026-12-16T13:00:00")};
    ASSERT_NO_THROW(settings.load(backend, display, kNoon));
    const quiet::BellSettings& bells = settings.bells();
    EXPECT_EQ(bells.preferences.volume, 100) << "a number where a text belongs";
    EXPECT_TRUE(bells.preferences.quiet.limited) << "names match regardless of case";
    // The stored quiet range is turned around into the ring range: quiet from 21:30 to 06:45 means
    // ringing from 06:45 until 21:30.
    EXPECT_EQ(bells.preferences.quiet.ringFrom, QTime(6, 45));
    EXPECT_EQ(bells.preferences.quiet.ringTo, QTime(21, 30));
    // The pause until 13:00 still lies ahead of the load's noon, so it is kept.
    EXPECT_EQ(bells.pausedUntil, QDateTime(kDay, QTime(13, 0), QTimeZone::utc()));

    ClockSettings late;
    RecordingSettingsDisplay lateDisplay;
    // Loaded at 13:00, the same pause has ended.
    late.load(backend, lateDisplay, kNoon.addSecs(3600));
    EXPECT_FALSE(late.bells().pausedUntil.isValid()) << "a pause over before the start";

    ClockSettings first;
    RecordingSettingsDisplay firstDisplay;
    MemoryBackend empty;
    first.load(empty, firstDisplay, kNoon);
    EXPECT_EQ(first.list()->lines().size(), 6) << "a first run writes the six only";
    // A first run's bell settings equal a default-built BellSettings.
    EXPECT_EQ(first.bells(), quiet::BellSettings{});
}

// The one ring decision over every scheduled bell: quiet from 22:00 until
// 07:00, or paused; the timer, Test and Play never ask.
TEST_F(BellClockTest, QuietTimeSilencesEveryScheduledBell) {
    quiet::Preferences night;
    night.quiet.limited = true; // rings from 07:00 until 22:00
    clock.settings().setPreferences(night);
    // Returns whether that second, on a day offset from kDay, asked anything of the players.
    const auto atDay = [this](int addDays, const QTime& time) {
        players.log.clear();
        clock.secondPassed(QDateTime(kDay.addDays(addDays), time, QTimeZone::utc()));
        return !players.log.empty();
    };
    for (const Mode mode : {Mode::Hourly, Mode::Quarters, Mode::Westminster}) {
        SCOPED_TRACE(modes::toIndex(mode));
        clock.applyMode(mode, true);
        EXPECT_FALSE(atDay(0, QTime(22, 0))) << "the quiet range begins at its first time";
        EXPECT_FALSE(atDay(0, QTime(23, 0)));
        EXPECT_FALSE(atDay(1, QTime(6, 45)));
        EXPECT_TRUE(atDay(1, QTime(7, 0)));
        // At 21:45 Hourly has nothing to ring, while the two quarter modes must ring.
        EXPECT_TRUE(atDay(1, QTime(21, 45)) || mode == Mode::Hourly);
        // Let a chime's strokes run out.
        for (int s = 1; s < 30; ++s) {
            atDay(1, QTime(21, 45, s));
        }
    }
    clock.applyMode(Mode::Hourly, true);
    clock.settings().setPreferences({});
    // A one-hour pause from 9:30 lasts until 10:30.
    clock.pause(quiet::PauseLength::OneHour, QDateTime(kDay, QTime(9, 30), QTimeZone::utc()));
    EXPECT_FALSE(atDay(0, QTime(10, 0))) << "paused";
    EXPECT_TRUE(atDay(0, QTime(11, 0))) << "the pause ended by itself at 10:30";
    // Once it has run out, the pause is cleared from the settings.
    EXPECT_FALSE(clock.settings().bells().pausedUntil.isValid());

    clock.settings().setPreferences(night);
    players.log.clear();
    // Under the quiet range again, Test, Play and Try each still reach the players.
    clock.testPressed();
    clock.previewPressed(BellKind::Main, PreviewButton::Play);
    clock.tryPressed();
    EXPECT_EQ(players.log.size(), 4u) << "the chime, its strikes opened, Play and Try";
}

// --- the warm-up: the sound output is started ahead of each second that
// rings, so that the bell does not wait for it

QDateTime on(const QTime& time) {
    return QDateTime(kDay, time, QTimeZone::utc());
}

// Brings a fresh clock's meditation timer to the sitting, `minutes` long.
void startSitting(BellClock& clock, int minutes) {
    // The 8:00 second is the armed timer's first minute and rings the first opening bell; the two
    // bell ends ring the second and third bells and reach the sitting. The players here never
    // hold.
    clock.settingChanged(Setting::SittingMinutes, QString::number(minutes));
    clock.startStopPressed();
    clock.secondPassed(on(QTime(8, 0)));
    clock.bellEnded();
    clock.bellEnded();
    ASSERT_EQ(clock.timer().phase(), MeditationPhase::Sitting);
}

TEST(WarmUpTest, AheadOfEachKindOfBellAndOnlyThen) {
    const std::optional<Mode> none;
    // Returns a setup that only applies the mode, marked as a change.
    const auto mode = [](std::optional<Mode> m) {
        return [m](BellClock& clock) { clock.applyMode(m, true); };
    };
    const struct {
        const char* name;
        std::function<void(BellClock&)> setup;
        QTime minute;
        bool rings;
    } cases[] = {
        {"hourly: the hour", mode(Mode::Hourly), QTime(10, 0), true},
        {"hourly: a quarter", mode(Mode::Hourly), QTime(10, 15), false},
        {"no mode: the hour", mode(none), QTime(0, 0), true},
        {"quarters: the hour", mode(Mode::Quarters), QTime(10, 0), true},
        {"quarters: a quarter", mode(Mode::Quarters), QTime(10, 45), true},
        {"quarters: another minute", mode(Mode::Quarters), QTime(10, 44), false},
        {"westminster: the hour", mode(Mode::Westminster), QTime(23, 0), true},
        {"westminster: a quarter", mode(Mode::Westminster), QTime(10, 30), true},
        {"westminster: another minute", mode(Mode::Westminster), QTime(10, 31), false},
        {"random: a minute of the wait", mode(Mode::Random), QTime(10, 7), false},
        {"random: the drawn minute",
         [](BellClock& clock) {
             clock.applyMode(Mode::Random, true);
             // Passes minutes from 9:00 until the drawn wait has one minute left, so the next
             // whole minute asked for, 10:07, is the one that rings.
             for (int m = 0; m < 60 && !clock.randomBell().ringsAtNextMinute(); ++m) {
                 clock.secondPassed(on(QTime(9, m)));
             }
         },
         QTime(10, 7), true},
        {"quiet hours",
         [](BellClock& clock) {
             quiet::Preferences night;
             night.quiet.limited = true; // rings from 07:00 until 22:00
             clock.settings().setPreferences(night);
             clock.applyMode(Mode::Quarters, true);
         },
         QTime(22, 0), false},
        {"paused",
         [](BellClock& clock) {
             clock.applyMode(Mode::Hourly, true);
             clock.pause(quiet::PauseLength::OneHour, on(QTime(9, 30)));
         },
         QTime(10, 0), false},
        {"a pause that ends on the hour",
         [](BellClock& clock) {
             clock.applyMode(Mode::Hourly, true);
             // From 9:00, an hour's pause ends at 10:00 itself, and that minute rings.
             clock.pause(quiet::PauseLength::OneHour, on(QTime(9, 0)));
         },
         QTime(10, 0), true},
        {"meditation: the first opening bell", [](BellClock& clock) { clock.startStopPressed(); },
         QTime(10, 7), true},
        {"meditation: a minute of the sitting", [](BellClock& clock) { startSitting(clock, 2); },
         QTime(10, 7), false},
        {"meditation: the stretching bell", [](BellClock& clock) { startSitting(clock, 1); },
         QTime(10, 7), true},
        {"meditation: the first walking chime",
         [](BellClock& clock) {
             startSitting(clock, 1);
             // With one sitting minute, the 9:00 second rings the stretching bell, so the minute
             // under test is the first walking chime.
             clock.secondPassed(on(QTime(9, 0)));
         },
         QTime(10, 7), true},
        {"meditation: the closing chime",
         [](BellClock& clock) {
             // With one walking minute, 9:00 rings the stretching bell and 9:01 the walking chime,
             // whose end starts the walk; the minute under test is then the closing chime.
             clock.settingChanged(Setting::WalkingMinutes, QStringLiteral("1"));
             startSitting(clock, 1);
             clock.secondPassed(on(QTime(9, 0)));
             clock.secondPassed(on(QTime(9, 1)));
             clock.bellEnded();
         },
         QTime(10, 7), true},
        {"a running meditation holds the hour back",
         [](BellClock& clock) {
             clock.applyMode(Mode::Hourly, true);
             // A 20-minute sitting is under way at 10:00, so the hour's bell is held back.
             startSitting(clock, 20);
         },
         QTime(10, 0), false},
        {"a stopped meditation rings nothing more",
         [](BellClock& clock) {
             // Started and stopped at once, the timer is stopped before Hourly is applied, and
             // 10:07 is not an hour.
             clock.startStopPressed();
             clock.startStopPressed();
             clock.applyMode(Mode::Hourly, true);
         },
         QTime(10, 7), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPlayers players;
        RecordingSound sound;
        RecordingDisplay display;
        ReportedActive active;
        BellClock clock(players, sound, display, active);
        c.setup(clock);
        const QDateTime minute = on(c.minute);
        std::vector<int> warmedAt;
        // Passes the last fifteen seconds before the minute under test, for example 10:06:45 to
        // 10:06:59 for 10:07, and notes each second at which warmUps grew.
        for (int second = 45; second < 60; ++second) {
            const int before = sound.warmUps;
            clock.secondPassed(minute.addSecs(second - 60));
            if (sound.warmUps != before) {
                warmedAt.push_back(second);
            }
        }
        players.log.clear();
        clock.secondPassed(minute);
        const bool rang =
            std::any_of(players.log.cbegin(), players.log.cend(), [](const QString& l) {
                return l.startsWith(QLatin1String("ring")) || l.startsWith(QLatin1String("chime"));
            });
        EXPECT_EQ(rang, c.rings) << "the case does not ring as it says";
        EXPECT_EQ(warmedAt,
                  c.rings ? std::vector<int>{60 - BellClock::kWarmUpSeconds} : std::vector<int>{});
    }
}

// Every second of the warm-up's seconds asks again: what changes within
// them, or a second no tick sees, still warms up in time, and only once.
TEST_F(BellClockTest, TheWarmUpCatchesUpWithinItsSeconds) {
    clock.applyMode(Mode::Hourly, true);
    const auto warmUpsAt = [this](const QTime& time) {
        sound.warmUps = 0;
        clock.secondPassed(on(time));
        return sound.warmUps;
    };
    // The first tick the clock sees is 9:59:58, already inside the warm-up's seconds, and the
    // warm-up happens there.
    EXPECT_EQ(warmUpsAt(QTime(9, 59, 58)), 1) << "the ticks before were missed";
    EXPECT_EQ(warmUpsAt(QTime(9, 59, 59)), 0) << "warmed up already";
    // 10:07 rings nothing in Hourly, so no warm-up.
    EXPECT_EQ(warmUpsAt(QTime(10, 6, 57)), 0);
    clock.startStopPressed();
    // Starting the timer makes the next minute ring its first opening bell, so the next second
    // inside the window warms up.
    EXPECT_EQ(warmUpsAt(QTime(10, 6, 58)), 1) << "the timer started meanwhile";
}

} // namespace
