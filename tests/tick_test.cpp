// The tick's pure parts (the random draw, the clock label's text, when the
// next tick is due) and the aligned timer, in virtual time and on Qt's timer.

#include "core/ClockText.h"
#include "core/RandomDraw.h"
#include "platform/QtCoreOutside.h"

#include "support/TestSupport.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>

#include <gtest/gtest.h>
#include <memory>
#include <optional>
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

// --- the aligned timer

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
        const qint64 ms = clock.msecsSinceEpoch();
        ticks.push_back({ms / 1000, ms % 1000, ms});
    }
};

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

// Virtual time for the aligned timer: time passes only in run(), the
// wake-up fires when due (or `lateMs` after, early when negative) and at once
// when a handler held the thread past it. The wall clock follows that time,
// unless a test sets it to stand still.
class VirtualTime : public WallClock, public WakeUp {
public:
    explicit VirtualTime(const QDateTime& start) : m_ms(start.toMSecsSinceEpoch()) {}

    QDateTime now() const override {
        return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch(), QTimeZone::utc());
    }
    qint64 msecsSinceEpoch() const override { return m_standing ? *m_standing : m_ms; }
    void setHandler(std::function<void()> handler) override { m_handler = std::move(handler); }
    void start(qint64 ms) override { m_due = m_ms + ms; }

    // Lets `ms` pass; a handler may run it again inside (a modal loop).
    void run(qint64 ms) {
        const qint64 end = m_ms + ms;
        while (m_due && *m_due + lateMs <= end) {
            m_ms = std::max(m_ms, *m_due + lateMs);
            m_due.reset();
            if (m_handler) {
                m_handler();
            }
        }
        m_ms = std::max(m_ms, end);
    }
    // The thread is held: time passes and nothing fires.
    void hold(qint64 ms) { m_ms += ms; }
    void standStillAt(const QDateTime& time) { m_standing = time.toMSecsSinceEpoch(); }

    qint64 lateMs = 0;

private:
    qint64 m_ms;
    std::optional<qint64> m_standing;
    std::optional<qint64> m_due;
    std::function<void()> m_handler;
};

// However late or slightly early the wake-ups come, every tick decodes the
// next second, and each lands as far into its second as that lateness: the
// delays do not add up, as a plain interval's would.
TEST(AlignedSecondTimer, SeesEveryWallClockSecondExactlyOnce) {
    for (const qint64 late : {0, -2, 1, 5, 40, 700}) {
        SCOPED_TRACE(late);
        VirtualTime time(utc(2026, 12, 16, 10, 0, 0, 500));
        time.lateMs = late;
        AlignedSecondTimer timer(time, time);
        TickLog log;
        timer.start([&] { log.record(time); });
        time.run(20500);

        ASSERT_GE(log.ticks.size(), 20u);
        EXPECT_TRUE(eachSecondOnce(log.ticks, 0, log.ticks.size()));
        for (const auto& tick : log.ticks) {
            ASSERT_EQ(tick.intoSecondMs, 3 + late) << "tick at " << tick.atMs;
        }
    }
}

// A tick that holds the thread (a slow handler) is followed by
// one tick at once; the seconds it held are not made up, none comes twice.
TEST(AlignedSecondTimer, HeldTickIsFollowedByOneTickAtOnce) {
    VirtualTime time(utc(2026, 12, 16, 10, 0, 0, 500));
    AlignedSecondTimer timer(time, time);
    TickLog log;
    qint64 holdEndMs = 0;
    timer.start([&] {
        log.record(time);
        if (log.ticks.size() == 2) {
            time.hold(2500);
            holdEndMs = time.msecsSinceEpoch();
        }
    });
    time.run(6500);

    ASSERT_GE(log.ticks.size(), 5u);
    EXPECT_TRUE(eachSecondOnce(log.ticks, 0, 2));
    const auto& afterHold = log.ticks[2];
    EXPECT_EQ(afterHold.atMs, holdEndMs) << "the tick after the hold waited";
    EXPECT_GE(afterHold.second - log.ticks[1].second, 2) << "the held seconds were made up";
    EXPECT_TRUE(eachSecondOnce(log.ticks, 2, log.ticks.size()));
    EXPECT_EQ(log.ticks[3].intoSecondMs, 3) << "back on the second after the hold";
}

