// The log of sittings in the core: its lines, its reading of a file a hand
// or a full disk may have damaged, and what the meditation timer reports.

#include "core/MeditationTimer.h"
#include "core/SittingLog.h"
#include "core/SittingStats.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

QDateTime at(const char* iso) {
    return QDateTime::fromString(QLatin1String(iso), Qt::ISODate);
}

TEST(SittingLine, WrittenAndReadBack) {
    const struct {
        SittingRecord record;
        const char* line;
    } cases[] = {
        {{at("2026-03-29T06:30:00+02:00"), 20, 5, false, 1, 20, SittingEnd::Completed},
         "2026-03-29T06:30:00+02:00,20,5,no,1,20,completed"},
        {{at("2026-12-17T21:05:00-05:00"), 45, 0, true, 0, 12, SittingEnd::Stopped},
         "2026-12-17T21:05:00-05:00,45,0,yes,0,12,stopped"},
        {{at("2026-06-01T00:00:00Z"), 1, 1, false, 1, 1, SittingEnd::Completed},
         "2026-06-01T00:00:00Z,1,1,no,1,1,completed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(sittings::toLine(c.record), QLatin1String(c.line));
        const auto back = sittings::fromLine(QString::fromLatin1(c.line));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, c.record);
        // The day is the one the sitter saw, whatever the reader's zone.
        EXPECT_EQ(back->start.date(), c.record.start.date());
    }
}

TEST(SittingLine, LocalTimeIsWrittenWithItsOffset) {
    const QDateTime local(QDate(2026, 7, 1), QTime(7, 0), QTimeZone("Europe/Berlin"));
    SittingRecord record{local, 10, 0, false, 1, 10, SittingEnd::Completed};
    EXPECT_TRUE(sittings::toLine(record).startsWith("2026-07-01T07:00:00+02:00,"));
}

TEST(SittingLine, DamagedLinesAreNoRecords) {
    for (const char* line : {
             "", "start,sitting,walking,loop,rounds,sat,end",
             "2026-03-29T06:30:00+02:00,20,5,no,1,20",               // cut short
             "2026-03-29T06:30:00+02:00,20,5,no,1,20,completed,x",   // a column more
             "2026-03-2",                                            // a full disk's end
             "yesterday,20,5,no,1,20,completed",                     // no time
             "2026-03-29T06:30:00+02:00,twenty,5,no,1,20,completed", // no number
             "2026-03-29T06:30:00+02:00,20,-5,no,1,20,completed",    // negative
             "2026-03-29T06:30:00+02:00,20,5,maybe,1,20,completed",  // no loop
             "2026-03-29T06:30:00+02:00,20,5,no,1,20,interrupted",   // no end
         }) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(sittings::fromLine(QString::fromLatin1(line)));
    }
}

TEST(SittingLog, GoodLinesAroundBadOnesAreKept) {
    const QString text = QStringLiteral("start,sitting,walking,loop,rounds,sat,end\n"
                                        "2026-03-01T06:00:00+01:00,20,0,no,1,20,completed\n"
                                        "garbage, a hand's note\n"
                                        "\n"
                                        "2026-03-02T06:00:00+01:00,20,0,no,0,7,stop\n"
                                        " 2026-03-03T06:00:00+01:00,30,5,yes,2,60,stopped \r\n"
                                        "2026-03-04T06:0");
    const sittings::ReadLog log = sittings::read(text);
    ASSERT_EQ(log.records.size(), 2);
    EXPECT_EQ(log.records[0].start, at("2026-03-01T06:00:00+01:00"));
    EXPECT_EQ(log.records[1].minutesSat, 60);
    EXPECT_EQ(log.records[1].rounds, 2);
    EXPECT_EQ(log.skippedLines, 3);
}

// --- what the timer reports

class Lines : public SittingsFile {
public:
    void append(const QString& line) override { lines.push_back(line); }
    std::vector<QString> lines;
};

class NoDisplay : public TimerDisplay {
public:
    void showRunning(bool) override {}
    void showSittingLeft(int) override {}
    void showWalkingLeft(int) override {}
};

class TimerLogTest : public ::testing::Test {
protected:
    TimerLogTest() {
        timer.setObserver(&log);
        log.setFile(&file);
    }
    void setLengths(int sit, int walk, bool loop) {
        timer.setSittingMinutes(sit);
        timer.setWalkingMinutes(walk);
        timer.setLoop(loop);
    }
    // The first opening bell at the minute `now`, and the two after it.
    void open() {
        timer.minutePassed();
        timer.bellEnded();
        timer.bellEnded();
        ASSERT_EQ(timer.phase(), MeditationPhase::Sitting);
    }
    void minutes(int n) {
        for (int i = 0; i < n; ++i) {
            now = now.addSecs(60);
            timer.minutePassed();
        }
    }
    // From the end of the sitting through the walk to the closing chime's
    // second, `walk` minutes later.
    void stretchAndWalk(int walk) {
        ASSERT_EQ(timer.phase(), MeditationPhase::Stretching);
        minutes(1); // walking chime 1
        if (walk == 0) {
            return;
        }
        timer.bellEnded(); // walking chime 2
        minutes(walk);     // closing chime 1
        timer.bellEnded(); // closing chime 2: loops or stops
    }

