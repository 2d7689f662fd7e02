// The tick's pure parts (the random draw, the clock label's text, when the
// next tick is due) and the real aligned timer on the wall clock.

#include "core/ClockText.h"
#include "core/RandomDraw.h"
#include "platform/QtCoreOutside.h"

#include "support/TestSupport.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

[[maybe_unused]] auto* const qtEnvironment = addQtTestEnvironment<QCoreApplication>();

// --- the random draw

std::vector<quint32> draws(quint32 range, int count) {
    quint32 seed = 0;
    std::vector<quint32> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(randomDraw(seed, range));
    }
    return result;
}

TEST(RandomDraw, DefaultCountGivesTheKnownSequence) {
    EXPECT_EQ(draws(320, 6), (std::vector<quint32>{0, 10, 275, 64, 87, 214}));
}

TEST(RandomDraw, CountOfOneGivesTheKnownSequence) {
    EXPECT_EQ(draws(960, 6), (std::vector<quint32>{0, 30, 826, 194, 262, 644}));
}

TEST(RandomDraw, SeedStepsWrapAroundThirtyTwoBits) {
    quint32 seed = 0;
    const std::vector<quint32> expected{1u, 134775814u, 3698175007u, 870078620u, 1172187917u};
    for (quint32 value : expected) {
        randomDraw(seed, 320);
        EXPECT_EQ(seed, value);
    }
    // The product's upper half: the largest seed with the largest range
    // still draws below the range.
    seed = 1298181734u; // steps to 0xFFFFFFFF
    EXPECT_EQ(randomDraw(seed, 960), 959u);
    EXPECT_EQ(seed, 0xFFFFFFFFu);
}

TEST(RandomDraw, RangesOfOneAndZeroOnlyDrawZero) {
    for (quint32 range : {1u, 0u}) {
        for (quint32 draw : draws(range, 50)) {
            EXPECT_EQ(draw, 0u) << "range " << range;
        }
    }
}

TEST(RandomDraw, DrawsStayInsideTheirRange) {
    for (quint32 range : {2u, 9u, 320u, 960u}) {
        for (quint32 draw : draws(range, 2000)) {
            ASSERT_LT(draw, range);
        }
    }
}

TEST(RandomRange, CountsAsTypedAndBelowOneAsOne) {
    const struct {
        int count;
        quint32 range;
    } cases[] = {
        {3, 320}, {1, 960}, {99, 9},  {0, 960}, {-7, 960}, {-2147483647 - 1, 960},
        {150, 6}, {480, 2}, {481, 1}, {960, 1}, {961, 0},  {2147483647, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(randomRange(c.count), c.range) << "count " << c.count;
    }
}

// --- when the next tick is due

QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}

