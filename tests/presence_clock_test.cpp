// The user's presence in the clock's decision: which scheduled bells a
// condition keeps quiet, what always rings, what comes before it, and when
// the sources are asked.

#include "core/BellClock.h"
#include "core/PresenceWatch.h"
#include "core/ProductIdentity.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Drives a BellClock one second at a time, through on(), and records everything it does. A fake
// player log records each sound started, a presence display records the tips shown and the
// conditions reported, and a notice holder records the visual bells. Presence comes from a
// PresenceWatch whose sources factory is wrapped to count how often it runs. The count shows
// whether anything was built before a bell came near. HeldClock gives the test one source whose
// value it sets. LateSource keeps the answer callback, so the test decides whether an ask is
// answered before the bell's second.
const QDate kDay(2026, 12, 16); // a Wednesday

// UTC keeps each second independent of the machine's time zone, so the weekday and minute the
// clock sees are always those written in the test.
QDateTime on(const QTime& time) {
    return QDateTime(kDay, time, QTimeZone::utc());
}

// Notes every sound the clock starts; its plays end at once.
class SoundLog : public BellPlayers {
public:
    bool ring(const Ring& ring) override {
        log.push_back(QStringLiteral("ring ") + ring.bellFile);
        return false;
    }
    void ringBell(const Ring&) override {}
    bool playChime(const QString& file, qint32) override {
        log.push_back(QStringLiteral("chime ") + file);
        return false;
    }
    void openStrikes(const QString&) override {}
    void strike(const QString& file) override { log.push_back(QStringLiteral("strike ") + file); }
    void openBell(BellKind, const QString&) override {}
    void stop() override {}
    void release() override {}
    // Each entry is the kind followed by the file, for example "ring bell.wav". The tests compare
    // these strings literally.
    std::vector<QString> log;
};

class NoSound : public SoundSystem {
public:
    std::unique_ptr<SoundDevice> createDevice(const QString&) override { return nullptr; }
    void setVolume(int) override {}
};

class NoTimerDisplay : public TimerDisplay {
public:
    void showRunning(bool) override {}
    void showSittingLeft(int) override {}
    void showWalkingLeft(int) override {}
};

class AlwaysActive : public ActiveApplication {
public:
    void setChangeHandler(std::function<void(bool)>) override {}
};

class PresenceLog : public PresenceDisplay {
public:
    void showPresenceQuiet(std::optional<PresenceCondition> condition) override {
        shown.push_back(condition);
    }
    void bellKeptQuiet(PresenceCondition condition) override { keptQuiet.push_back(condition); }
    std::vector<std::optional<PresenceCondition>> shown;
    std::vector<PresenceCondition> keptQuiet;
};

// Answers when the test says so, or never; counts the asks.
class LateSource : public PresenceSource {
public:
    void ask(Answer answer) override {
        ++asks;
        pending = std::move(answer);
    }
    void answer(const Presence& presence) { pending(presence); }
    Answer pending;
    int asks = 0;
};

// A clock whose presence comes from `sources`, made at the watch's first
// refresh.
struct PresenceClock {
    // Each call of the factory bumps made before building the sources. The tests use `made == 0`
    // to prove that no source was built. The clock is wired to the watch and display only in the
    // body, after every member below exists.
    explicit PresenceClock(std::function<PresenceWatch::Sources()> sources)
        : watch([this, sources] {
              ++made;
              return sources();
          }) {
        clock.setPresence(&watch, &display);
    }