// While a tick waits in a modal loop (an error box), the ticks go on.
TEST(AlignedSecondTimer, TicksGoOnInsideAModalLoop) {
    VirtualTime time(utc(2026, 12, 16, 10, 0, 0, 500));
    AlignedSecondTimer timer(time, time);
    TickLog log;
    int depth = 0;
    int ticksInside = 0;
    timer.start([&] {
        log.record(time);
        if (depth > 0) {
            ++ticksInside;
        } else if (log.ticks.size() == 2) {
            ++depth;
            time.run(3200);
            --depth;
        }
    });
    time.run(6500);

    EXPECT_GE(ticksInside, 3);
    ASSERT_GE(log.ticks.size(), 6u);
    EXPECT_TRUE(eachSecondOnce(log.ticks, 0, log.ticks.size()));
}

// The timer may fire before the second it was armed for has begun on the
// wall clock; that second must not be ticked twice.
TEST(AlignedSecondTimer, TimerFiringInTheSameSecondDoesNotTickAgain) {
    VirtualTime time(utc(2026, 12, 16, 10, 0, 0, 500));
    time.standStillAt(utc(2026, 12, 16, 10, 0, 0, 500));
    AlignedSecondTimer timer(time, time);
    TickLog log;
    timer.start([&] { log.record(time); });

    // Due after 503 ms; the clock stands still, so every later firing
    // finds the same second.
    time.run(1300);
    ASSERT_EQ(log.ticks.size(), 1u);
    EXPECT_EQ(log.ticks[0].second, time.msecsSinceEpoch() / 1000);

    time.standStillAt(utc(2026, 12, 16, 10, 0, 1, 10));
    time.run(600);
    ASSERT_EQ(log.ticks.size(), 2u);
    EXPECT_EQ(log.ticks[1].second, log.ticks[0].second + 1);
}

// The tick owed after a hold of the clock: after what was queued before it,
// once, and the regular tick of its second is left out.
TEST(AlignedSecondTimer, ATickOutOfTurnRunsAfterTheQueuedEventsOnce) {
    VirtualTime time(utc(2026, 12, 16, 10, 0, 0, 500));
    time.standStillAt(utc(2026, 12, 16, 10, 0, 0, 500));
    AlignedSecondTimer timer(time, time);
    std::vector<QString> log;
    timer.start(
        [&] { log.push_back(QStringLiteral("tick %1").arg(time.msecsSinceEpoch() / 1000 % 60)); });
    QObject context;
    QMetaObject::invokeMethod(
        &context, [&] { log.push_back(QStringLiteral("queued")); }, Qt::QueuedConnection);
    timer.tickOutOfTurn();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(log, (std::vector<QString>{"queued", "tick 0"}));

    // The regular tick, due 503 ms after the start, finds the same second.
    time.standStillAt(utc(2026, 12, 16, 10, 0, 0, 900));
    time.run(700);
    time.standStillAt(utc(2026, 12, 16, 10, 0, 1, 10));
    time.run(600);
    EXPECT_EQ(log, (std::vector<QString>{"queued", "tick 0", "tick 1"}));
}

// Qt's timer under the real clock: the ticks come, each in a later second
// than the one before. Waits for the ticks, however long a busy machine
// takes to deliver them.
TEST(AlignedSecondTimer, QtTimerTicksOnTheWallClock) {
    QtWallClock clock;
    AlignedSecondTimer timer(clock);
    TickLog log;
    QEventLoop loop;
    timer.start([&] {
        log.record(clock);
        if (log.ticks.size() == 3) {
            loop.quit();
        }
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    giveUp.start(60000);
    loop.exec();

    ASSERT_EQ(log.ticks.size(), 3u) << "no three ticks in a minute";
    for (size_t i = 1; i < log.ticks.size(); ++i) {
        EXPECT_GT(log.ticks[i].second, log.ticks[i - 1].second);
    }
}

} // namespace