TEST(NextTickTime, JustPastTheNextWholeSecond) {
    const struct {
        const char* what;
        QDateTime now;
        QDateTime due;
    } cases[] = {
        {"within a minute", utc(2026, 12, 16, 10, 14, 30, 500), utc(2026, 12, 16, 10, 14, 31, 3)},
        {"minute", utc(2026, 12, 16, 10, 14, 59, 500), utc(2026, 12, 16, 10, 15, 0, 3)},
        {"hour", utc(2026, 12, 16, 10, 59, 59, 999), utc(2026, 12, 16, 11, 0, 0, 3)},
        {"midnight", utc(2026, 12, 16, 23, 59, 59, 0), utc(2026, 12, 17, 0, 0, 0, 3)},
        {"new year", utc(2026, 12, 31, 23, 59, 59, 400), utc(2027, 1, 1, 0, 0, 0, 3)},
        {"leap day", utc(2028, 2, 28, 23, 59, 59, 900), utc(2028, 2, 29, 0, 0, 0, 3)},
        {"on a whole second", utc(2026, 12, 16, 10, 0, 0, 0), utc(2026, 12, 16, 10, 0, 1, 3)},
        {"at the tick itself", utc(2026, 12, 16, 10, 0, 0, 3), utc(2026, 12, 16, 10, 0, 1, 3)},
        {"a timer one ms early", utc(2026, 12, 16, 10, 0, 0, 2), utc(2026, 12, 16, 10, 0, 1, 3)},
        {"late in the second", utc(2026, 12, 16, 10, 0, 0, 999), utc(2026, 12, 16, 10, 0, 1, 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nextTickTime(c.now), c.due) << c.what;
    }
}

// Every moment of the last second of a day is followed by exactly the first
// second of the next day, never a second skipped or the same one again.
TEST(NextTickTime, EveryMillisecondBeforeMidnight) {
    const QDateTime midnight = utc(2026, 12, 17, 0, 0, 0, 0);
    for (int ms = 0; ms < 1000; ++ms) {
        const QDateTime now = midnight.addMSecs(ms - 1000);
        const QDateTime due = nextTickTime(now);
        ASSERT_EQ(due, midnight.addMSecs(3)) << "at " << ms << " ms";
        ASSERT_GT(now.msecsTo(due), 0);
        ASSERT_LE(now.msecsTo(due), 1003);
    }
}

// A clock change of the local time zone moves the face, not the seconds: the
// next tick is still just over the next whole second away.
TEST(NextTickTime, AcrossDaylightSavingChanges) {
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid()) {
        GTEST_SKIP() << "no time zone data";
    }
    const struct {
        const char* what;
        QDateTime now;
        QTime dueTime;
    } cases[] = {
        {"spring forward", QDateTime(QDate(2026, 3, 29), QTime(1, 59, 59, 500), berlin),
         QTime(3, 0, 0, 3)},
        {"fall back", QDateTime(QDate(2026, 10, 25), QTime(2, 59, 59, 500), berlin),
         QTime(3, 0, 0, 3)},
    };
    for (const auto& c : cases) {
        const QDateTime due = nextTickTime(c.now);
        EXPECT_EQ(c.now.msecsTo(due), 503) << c.what;
        EXPECT_EQ(due.time(), c.dueTime) << c.what;
    }
}

// --- the clock label

TEST(TimeFormatWithoutZone, DropsTheZoneAndWhatFramesIt) {
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"HH:mm:ss t", "HH:mm:ss"},
        {"h:mm:ss AP t", "h:mm:ss AP"},
        {"H:mm:ss (t)", "H:mm:ss"},
        {"Bh:mm:ss [t]", "Bh:mm:ss"},
        {"h:mm:ss AP, t", "h:mm:ss AP"},
        {"HH:mm:ss, t", "HH:mm:ss"},
        {"t APh:mm:ss", "APh:mm:ss"},
        {"t HH:mm:ss", "HH:mm:ss"},
        {"'Klock' H.mm:ss (t)", "'Klock' H.mm:ss"},
        {"H 'h' mm 'min' ss 's' t", "H 'h' mm 'min' ss 's'"},
        // Quoted text keeps its letters, an escaped quote included.
        {"HH 'to''t' mm t", "HH 'to''t' mm"},
        {"HH:mm:ss", "HH:mm:ss"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timeFormatWithoutZone(QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.format;
    }
}

// Whatever locale the user has, the label's time shows no zone and keeps
// its seconds.
TEST(TimeFormatWithoutZone, EveryLocaleLosesItsZone) {
    const QDateTime moment(QDate(2026, 12, 16), QTime(13, 5, 9), QTimeZone::utc());
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString format = timeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
        const QString text = locale.toString(moment.time(), format);
        SCOPED_TRACE(locale.name().toStdString() + " \"" + format.toStdString() + "\" \"" +
                     text.toStdString() + "\"");
        ASSERT_FALSE(text.contains(QLatin1String("UTC")));
        ASSERT_FALSE(text.contains(QLatin1String("GMT")));
        ASSERT_FALSE(text.contains(QLatin1String("()")));
        ASSERT_FALSE(text.contains(QLatin1String("[]")));
        ASSERT_FALSE(text.isEmpty());
        ASSERT_FALSE(text.front().isSpace() || text.back().isSpace());
        ASSERT_NE(text.back(), QLatin1Char(','));
        ASSERT_TRUE(format.contains(QLatin1Char('s')));
    }
}