    // Copies the stored preferences, replaces only the presence choices and stores them back. It
    // then tells the clock, which is what clears or restores the tip in the tip test.
    void choose(const PresenceChoices& choices) {
        quiet::Preferences preferences = clock.settings().bells().preferences;
        preferences.presence = choices;
        clock.settings().setPreferences(preferences);
        clock.presenceChoicesChanged();
    }
    // The warm-up's seconds, then the bell's second: what it started.
    std::vector<QString> bellAt(const QTime& minute) {
        // With a warm-up of N seconds, this feeds minute−N through minute−1. Those are the seconds
        // in which the clock may ask presence ahead of the bell.
        for (int s = BellClock::kWarmUpSeconds; s > 0; --s) {
            clock.secondPassed(on(minute.addSecs(-s)));
        }
        // Cleared after the warm-up, so the result holds only what the bell's own second started.
        players.log.clear();
        clock.secondPassed(on(minute));
        return players.log;
    }
    // Random: the minutes until the next draw rings, at second 0 only (the
    // presence is not asked); then that minute, as bellAt.
    std::vector<QString> randomBell() {
        // Each pass feeds second 0 of one minute from 09:00 and then checks the draw. When the
        // draw says the next minute rings, `minute` already holds that next minute, and bellAt
        // plays its warm-up and bell.
        QTime minute(9, 0);
        while (!clock.randomBell().ringsAtNextMinute()) {
            clock.secondPassed(on(minute));
            minute = minute.addSecs(60);
        }
        return bellAt(minute);
    }

    SoundLog players;
    NoSound sound;
    NoTimerDisplay timerDisplay;
    AlwaysActive active;
    PresenceLog display;
    int made = 0;
    // Members are built in declaration order: made before the watch, and the clock last. The clock
    // takes the fakes declared above it, so they must exist first.
    PresenceWatch watch;
    BellClock clock{players, sound, timerDisplay, active};
};

// One held source, which the test sets.
struct HeldClock : PresenceClock {
    // The factory runs only at the watch's first refresh. By then the delegating constructor has
    // stored initial, so the held source starts from the test's presence.
    HeldClock()
        : PresenceClock([this] {
              auto source = std::make_unique<HeldPresence>();
              held = source.get();
              source->set(initial);
              PresenceWatch::Sources sources;
              sources.push_back(std::move(source));
              return sources;
          }) {}
    // initial is assigned after the delegated constructor returns. This is enough only because the
    // factory that reads it runs later.
    explicit HeldClock(const Presence& presence) : HeldClock() { initial = presence; }
    Presence initial;
    // Stays null until the watch first refreshes. The timer test asserts it is set before using
    // it.
    HeldPresence* held = nullptr;
};

// Starts from a default Presence, in which nothing holds, and lets the lambda set only the fields
// a case needs.
Presence with(std::function<void(Presence&)> set) {
    Presence presence;
    set(presence);
    return presence;
}

// The cases show the order of the choices. The first field is do not disturb, the second a call
// and the fourth locked. The last is the away limit in minutes: with 20, 1200 idle seconds keep
// quiet and 1199 ring, while 0 lets no idle time count.
const PresenceChoices kAllChosen{true, true, true, true, 20};

