// The meditation timer's interval bell: a stroke at every N-th minute of a
// sitting but its last, on a player whose end the timer never sees, and its
// setting, stored only once the user has set it.

#include "core/ClockSettings.h"
#include "core/MeditationTimer.h"
#include "core/QuietTime.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

class NoDisplay : public TimerDisplay {
public:
    void showRunning(bool) override {}
    void showSittingLeft(int) override {}
    void showWalkingLeft(int) override {}
};

// A meditation run event by event, with every phase, ring and stroke noted.
struct Meditation {
    explicit Meditation(int every) : every(every) {
        timer.setIntervalBell([this] { return this->every; },
                              [this] { events.push_back(QStringLiteral("stroke")); });
    }
    void minute() {
        ++minutes;
        const bool announced = timer.ringsAtNextMinute();
        const auto before = events.size();
        timer.minutePassed();
        events.push_back(QStringLiteral("m%1 %2").arg(minutes).arg(int(timer.phase())));
        // Whatever sounds at a minute was announced for the warm-up.
        EXPECT_EQ(announced, events.size() - before > 1) << minutes;
    }
    void bellEnd() {
        timer.bellEnded();
        events.push_back(QStringLiteral("end %1").arg(int(timer.phase())));
    }
    int every;
    NoDisplay display;
    std::vector<QString> events;
    MeditationTimer timer{display, [this](BellKind, Prelude, BellLength) {
                              events.push_back(QStringLiteral("ring"));
                          }};
    int minutes = 0;
};

// Runs `rounds` rounds of `sit` minutes without a walk, in a loop when
// there is more than one.
std::vector<QString> meditate(Meditation& run, int sit, int rounds) {
    run.timer.setSittingMinutes(sit);
    run.timer.setWalkingMinutes(0);
    run.timer.setLoop(rounds > 1);
    run.timer.startStopPressed();
    std::vector<std::vector<int>> strokes;
    for (int round = 0; round < rounds; ++round) {
        run.minute(); // opening bell 1
        run.bellEnd();
        run.bellEnd(); // the sitting
        const auto start = run.events.size();
        for (int m = 0; m < sit; ++m) {
            run.minute();
        }
        std::vector<int> at;
        int sat = 0;
        for (auto i = start; i < run.events.size(); ++i) {
            if (run.events[i].startsWith('m')) {
                ++sat;
            } else if (run.events[i] == "stroke") {
                at.push_back(sat + 1);
            }
        }
        strokes.push_back(at);
        run.minute(); // the walking chime, the round's end
    }
    if (run.timer.isRunning()) {
        run.timer.startStopPressed();
    }
    std::vector<QString> text;
    for (const auto& at : strokes) {
        QStringList minutes;
        for (const int m : at) {
            minutes << QString::number(m);
        }
        text.push_back(minutes.join(','));
    }
    return text;
}

TEST(IntervalBell, StrokesAtEveryNthMinuteButTheLast) {
    const struct {
        int sit;
        int every;
        int rounds;
        std::vector<QString> strokes; // per round, the sitting's minutes
    } cases[] = {
        {10, 3, 1, {"3,6,9"}},
        {10, 5, 1, {"5"}},          // not at 10, the sitting's end
        {2, 1, 1, {"1"}},           // the desktop case: one stroke, then the end
        {1, 1, 1, {""}},            // the only minute is the last
        {5, 0, 1, {""}},            // off
        {4, 7, 1, {""}},            // longer than the sitting
        {4, 2, 3, {"2", "2", "2"}}, // counted anew in every round of a loop
        {99, 99, 1, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("sit %1 every %2 rounds %3")
                         .arg(c.sit)
                         .arg(c.every)
                         .arg(c.rounds)
                         .toStdString());
        Meditation run(c.every);
        EXPECT_EQ(meditate(run, c.sit, c.rounds), c.strokes);
    }
}

TEST(IntervalBell, LeavesThePhasesAndRingsAsWithout) {
    for (const int every : {1, 2, 3}) {
        SCOPED_TRACE(every);
        Meditation without(0);
        Meditation with(every);
        meditate(without, 6, 2);
        meditate(with, 6, 2);
        std::vector<QString> withoutStrokes;
        for (const QString& e : with.events) {
            if (e != "stroke") {
                withoutStrokes.push_back(e);
            }
        }
        EXPECT_EQ(withoutStrokes, without.events);
        EXPECT_NE(with.events, without.events);
    }
}

TEST(IntervalBell, AChangedIntervalCountsFromTheSittingsStart) {
    Meditation run(0);
    run.timer.setSittingMinutes(6);
    run.timer.setWalkingMinutes(0);
    run.timer.startStopPressed();
    run.minute();
    run.bellEnd();
    run.bellEnd();
    run.minute();
    run.minute();
    run.every = 4; // set in the Preferences two minutes into the sitting
    for (int m = 0; m < 4; ++m) {
        run.minute();
    }
    EXPECT_EQ(std::count(run.events.begin(), run.events.end(), "stroke"), 1);
}

// --- the setting

TEST(IntervalSetting, ReadLeniently) {
    const struct {
        const char* text;
        int minutes;
    } cases[] = {
        {"", 0},    {"0", 0},  {"1", 1},  {"15", 15}, {"99", 99},
        {"100", 0}, {"-5", 0}, {" 5", 0}, {"5x", 0},  {"five", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(quiet::parseIntervalMinutes(QLatin1String(c.text)), c.minutes);
    }
}

QStringList keys(const QList<std::pair<QString, QString>>& values) {
    QStringList names;
    for (const auto& [name, text] : values) {
        names << name + '=' + text;
    }
    return names;
}

TEST(IntervalSetting, WrittenOnlyOnceSetOrStored) {
    const QDateTime now(QDate(2026, 12, 17), QTime(7, 0));
    const auto read = [&now](QMap<QString, QString> stored) {
        return quiet::readBellSettings([&](const QString& key) { return stored.value(key); }, now);
    };
    // A first run's: no key, none written.
    quiet::BellSettings first = read({});
    EXPECT_EQ(first.preferences.intervalMinutes, 0);
    EXPECT_FALSE(keys(quiet::bellSettingsValues(first)).join(' ').contains("IntervalMinutes"));
    // A stored one is written back, also a damaged one (as off).
    EXPECT_TRUE(keys(quiet::bellSettingsValues(read({{"IntervalMinutes", "5"}})))
                    .contains("IntervalMinutes=5"));
    EXPECT_TRUE(keys(quiet::bellSettingsValues(read({{"IntervalMinutes", "x"}})))
                    .contains("IntervalMinutes=0"));

    // Set by the user, then turned off again in the same run: the 0 is
    // written too, or the earlier value would come back at the next start.
    ClockSettings settings;
    quiet::Preferences preferences = settings.bells().preferences;
    preferences.intervalMinutes = 5;
    settings.setPreferences(preferences);
    EXPECT_TRUE(keys(quiet::bellSettingsValues(settings.bells())).contains("IntervalMinutes=5"));
    preferences.intervalMinutes = 0;
    settings.setPreferences(preferences);
    EXPECT_TRUE(keys(quiet::bellSettingsValues(settings.bells())).contains("IntervalMinutes=0"));
    // Other preferences changed alone leave it unwritten.
    ClockSettings other;
    quiet::Preferences louder = other.bells().preferences;
    louder.volume = 40;
    other.setPreferences(louder);
    EXPECT_FALSE(
        keys(quiet::bellSettingsValues(other.bells())).join(' ').contains("IntervalMinutes"));
}

} // namespace