class ClockTextTest : public ::testing::Test {
protected:
    ~ClockTextTest() override { QLocale::setDefault(m_saved); }
    static QDateTime at(int day, int h, int mi, int s, int ms = 0) {
        return utc(2026, 12, day, h, mi, s, ms);
    }
    ClockText text;

private:
    QLocale m_saved;
};

TEST_F(ClockTextTest, ShortDateBlankLongTime) {
    const struct {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"C", "16 Dec 2026 10:00:05"},
        {"en_US", "12/16/26 10:00:05 AM"},
        {"de_DE", "16.12.26 10:00:05"},
        {"en_GB", "16/12/2026 10:00:05"},
    };
    for (const auto& c : cases) {
        // One formatter for all: a change of the user's locale is followed.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(text(at(16, 10, 0, 5)), QString::fromUtf8(c.expected)) << c.locale;
    }
}

TEST_F(ClockTextTest, MidnightToTheSecondShowsTheDateAlone) {
    QLocale::setDefault(QLocale::c());
    const struct {
        QDateTime now;
        const char* expected;
    } cases[] = {
        {at(16, 23, 59, 59, 999), "16 Dec 2026 23:59:59"},
        {at(17, 0, 0, 0), "17 Dec 2026"},
        {at(17, 0, 0, 0, 999), "17 Dec 2026"},
        {at(17, 0, 0, 1), "17 Dec 2026 00:00:01"},
        {at(17, 0, 1, 0), "17 Dec 2026 00:01:00"},
        {at(17, 12, 0, 0), "17 Dec 2026 12:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text(c.now), QString::fromUtf8(c.expected)) << c.expected;
    }
}

// --- the real timer on the wall clock

// Records each tick: the wall-clock second it decoded and how far into that
// second it ran.
struct TickLog {
    struct Tick {
        qint64 second;
        qint64 intoSecondMs;
        qint64 atMs;
    };
    std::vector<Tick> ticks;
    void record(const WallClock& clock) {
        const qint64 ms = clock.now().toMSecsSinceEpoch();
        ticks.push_back({ms / 1000, ms % 1000, ms});
    }
};

void runEventLoopFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

::testing::AssertionResult eachSecondOnce(const std::vector<TickLog::Tick>& ticks, size_t from,
                                          size_t to) {
    for (size_t i = from + 1; i < to; ++i) {
        if (ticks[i].second != ticks[i - 1].second + 1) {
            return ::testing::AssertionFailure()
                   << "tick " << i << " decoded second " << ticks[i].second << " after "
                   << ticks[i - 1].second;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(AlignedSecondTimer, SeesEveryWallClockSecondExactlyOnce) {
    QtWallClock clock;
    AlignedSecondTimer timer(clock);
    TickLog log;
    timer.start([&] { log.record(clock); });
    runEventLoopFor(20500);

    ASSERT_GE(log.ticks.size(), 20u);
    EXPECT_TRUE(eachSecondOnce(log.ticks, 0, log.ticks.size()));
    // A tick runs a few milliseconds after its second begins, so that a
    // bell starts on the minute; a drifting interval timer would wander
    // through the whole second.
    std::vector<qint64> late;
    for (const auto& tick : log.ticks) {
        late.push_back(tick.intoSecondMs);
    }
    std::nth_element(late.begin(), late.begin() + late.size() / 2, late.end());
    EXPECT_LT(late[late.size() / 2], 25) << "median ms into the second";
}

// A tick that holds the thread (a slow handler) is followed by
// one tick at once; the seconds it held are not made up, none comes twice.
TEST(AlignedSecondTimer, HeldTickIsFollowedByOneTickAtOnce) {
    QtWallClock clock;
    AlignedSecondTimer timer(clock);
    TickLog log;
    qint64 holdEndMs = 0;
    timer.start([&] {
        log.record(clock);
        if (log.ticks.size() == 2) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2500));
            holdEndMs = clock.now().toMSecsSinceEpoch();
        }
    });
    runEventLoopFor(6500);

    ASSERT_GE(log.ticks.size(), 5u);
    EXPECT_TRUE(eachSecondOnce(log.ticks, 0, 2));
    const auto& afterHold = log.ticks[2];
    EXPECT_LT(afterHold.atMs - holdEndMs, 100) << "the tick after the hold waited";
    EXPECT_GE(afterHold.second - log.ticks[1].second, 2) << "the held seconds were made up";
    EXPECT_TRUE(eachSecondOnce(log.ticks, 2, log.ticks.size()));
}

// While a tick waits in a modal loop (an error box), the ticks go on.
TEST(AlignedSecondTimer, TicksGoOnInsideAModalLoop) {
    QtWallClock clock;
    AlignedSecondTimer timer(clock);
    TickLog log;
    int depth = 0;
    int ticksInside = 0;
    timer.start([&] {
        log.record(clock);
        if (depth > 0) {
            ++ticksInside;
        } else if (log.ticks.size() == 2) {
            ++depth;
            runEventLoopFor(3200);
            --depth;
        }
    });
    runEventLoopFor(6500);

    EXPECT_GE(ticksInside, 3);
    ASSERT_GE(log.ticks.size(), 6u);
    EXPECT_TRUE(eachSecondOnce(log.ticks, 0, log.ticks.size()));
}

class SettableClock : public WallClock {
public:
    QDateTime now() const override { return time; }
    QDateTime time;
};

// The timer may fire before the second it was armed for has begun on the
// wall clock; that second must not be ticked twice.
TEST(AlignedSecondTimer, TimerFiringInTheSameSecondDoesNotTickAgain) {
    SettableClock clock;
    clock.time = utc(2026, 12, 16, 10, 0, 0, 500);
    AlignedSecondTimer timer(clock);
    TickLog log;
    timer.start([&] { log.record(clock); });

    // Due after 503 ms; the clock stands still, so every later firing
    // finds the same second.
    runEventLoopFor(1300);
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_EQ(log.ticks[0].second, clock.time.toMSecsSinceEpoch() / 1000);

    clock.time = utc(2026, 12, 16, 10, 0, 1, 10);
    runEventLoopFor(600);
    ASSERT_EQ(log.ticks.size(), 2u);
    EXPECT_EQ(log.ticks[1].second, log.ticks[0].second + 1);
}

// The tick owed after a hold of the clock: after what was queued before it,
// once, and the regular tick of its second is left out.
TEST(AlignedSecondTimer, ATickOutOfTurnRunsAfterTheQueuedEventsOnce) {
    SettableClock clock;
    clock.time = utc(2026, 12, 16, 10, 0, 0, 500);
    AlignedSecondTimer timer(clock);
    std::vector<QString> log;
    timer.start([&] {
        log.push_back(QStringLiteral("tick %1").arg(clock.time.toMSecsSinceEpoch() / 1000 % 60));
    });
    QObject context;
    QMetaObject::invokeMethod(
        &context, [&] { log.push_back(QStringLiteral("queued")); }, Qt::QueuedConnection);
    timer.tickOutOfTurn();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log, (std::vector<QString>{"queued", "tick 0"}));

    // The regular tick, due 503 ms after the start, finds the same second.
    clock.time = utc(2026, 12, 16, 10, 0, 0, 900);
    runEventLoopFor(700);
    clock.time = utc(2026, 12, 16, 10, 0, 1, 10);
    runEventLoopFor(600);
    EXPECT_EQ(log, (std::vector<QString>{"queued", "tick 0", "tick 1"}));
}

} // namespace