// Each case runs against a twin with no presence. The twin must ring, so the minute is a real
// bell. When several conditions hold, only one is reported: do not disturb before a call, and a
// call before locked. Random's elapsed count and target must match the twin's, so a kept-quiet
// draw moves on as a rung one does.
TEST(PresenceClockTest, EachConditionAloneAndTogetherAgainstEachMode) {
    PresenceChoices noneChosen{false, false, false, false, 0};
    // An empty optional is the expectation that the bell rings and nothing is reported.
    const std::optional<PresenceCondition> rings;
    const struct {
        const char* name;
        Presence presence;
        PresenceChoices choices;
        std::optional<PresenceCondition> quietFor;
    } cases[] = {
        {"nothing holds", {}, kAllChosen, rings},
        {"do not disturb", with([](Presence& p) { p.doNotDisturb = true; }), kAllChosen,
         PresenceCondition::DoNotDisturb},
        {"a call", with([](Presence& p) { p.call = true; }), kAllChosen, PresenceCondition::Call},
        {"full screen", with([](Presence& p) { p.fullScreen = true; }), kAllChosen,
         PresenceCondition::FullScreen},
        {"locked", with([](Presence& p) { p.locked = true; }), kAllChosen,
         PresenceCondition::Locked},
        {"away 20 minutes", with([](Presence& p) { p.idleSeconds = 20 * 60; }), kAllChosen,
         PresenceCondition::Away},
        {"away a second short", with([](Presence& p) { p.idleSeconds = 20 * 60 - 1; }), kAllChosen,
         rings},
        {"away, never a reason",
         with([](Presence& p) { p.idleSeconds = 99999; }),
         {true, true, true, true, 0},
         rings},
        {"all together: the first reason", with([](Presence& p) {
             p.doNotDisturb = p.call = p.fullScreen = p.locked = true;
             p.idleSeconds = 99999;
         }),
         kAllChosen, PresenceCondition::DoNotDisturb},
        {"a call on a locked screen", with([](Presence& p) { p.call = p.locked = true; }),
         kAllChosen, PresenceCondition::Call},
        {"a call, its box unticked",
         with([](Presence& p) { p.call = true; }),
         {true, false, true, true, 20},
         rings},
        {"all, no box ticked", with([](Presence& p) {
             p.doNotDisturb = p.call = p.fullScreen = p.locked = true;
             p.idleSeconds = 99999;
         }),
         noneChosen, rings},
    };
    const struct {
        Mode mode;
        QTime minute; // none: the drawn minute
    } modes[] = {
        {Mode::Hourly, QTime(10, 0)},
        {Mode::Quarters, QTime(10, 15)},
        {Mode::Westminster, QTime(10, 30)},
        {Mode::Random, QTime()},
    };
    // The minutes 10:00, 10:15 and 10:30 are bells of Hourly, Quarters and Westminster. Random's
    // invalid time sends it to randomBell.
    for (const auto& c : cases) {
        for (const auto& m : modes) {
            SCOPED_TRACE(QStringLiteral("%1, mode %2")
                             .arg(QLatin1String(c.name))
                             .arg(modes::toIndex(m.mode))
                             .toStdString());
            HeldClock run(c.presence);
            run.choose(c.choices);
            run.clock.applyMode(m.mode, true);
            // The same clock without a presence, for Random's count.
            HeldClock twin;
            // Detaching the presence leaves the twin's bells decided without any condition, which
            // is the baseline each case is compared with.
            twin.clock.setPresence(nullptr, nullptr);
            twin.clock.applyMode(m.mode, true);
            // Run and twin receive the same sequence of seconds, so any difference in Random's
            // counters comes from the presence alone.
            const auto sounds = m.minute.isValid() ? run.bellAt(m.minute) : run.randomBell();
            const auto twinSounds = m.minute.isValid() ? twin.bellAt(m.minute) : twin.randomBell();
            ASSERT_FALSE(twinSounds.empty());
            EXPECT_EQ(sounds.empty(), c.quietFor.has_value());
            EXPECT_EQ(run.display.keptQuiet,
                      c.quietFor ? std::vector{*c.quietFor} : std::vector<PresenceCondition>{});
            EXPECT_EQ(run.clock.randomBell().elapsed(), twin.clock.randomBell().elapsed())
                << "Random counts on as if it had rung";
            EXPECT_EQ(run.clock.randomBell().target(), twin.clock.randomBell().target());
        }
    }
}