    NoDisplay display;
    MeditationTimer timer{display, [](BellKind, Prelude, BellLength) {}};
    QDateTime now = at("2026-03-29T06:30:00+02:00");
    SittingLog log{[this] { return now; }};
    Lines file;
};

TEST_F(TimerLogTest, ACompletedSitting) {
    setLengths(2, 1, false);
    timer.startStopPressed();
    open();
    minutes(2);
    stretchAndWalk(1);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(file.lines, std::vector<QString>{"2026-03-29T06:30:00+02:00,2,1,no,1,2,completed"});
}

TEST_F(TimerLogTest, AStoppedSittingAndOneStoppedBeforeItsFirstBell) {
    setLengths(20, 5, false);
    timer.startStopPressed();
    timer.startStopPressed(); // stopped while armed: nothing rang, nothing logged
    EXPECT_TRUE(file.lines.empty());
    timer.startStopPressed();
    open();
    minutes(7);
    timer.startStopPressed();
    EXPECT_EQ(file.lines, std::vector<QString>{"2026-03-29T06:30:00+02:00,20,5,no,0,7,stopped"});
}

TEST_F(TimerLogTest, AMeditationUnderWayWhenTheProgramEndsIsLoggedOnceAsStopped) {
    setLengths(20, 5, false);
    timer.startStopPressed();
    timer.programEnding(); // armed: nothing rang, nothing logged
    EXPECT_TRUE(file.lines.empty());
    open();
    minutes(3);
    timer.programEnding();
    timer.programEnding();
    EXPECT_EQ(file.lines, std::vector<QString>{"2026-03-29T06:30:00+02:00,20,5,no,0,3,stopped"});
}

TEST_F(TimerLogTest, ALoopOfThreeRoundsIsOneLine) {
    for (const int walk : {1, 0}) {
        SCOPED_TRACE(walk);
        file.lines.clear();
        setLengths(2, walk, true);
        timer.startStopPressed();
        open();
        for (int round = 0; round < 3; ++round) {
            if (round > 0) {
                if (walk == 0) {
                    open(); // armed again: the next minute opens
                } else {
                    timer.bellEnded(); // opening bell 2 after the closing chime
                    timer.bellEnded(); // 3
                }
            }
            minutes(2);
            stretchAndWalk(walk);
        }
        EXPECT_TRUE(file.lines.empty()) << "a loop is logged when it is stopped";
        minutes(1);
        timer.startStopPressed();
        EXPECT_EQ(file.lines,
                  std::vector<QString>{
                      QStringLiteral("2026-03-29T06:30:00+02:00,2,%1,yes,3,6,stopped").arg(walk)});
        now = at("2026-03-29T06:30:00+02:00");
    }
}

TEST_F(TimerLogTest, AClockChangeDuringTheSittingChangesNeitherStartNorMinutes) {
    setLengths(3, 0, false);
    timer.startStopPressed();
    open();
    minutes(1);
    now = now.addSecs(-3600); // the clock is set back an hour
    minutes(2);
    stretchAndWalk(0);
    EXPECT_EQ(file.lines, std::vector<QString>{"2026-03-29T06:30:00+02:00,3,0,no,1,3,completed"});
}

TEST_F(TimerLogTest, LengthsChangedDuringTheSittingAreNotThePlannedOnes) {
    setLengths(2, 0, false);
    timer.startStopPressed();
    open();
    setLengths(40, 0, false); // the sitting under way keeps its 2 minutes
    minutes(2);
    stretchAndWalk(0);
    ASSERT_EQ(file.lines.size(), 1u);
    EXPECT_EQ(file.lines[0], "2026-03-29T06:30:00+02:00,2,0,no,1,2,completed");
}

} // namespace

namespace {

// --- the figures of the picture

TEST(SittingStats, Streaks) {
    const QDate today(2026, 5, 31); // a Sunday, the month's last day
    const struct {
        std::vector<int> daysAgo; // one sitting of 10 minutes on each
        int current;
        int longest;
    } cases[] = {
        {{}, 0, 0},        {{0}, 1, 1},       {{1}, 1, 1}, // today's sitting may still come
        {{2}, 0, 1},       {{0, 1, 2}, 3, 3}, {{1, 2, 4, 5, 6, 7}, 2, 4},
        {{0, 0, 1}, 2, 2}, // two sittings on one day are one day
        {{-1, 0}, 0, 2},   // a sitting dated after today (a clock set back)
    };
    for (const auto& c : cases) {
        QList<SittingRecord> records;
        for (const int ago : c.daysAgo) {
            records.append({QDateTime(today.addDays(-ago), QTime(7, 0)), 10, 0, false, 1, 10,
                            SittingEnd::Completed});
        }
        const sittings::Stats stats = sittings::statsFor(records, today);
        EXPECT_EQ(stats.currentStreak, c.current) << c.daysAgo.size();
        EXPECT_EQ(stats.longestStreak, c.longest) << c.daysAgo.size();
    }
}

TEST(SittingStats, ShadesByMinutes) {
    const std::pair<int, int> cases[] = {{0, 0},  {1, 1},  {14, 1}, {15, 2}, {29, 2},
                                         {30, 3}, {59, 3}, {60, 4}, {600, 4}};
    for (const auto& [minutes, shade] : cases) {
        EXPECT_EQ(sittings::shadeFor(minutes), shade) << minutes;
    }
}

} // namespace