// Every condition holds and every box is ticked. Each press must still start its sound first, and
// keptQuiet stays at the one 09:45 entry. So the timer, Test, Play and Try are neither kept quiet
// nor reported.
TEST(PresenceClockTest, TheTimerTestPlayAndTryRingThroughEveryCondition) {
    const Presence everything = with([](Presence& p) {
        p.doNotDisturb = p.call = p.fullScreen = p.locked = true;
        p.idleSeconds = 99999;
    });
    const struct {
        const char* name;
        std::function<void(PresenceClock&)> press;
        const char* first;
    } cases[] = {
        {"the timer's opening bell",
         [](PresenceClock& run) {
             run.clock.startStopPressed();
             run.bellAt(QTime(10, 0));
         },
         "ring bell.wav"},
        {"Test", [](PresenceClock& run) { run.clock.testPressed(); }, "chime clock.wav"},
        {"Play",
         [](PresenceClock& run) {
             run.clock.previewPressed(BellKind::Quarter, PreviewButton::Play);
         },
         "ring sbell.wav"},
        {"Try", [](PresenceClock& run) { run.clock.tryPressed(); }, "ring bell.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeldClock run(everything);
        run.choose(kAllChosen);
        run.clock.applyMode(Mode::Westminster, true);
        // The condition is known to hold: the chime before was kept quiet.
        EXPECT_TRUE(run.bellAt(QTime(9, 45)).empty());
        // Cleared so that front() is the first sound the press itself started.
        run.players.log.clear();
        // At 09:45:00 the timer's start would ring at once; at 10:00 the
        // hour's chime would be quiet and the timer's bell rings instead.
        c.press(run);
        ASSERT_FALSE(run.players.log.empty());
        EXPECT_EQ(run.players.log.front(), QLatin1String(c.first));
        EXPECT_EQ(run.display.keptQuiet.size(), 1u) << "only the 09:45 chime";
    }
}

// Each setup makes the 10:00 bell unable to ring for a reason of its own. The verdict names that
// reason in its hours field and leaves presence empty. made stays 0, so no source was ever built.
TEST(PresenceClockTest, ThePauseAndTheQuietHoursComeFirstAndAskNothing) {
    const struct {
        const char* name;
        std::function<void(BellClock&)> setup;
        quiet::Verdict verdict;
    } cases[] = {
        {"paused",
         [](BellClock& clock) { clock.pause(quiet::PauseLength::OneHour, on(QTime(9, 30))); },
         quiet::Verdict::Paused},
        {"outside the hours",
         [](BellClock& clock) {
             quiet::Preferences preferences = clock.settings().bells().preferences;
             preferences.quiet.limited = true;
             // 10:00 falls before the 11:00 start of the allowed hours, so the bell is outside
             // them.
             preferences.quiet.ringFrom = QTime(11, 0);
             preferences.quiet.ringTo = QTime(22, 0);
             clock.settings().setPreferences(preferences);
         },
         quiet::Verdict::OutsideHours},
        {"a quiet day",
         [](BellClock& clock) {
             quiet::Preferences preferences = clock.settings().bells().preferences;
             // Index 2 is the weekday of kDay, so today's bells are off.
             preferences.quiet.ringDays[2] = false; // Wednesday
             clock.settings().setPreferences(preferences);
         },
         quiet::Verdict::QuietDay},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeldClock run(with([](Presence& p) { p.call = true; }));
        run.clock.applyMode(Mode::Hourly, true);
        c.setup(run.clock);
        EXPECT_TRUE(run.bellAt(QTime(10, 0)).empty());
        EXPECT_EQ(run.clock.scheduledBellVerdict(on(QTime(10, 0))).hours, c.verdict);
        EXPECT_FALSE(run.clock.scheduledBellVerdict(on(QTime(10, 0))).presence);
        EXPECT_TRUE(run.display.keptQuiet.empty()) << "quiet for its own reason";
        EXPECT_EQ(run.made, 0) << "a bell that cannot ring asks nothing";
    }
}

// Both sources are asked at each bell. The 10:00 bell rings with no answer. At 11:00 one source
// answers between the warm-up and the bell's second. At 12:00 the bell asks again and gets no
// answer, so it rings, although the tip keeps the last answer.
TEST(PresenceClockTest, AnAskNotAnsweredByTheBellsSecondRings) {
    LateSource* silent = nullptr;
    LateSource* late = nullptr;
    PresenceClock run([&] {
        PresenceWatch::Sources sources;
        auto one = std::make_unique<LateSource>();
        auto two = std::make_unique<LateSource>();
        silent = one.get();
        late = two.get();
        sources.push_back(std::move(one));
        sources.push_back(std::move(two));
        return sources;
    });
    run.clock.applyMode(Mode::Hourly, true);
    // Neither answers: the bell rings and nothing is said.
    EXPECT_FALSE(run.bellAt(QTime(10, 0)).empty());
    EXPECT_TRUE(run.display.keptQuiet.empty());

    // One answers a call in time, the other never: the answer counts.
    for (int s = BellClock::kWarmUpSeconds; s > 0; --s) {
        run.clock.secondPassed(on(QTime(11, 0).addSecs(-s)));
    }
    late->answer(with([](Presence& p) { p.call = true; }));
    run.players.log.clear();
    run.clock.secondPassed(on(QTime(11, 0)));
    EXPECT_TRUE(run.players.log.empty());
    EXPECT_EQ(run.display.keptQuiet, std::vector{PresenceCondition::Call});

    // Its old answer does not carry over to the next bell, which it leaves
    // unanswered; the tip still shows the call, as last answered.
    EXPECT_FALSE(run.bellAt(QTime(12, 0)).empty());
    EXPECT_EQ(run.display.keptQuiet.size(), 1u);
    EXPECT_EQ(run.display.shown.back(), PresenceCondition::Call);
    // Three bells (10:00, 11:00 and 12:00) with one ask each. The source that never answers is
    // still asked every time.
    EXPECT_EQ(silent->asks, 3);
}

TEST(PresenceClockTest, AskedOnceAheadOfEachScheduledBellAndNeverWhileIdle) {
    LateSource* source = nullptr;
    PresenceClock run([&] {
        auto made = std::make_unique<LateSource>();
        source = made.get();
        PresenceWatch::Sources sources;
        sources.push_back(std::move(made));
        return sources;
    });
    run.clock.applyMode(Mode::Hourly, true);
    // 3300 seconds from 10:01:00 end at 10:55:59, and no hourly bell falls within that span's
    // warm-up.
    for (int second = 0; second < 55 * 60; ++second) {
        run.clock.secondPassed(on(QTime(10, 1).addSecs(second)));
    }
    EXPECT_EQ(run.made, 0) << "no bell near: nothing made";
    // 600 seconds from 10:56:00 to 11:05:59 cross the 11:00 warm-up. The source is built once and
    // asked once, not once per warm-up second.
    for (int second = 0; second < 10 * 60; ++second) {
        run.clock.secondPassed(on(QTime(10, 56).addSecs(second)));
    }
    EXPECT_EQ(run.made, 1);
    EXPECT_EQ(source->asks, 1) << "once, within the warm-up before 11:00";

    // A running meditation's bells always ring: nothing is asked for them.
    run.clock.startStopPressed();
    // The meditation bell at 11:07 has its own warm-up fed, yet the ask count stays at one.
    run.bellAt(QTime(11, 7));
    EXPECT_EQ(source->asks, 1);
}

// The tip gets one entry per change: Locked after the first ask, and none when the Locked box is
// unticked. Locked returns when the box is ticked again, from the last answer and without a new
// ask. It goes back to none after the 11:00 ask, once the source holds nothing.
TEST(PresenceClockTest, TheTipFollowsTheLatestAnswerAndTheChoices) {
    HeldClock run(with([](Presence& p) { p.locked = true; }));
    run.clock.applyMode(Mode::Hourly, true);
    EXPECT_TRUE(run.display.shown.empty()) << "nothing known before the first ask";
    run.bellAt(QTime(10, 0));
    EXPECT_EQ(run.display.shown,
              (std::vector<std::optional<PresenceCondition>>{PresenceCondition::Locked}));
    // Unticking the box clears the tip; ticking it again brings it back.
    run.choose({true, true, true, false, 0});
    run.choose(kAllChosen);
    run.held->set({});
    run.bellAt(QTime(11, 0));
    const std::optional<PresenceCondition> none;
    EXPECT_EQ(run.display.shown,
              (std::vector<std::optional<PresenceCondition>>{PresenceCondition::Locked, none,
                                                             PresenceCondition::Locked, none}));
}

// The visual bell: which bells show a notice, with the option on or off and
// with Do Not Disturb on or off (not chosen as a reason to stay quiet, so
// that the scheduled bell still rings), and what the notice says.
TEST(VisualBellClockTest, EachBellWithTheOptionAndDoNotDisturb) {
    const QTime ten(10, 0);
    const struct {
        const char* name;
        std::function<void(HeldClock&)> rings;
        const char* body; // none: never shows
    } bells[] = {
        {"the hour's bell", [&](HeldClock& c) { c.bellAt(ten); }, "Bell at 10:00"},
        {"Test",
         [&](HeldClock& c) {
             // Test is pressed at 10:00:30, and the expected body names 10:00, the minute of the
             // last second the clock was given.
             c.clock.secondPassed(on(ten.addSecs(30)));
             c.clock.testPressed();
         },
         "Bell at 10:00"},
        {"the timer's first bell",
         [&](HeldClock& c) {
             c.clock.startStopPressed();
             c.bellAt(ten);
         },
         "Meditation: sitting"},
        {"Play", [](HeldClock& c) { c.clock.previewPressed(BellKind::Main, PreviewButton::Play); },
         nullptr},
        {"Try", [](HeldClock& c) { c.clock.tryPressed(); }, nullptr},
    };
    for (const auto& bell : bells) {
        for (const bool optionOn : {false, true}) {
            for (const bool dnd : {false, true}) {
                SCOPED_TRACE(testing::Message() << bell.name << (optionOn ? ", option on" : "")
                                                << (dnd ? ", do not disturb" : ""));
                HeldClock c(with([dnd](Presence& p) { p.doNotDisturb = dnd; }));
                HeldNotices notices;
                c.clock.setNotifier(&notices);
                c.clock.applyMode(Mode::Hourly, false);
                // Do not disturb is unticked, so the scheduled bell rings even while the source
                // reports it. Only the visual notice then depends on it.
                c.choose({false, true, true, true, 0});
                quiet::Preferences preferences = c.clock.settings().bells().preferences;
                preferences.visualBell = optionOn;
                c.clock.settings().setPreferences(preferences);
                // What the desktop tells is known before the bell, as it is
                // once any bell has come near.
                c.watch.refresh();
                bell.rings(c);
                ASSERT_FALSE(c.players.log.empty()) << "the bell rang";
                // A notice is expected only for a bell with a body, with the option on and do not
                // disturb off. Play and Try never show one.
                if (bell.body && optionOn && !dnd) {
                    ASSERT_EQ(notices.shown.size(), 1U);
                    EXPECT_EQ(notices.shown[0].summary, QLatin1String(product::kDisplayName));
                    EXPECT_EQ(notices.shown[0].body, QLatin1String(bell.body));
                } else {
                    EXPECT_TRUE(notices.shown.isEmpty());
                }
            }
        }
    }
}

// The timer's bells come in groups; each group shows one notice, saying
// what it opens, and a notice waits for Do Not Disturb as the desktop last
// told it, asked afresh ahead of each of the timer's minutes.
TEST(VisualBellClockTest, TimerShowsOneNoticePerGroupAndHeedsDoNotDisturbAsItChanges) {
    // Sitting and walking are one minute each, so the timer's bells fall on consecutive minutes
    // from 09:01. The source's do not disturb is set only for the 09:03 bell and cleared before
    // 09:04. The joined bodies check both the number of notices and their order.
    HeldClock c;
    HeldNotices notices;
    c.clock.setNotifier(&notices);
    c.clock.applyMode(Mode::Hourly, false);
    quiet::Preferences preferences = c.clock.settings().bells().preferences;
    preferences.visualBell = true;
    c.clock.settings().setPreferences(preferences);
    c.clock.settingChanged(Setting::SittingMinutes, QStringLiteral("1"));
    c.clock.settingChanged(Setting::WalkingMinutes, QStringLiteral("1"));
    c.clock.startStopPressed();
    c.bellAt(QTime(9, 1));
    // The opening bells without a prelude follow at the ends of the first.
    c.clock.bellEnded();
    c.clock.bellEnded();
    c.clock.bellEnded();
    c.bellAt(QTime(9, 2));
    // The held source exists only once the watch has refreshed, which the timer's earlier bells
    // must have caused.
    ASSERT_NE(c.held, nullptr) << "the desktop is asked ahead of the timer's bells";
    c.held->set(with([](Presence& p) { p.doNotDisturb = true; }));
    c.bellAt(QTime(9, 3));
    c.held->set({});
    c.clock.bellEnded();
    c.clock.bellEnded();
    c.bellAt(QTime(9, 4));
    QStringList bodies;
    for (const BellNotice& notice : notices.shown) {
        bodies << notice.body;
    }
    // Four timer minutes are rung but three bodies are expected, so the 09:03 minute, rung while
    // do not disturb held, adds none.
    EXPECT_EQ(bodies.join(QLatin1String(", ")),
              QLatin1String("Meditation: sitting, Meditation: stretching, Meditation: end"));
}

} // namespace
