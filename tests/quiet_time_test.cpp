// The quiet hours and days, the pause and the volume: how their stored texts
// read and write, and whether a scheduled bell rings at a given time.

#include "core/QuietTime.h"

#include "core/ClockSettings.h"

#include <QMap>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ostream>

using namespace quiet;

// The PrintTo overloads sit in Qt's namespace so googletest finds them by argument-dependent
// lookup when a failed check prints a QDateTime or QTime. Invalid values print as "invalid".
// Milliseconds are shown because some cases differ only by them.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QDateTime& t, std::ostream* os) {
    *os << (t.isValid() ? t.toString(Qt::ISODateWithMs).toStdString() : std::string("invalid"));
}
// A time of day prints to the second, enough for the parsed times of day, which carry no
// milliseconds.
inline void PrintTo(const QTime& t, std::ostream* os) {
    *os << (t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")).toStdString()
                        : std::string("invalid"));
}
QT_END_NAMESPACE

namespace {

// 2026-12-14 is a Monday.
QDateTime utc(const char* text) {
    // The text is parsed without a zone and then put in UTC with the same wall time.
    // "2026-12-17T14:30:00" thus becomes 14:30 UTC, and the verdicts do not depend on the
    // machine's own zone.
    QDateTime t = QDateTime::fromString(QLatin1String(text), Qt::ISODateWithMs);
    t.setTimeZone(QTimeZone::utc());
    return t;
}

// The wall time is read in Europe/Berlin, so its summer-time changes apply. The test uses
// 2027-03-28 for the change to summer time and 2026-10-25 for the change back.
QDateTime berlin(const char* text) {
    const QDateTime wall = QDateTime::fromString(QLatin1String(text), Qt::ISODateWithMs);
    return QDateTime(wall.date(), wall.time(), QTimeZone("Europe/Berlin"));
}

// Seven flags, Monday first. kWorkDays is Monday to Friday. kNoDays is all false through
// value-initialisation.
const std::array<bool, 7> kAllDays{true, true, true, true, true, true, true};
const std::array<bool, 7> kWorkDays{true, true, true, true, true, false, false};
const std::array<bool, 7> kNoDays{};

// parseEnabled is true only for exactly "1". parseVolume takes only plain digits from 0 to 100,
// with leading zeros allowed ("007" reads as 7). Anything else reads as the default of 100: empty
// text, signs, spaces, words, hex or values over 100. "0" reads as volume 0, not as the default.
TEST(QuietSettingsText, SmallValuesReadExactlyOrFallBackToTheirDefaults) {
    const struct {
        const char* text;
        bool enabled;
        int volume;
    } cases[] = {
        {"1", true, 1},     {"0", false, 0},     {"", false, 100},     {"100", false, 100},
        {"50", false, 50},  {"007", false, 7},   {"101", false, 100},  {"1000", false, 100},
        {"-5", false, 100}, {" 1", false, 100},  {"1 ", false, 100},   {"5 0", false, 100},
        {"+1", false, 100}, {"yes", false, 100}, {"true", false, 100}, {"0x10", false, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseEnabled(QLatin1String(c.text)), c.enabled);
        EXPECT_EQ(parseVolume(QLatin1String(c.text)), c.volume);
    }
}

// Exactly two digits, a colon and two digits, with hours 00–23 and minutes 00–59. Any other text
// gives an invalid QTime. formatTimeOfDay writes the same form back, zero-padded.
TEST(QuietSettingsText, TimesOfDayAreFiveCharacterTwentyFourHourTimes) {
    const struct {
        const char* text;
        QTime time;
    } cases[] = {
        {"07:00", QTime(7, 0)},
        {"00:00", QTime(0, 0)},
        {"23:59", QTime(23, 59)},
        {"22:30", QTime(22, 30)},
        {"7:00", {}},
        {"07:0", {}},
        {"24:00", {}},
        {"12:60", {}},
        {"12-30", {}},
        {"12:3a", {}},
        {" 7:00", {}},
        {"07:00 ", {}},
        {"07:00:00", {}},
        {"+7:00", {}},
        {"", {}},
        {"7 pm", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseTimeOfDay(QLatin1String(c.text)), c.time);
    }
    EXPECT_EQ(formatTimeOfDay(QTime(7, 5)), QStringLiteral("07:05"));
    EXPECT_EQ(formatTimeOfDay(QTime(23, 59)), QStringLiteral("23:59"));
}

// Only exactly seven characters, each '0' or '1', are read. Any other length or character,
// including empty text, reads as all days. "0000001" is Sunday only.
TEST(QuietSettingsText, DaysAreSevenFlagsMondayFirstOrAllDays) {
    const struct {
        const char* text;
        std::array<bool, 7> days;
    } cases[] = {
        {"1111111", kAllDays},  {"1111100", kWorkDays},
        {"0000000", kNoDays},   {"0000001", {false, false, false, false, false, false, true}},
        {"", kAllDays},         {"111110", kAllDays},
        {"11111000", kAllDays}, {"1111x11", kAllDays},
        {"111 111", kAllDays},  {"MoTuWeT", kAllDays},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDays(QLatin1String(c.text)), c.days);
    }
    EXPECT_EQ(formatDays(kWorkDays), QStringLiteral("1111100"));
    EXPECT_EQ(formatDays(kNoDays), QStringLiteral("0000000"));
}

// Read at noon: the latest pause the menu can make then ends at 06:00
// tomorrow.
TEST(QuietSettingsText, PausedUntilIsALocalStampNoLaterThanTheLongestPause) {
    // Only yyyy-MM-ddTHH:mm:ss is read: no milliseconds, no zone suffix, no space, and no date
    // that does not exist. A stamp later than 06:00 on the day after `now` is refused, while a
    // stamp in the past is kept. At noon on 12-17, 06:00:00 on 12-18 is the last stamp accepted.
    const QDateTime noon = utc("2026-12-17T12:00:00");
    const struct {
        const char* text;
        QDateTime until;
    } cases[] = {
        {"2026-12-17T14:30:00", utc("2026-12-17T14:30:00")},
        {"2026-12-18T06:00:00", utc("2026-12-18T06:00:00")},
        // Over already: readable, and the clock sees it has ended.
        {"2026-12-16T09:00:00", utc("2026-12-16T09:00:00")},
        {"2026-12-18T06:00:01", {}},
        {"2099-01-01T00:00:00", {}},
        {"", {}},
        {"2026-12-17 14:30:00", {}},
        {"2026-12-17T14:30", {}},
        {"2026-12-17T14:30:00.000", {}},
        {"2026-12-17T14:30:00Z", {}},
        {"2026-12-17T25:00:00", {}},
        {"2026-02-30T10:00:00", {}},
        {"soon", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parsePausedUntil(QLatin1String(c.text), noon), c.until);
    }
    // Written to the whole second in the same form. An invalid time, meaning not paused, writes as
    // the empty string.
    EXPECT_EQ(formatPausedUntil(utc("2026-12-17T14:30:05")), QStringLiteral("2026-12-17T14:30:05"));
    EXPECT_EQ(formatPausedUntil(QDateTime()), QString());
}

// The stamp is a wall time of the clock's own zone, not of the process's.
TEST(QuietSettingsText, PausedUntilTakesTheZoneOfTheClock) {
    // Berlin is UTC+1 in December, so 14:30 read in the clock's zone is 13:30 UTC.
    const QDateTime now = berlin("2026-12-17T12:00:00");
    const QDateTime until = parsePausedUntil(QStringLiteral("2026-12-17T14:30:00"), now);
    EXPECT_EQ(until, berlin("2026-12-17T14:30:00"));
    EXPECT_EQ(until.toUTC(), utc("2026-12-17T13:30:00"));
}

// The two times here are the ringing range itself. Each time that reads is kept, and each that
// does not takes its default, 07:00 for ringFrom and 22:00 for ringTo. limited needs both an
// enabled text of exactly "1" and both times readable. Traced: "9:00" falls back to 07:00 while
// "17:00" stays, and the limit is off.
TEST(QuietSettingsText, HoursWithAnUnreadableTimeAreNoLimit) {
    const struct {
        const char* enabled;
        const char* from;
        const char* to;
        bool limited;
        QTime ringFrom;
        QTime ringTo;
    } cases[] = {
        {"1", "22:00", "07:00", true, QTime(22, 0), QTime(7, 0)},
        {"0", "22:00", "07:00", false, QTime(22, 0), QTime(7, 0)},
        {"1", "", "", false, QTime(7, 0), QTime(22, 0)},
        {"1", "9:00", "17:00", false, QTime(7, 0), QTime(17, 0)},
        {"1", "09:00", "noon", false, QTime(9, 0), QTime(22, 0)},
        {"", "09:00", "17:00", false, QTime(9, 0), QTime(17, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << " " << c.from << "-" << c.to);
        const QuietHours q = parseQuietHours(QLatin1String(c.enabled), QLatin1String(c.from),
                                             QLatin1String(c.to), QStringLiteral("1111100"));
        EXPECT_EQ(q.limited, c.limited);
        EXPECT_EQ(q.ringFrom, c.ringFrom);
        EXPECT_EQ(q.ringTo, c.ringTo);
        EXPECT_EQ(q.ringDays, kWorkDays) << "the days stand on their own";
    }
}

// A settings file from before these values: every bell rings as it did, at
// full volume.
TEST(QuietSettingsText, MissingValuesAreTheDefaults) {
    // The reader answers the empty string for every key, as a file lacking them does.
    const BellSettings read =
        readBellSettings([](const QString&) { return QString(); }, utc("2026-12-17T12:00:00"));
    EXPECT_EQ(read, BellSettings{});
    EXPECT_FALSE(read.preferences.quiet.limited);
    EXPECT_EQ(read.preferences.quiet.ringDays, kAllDays);
    EXPECT_FALSE(read.pausedUntil.isValid());
    EXPECT_EQ(read.preferences.volume, 100);
}

// The ringing range is 22:00–07:30, so the quiet range written is 07:30–22:00. The pause starts at
// 11:59:59.250 and runs three hours, ending at 14:59:59 once milliseconds are dropped.
TEST(QuietSettingsText, ValuesAreWrittenInKeyOrderAndReadBackTheSame) {
    const QDateTime now = utc("2026-12-17T12:00:00");
    BellSettings settings;
    settings.preferences.quiet = {true, QTime(22, 0), QTime(7, 30), kWorkDays};
    settings.pausedUntil = pauseEndFor(PauseLength::ThreeHours, utc("2026-12-17T11:59:59.250"));
    settings.preferences.volume = 35;

    // Only these six keys appear: the presence choices and VisualBell are left out while never
    // stored or changed, as the tests below show.
    const auto values = bellSettingsValues(settings);
    const QList<std::pair<QString, QString>> expected = {
        {"QuietEnabled", "1"},
        {"QuietFrom", "07:30"},
        {"QuietTo", "22:00"},
        {"QuietDays", "1111100"},
        {"PausedUntil", "2026-12-17T14:59:59"},
        {"Volume", "35"},
    };
    EXPECT_EQ(values, expected);

    QMap<QString, QString> stored;
    for (const auto& [key, text] : values) {
        stored.insert(key, text);
    }
    EXPECT_EQ(readBellSettings([&](const QString& key) { return stored.value(key); }, now),
              settings)
        << "a restart reads what was written, the pause to the second";

    // Index 0 is QuietEnabled and index 4 is PausedUntil, in the order checked above.
    settings.pausedUntil = QDateTime();
    settings.preferences.quiet.limited = false;
    EXPECT_EQ(bellSettingsValues(settings)[0].second, QStringLiteral("0"));
    EXPECT_EQ(bellSettingsValues(settings)[4].second, QString()) << "not paused: empty";
}

// The stored keys name the quiet range: QuietFrom=22:00 QuietTo=07:00 is a
// quiet night, ringing from 07:00 until 22:00.
TEST(QuietSettingsText, TheStoredRangeIsTheQuietOne) {
    // readBellSettings swaps the stored pair: QuietTo becomes the ring start and QuietFrom the
    // ring end.
    const QMap<QString, QString> stored = {
        {"QuietEnabled", "1"}, {"QuietFrom", "22:00"}, {"QuietTo", "07:00"}};
    const BellSettings read = readBellSettings(
        [&](const QString& key) { return stored.value(key); }, utc("2026-12-17T12:00:00"));
    EXPECT_EQ(read.preferences.quiet.ringFrom, QTime(7, 0));
    EXPECT_EQ(read.preferences.quiet.ringTo, QTime(22, 0));
    const QuietHours& q = read.preferences.quiet;
    // The ringing range includes its start and excludes its end, so 22:00 is already quiet and
    // 07:00 already rings.
    EXPECT_FALSE(mayScheduledBellRing(q, {}, utc("2026-12-17T23:00:00"))) << "the night is quiet";
    EXPECT_FALSE(mayScheduledBellRing(q, {}, utc("2026-12-17T22:00:00")));
    EXPECT_TRUE(mayScheduledBellRing(q, {}, utc("2026-12-18T07:00:00")));
    EXPECT_TRUE(mayScheduledBellRing(q, {}, utc("2026-12-17T21:45:00")));
    EXPECT_EQ(bellSettingsValues(read)[1], (std::pair<QString, QString>{"QuietFrom", "22:00"}));
    EXPECT_EQ(bellSettingsValues(read)[2], (std::pair<QString, QString>{"QuietTo", "07:00"}));
    // Even unlimited, the default ringing hours 07:00–22:00 are written as the quiet range
    // 22:00–07:00.
    EXPECT_EQ(bellSettingsValues(BellSettings{})[1].second, QStringLiteral("22:00"))
        << "the default quiet range is the night";
}

// Hours limited and ringing from fromHour up to, but not including, toHour on the given days.
QuietHours ringBetween(int fromHour, int toHour, std::array<bool, 7> days = kAllDays) {
    return {true, QTime(fromHour, 0), QTime(toHour, 0), days};
}

// Hours unlimited by default, so only the days decide.
QuietHours daysOnly(std::array<bool, 7> days) {
    QuietHours q;
    q.ringDays = days;
    return q;
}

// The order is the pause first, then the hours, then the days. A Saturday at 23:00 outside 07–22
// on a not-Saturday plan is OutsideHours, not QuietDay. When from is later than to the range wraps
// past midnight, and equal ends make a whole day starting at from.
TEST(ScheduledBellVerdict, HoursDaysAndPause) {
    const std::array<bool, 7> fridayOnly{false, false, false, false, true, false, false};
    const std::array<bool, 7> notSaturday{true, true, true, true, true, false, true};
    const QDateTime noPause;
    const QDateTime pausedTo1430 = utc("2026-12-17T14:30:00");
    const struct {
        const char* what;
        QuietHours quiet;
        QDateTime pausedUntil;
        const char* at;
        Verdict verdict;
    } cases[] = {
        {"defaults ring at any hour", {}, noPause, "2026-12-19T03:00:00", Verdict::Rings},
        {"limit off: hours ignored",
         {false, QTime(7, 0), QTime(22, 0), kAllDays},
         noPause,
         "2026-12-17T23:00:00",
         Verdict::Rings},

        {"07-22: from rings", ringBetween(7, 22), noPause, "2026-12-17T07:00:00", Verdict::Rings},
        {"07-22: inside", ringBetween(7, 22), noPause, "2026-12-17T21:45:00", Verdict::Rings},
        {"07-22: last second", ringBetween(7, 22), noPause, "2026-12-17T21:59:59.999",
         Verdict::Rings},
        {"07-22: to is quiet", ringBetween(7, 22), noPause, "2026-12-17T22:00:00",
         Verdict::OutsideHours},
        {"07-22: 23:00 quiet", ringBetween(7, 22), noPause, "2026-12-17T23:00:00",
         Verdict::OutsideHours},
        {"07-22: before from", ringBetween(7, 22), noPause, "2026-12-17T06:59:59",
         Verdict::OutsideHours},
        {"07-22: midnight", ringBetween(7, 22), noPause, "2026-12-17T00:00:00",
         Verdict::OutsideHours},

        {"22-07: from rings", ringBetween(22, 7), noPause, "2026-12-17T22:00:00", Verdict::Rings},
        {"22-07: midnight", ringBetween(22, 7), noPause, "2026-12-18T00:00:00", Verdict::Rings},
        {"22-07: 06:45", ringBetween(22, 7), noPause, "2026-12-18T06:45:00", Verdict::Rings},
        {"22-07: to is quiet", ringBetween(22, 7), noPause, "2026-12-18T07:00:00",
         Verdict::OutsideHours},
        {"22-07: noon", ringBetween(22, 7), noPause, "2026-12-17T12:00:00", Verdict::OutsideHours},
        {"22-07: 21:59", ringBetween(22, 7), noPause, "2026-12-17T21:59:00", Verdict::OutsideHours},

        {"equal ends: whole day", ringBetween(6, 6), noPause, "2026-12-17T05:59:59",
         Verdict::Rings},
        {"equal ends: from", ringBetween(6, 6), noPause, "2026-12-17T06:00:00", Verdict::Rings},
        {"00-00: whole day", ringBetween(0, 0), noPause, "2026-12-17T23:59:59", Verdict::Rings},

        // Days without a limit are calendar days.
        {"work days: Friday", daysOnly(kWorkDays), noPause, "2026-12-18T23:59:59", Verdict::Rings},
        {"work days: Saturday", daysOnly(kWorkDays), noPause, "2026-12-19T00:00:00",
         Verdict::QuietDay},
        {"work days: Sunday", daysOnly(kWorkDays), noPause, "2026-12-20T12:00:00",
         Verdict::QuietDay},
        {"work days: Monday", daysOnly(kWorkDays), noPause, "2026-12-21T00:00:00", Verdict::Rings},
        {"no days", daysOnly(kNoDays), noPause, "2026-12-17T12:00:00", Verdict::QuietDay},

        // After midnight a time belongs to the day its range began.
        {"22-07 Friday only: Friday night", ringBetween(22, 7, fridayOnly), noPause,
         "2026-12-18T23:00:00", Verdict::Rings},
        {"22-07 Friday only: Saturday 02:00", ringBetween(22, 7, fridayOnly), noPause,
         "2026-12-19T02:00:00", Verdict::Rings},
        {"22-07 Friday only: Friday 02:00 is Thursday's", ringBetween(22, 7, fridayOnly), noPause,
         "2026-12-18T02:00:00", Verdict::QuietDay},
        {"22-07 Friday only: Saturday 22:00", ringBetween(22, 7, fridayOnly), noPause,
         "2026-12-19T22:00:00", Verdict::QuietDay},
        {"07-22 not Saturday: outside hours first", ringBetween(7, 22, notSaturday), noPause,
         "2026-12-19T23:00:00", Verdict::OutsideHours},
        {"06-06 Friday only: Saturday 05:59", ringBetween(6, 6, fridayOnly), noPause,
         "2026-12-19T05:59:00", Verdict::Rings},
        {"06-06 Friday only: Friday 05:59", ringBetween(6, 6, fridayOnly), noPause,
         "2026-12-18T05:59:00", Verdict::QuietDay},

        {"paused", {}, pausedTo1430, "2026-12-17T14:29:59.999", Verdict::Paused},
        {"pause over at its end", {}, pausedTo1430, "2026-12-17T14:30:00", Verdict::Rings},
        {"pause first, then hours", ringBetween(7, 12), pausedTo1430, "2026-12-17T14:00:00",
         Verdict::Paused},
        {"after the pause the hours still count", ringBetween(7, 12), pausedTo1430,
         "2026-12-17T15:00:00", Verdict::OutsideHours},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scheduledBellVerdict(c.quiet, c.pausedUntil, utc(c.at)), c.verdict);
        // mayScheduledBellRing is the verdict reduced to a yes or no: true only for
        // Verdict::Rings.
        EXPECT_EQ(mayScheduledBellRing(c.quiet, c.pausedUntil, utc(c.at)),
                  c.verdict == Verdict::Rings);
    }
}

// The hours are wall-clock hours, also on the days the clock is changed.
TEST(ScheduledBellVerdict, HoursFollowTheWallClockAcrossTimeChanges) {
    // Berlin moves its clocks forward on 2027-03-28 and back on 2026-10-25. Both days are judged
    // by their wall-clock time and not by hours passed since midnight.
    const QuietHours q = ringBetween(7, 22);
    EXPECT_EQ(scheduledBellVerdict(q, {}, berlin("2027-03-28T07:00:00")), Verdict::Rings);
    EXPECT_EQ(scheduledBellVerdict(q, {}, berlin("2027-03-28T06:00:00")), Verdict::OutsideHours);
    EXPECT_EQ(scheduledBellVerdict(q, {}, berlin("2026-10-25T22:00:00")), Verdict::OutsideHours);
    EXPECT_EQ(scheduledBellVerdict(q, {}, berlin("2026-10-25T21:00:00")), Verdict::Rings);
}

// OneHour and ThreeHours add real time to now and drop the milliseconds, so 13:30:20.999 gives
// 14:30:20. UntilTomorrow is 06:00 on the next calendar day, even from 00:00 or 05:59, and across
// the year's end.
TEST(BellPause, LengthsCountFromNowToTheWholeSecond) {
    const struct {
        PauseLength length;
        const char* now;
        QDateTime until;
    } cases[] = {
        {PauseLength::OneHour, "2026-12-17T13:30:00", utc("2026-12-17T14:30:00")},
        {PauseLength::OneHour, "2026-12-17T13:30:20.999", utc("2026-12-17T14:30:20")},
        {PauseLength::OneHour, "2026-12-17T23:30:00", utc("2026-12-18T00:30:00")},
        {PauseLength::ThreeHours, "2026-12-17T13:30:00", utc("2026-12-17T16:30:00")},
        {PauseLength::ThreeHours, "2026-12-31T22:15:00", utc("2027-01-01T01:15:00")},
        {PauseLength::UntilTomorrow, "2026-12-17T13:30:00", utc("2026-12-18T06:00:00")},
        {PauseLength::UntilTomorrow, "2026-12-17T23:59:59.999", utc("2026-12-18T06:00:00")},
        {PauseLength::UntilTomorrow, "2026-12-17T00:00:00", utc("2026-12-18T06:00:00")},
        {PauseLength::UntilTomorrow, "2026-12-17T05:59:00", utc("2026-12-18T06:00:00")},
        {PauseLength::UntilTomorrow, "2026-12-31T20:00:00", utc("2027-01-01T06:00:00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(pauseEndFor(c.length, utc(c.now)), c.until);
    }
}

// An hour is an hour of real time; 06:00 is 06:00 on the clock.
TEST(BellPause, LengthsAcrossTimeChanges) {
    // On 2027-03-28 the wall clock skips from 02:00 to 03:00, so one real hour from 01:30 ends at
    // 03:30 on the wall. 06:00 in summer time is 04:00 UTC.
    EXPECT_EQ(pauseEndFor(PauseLength::OneHour, berlin("2027-03-28T01:30:00")),
              berlin("2027-03-28T03:30:00"));
    EXPECT_EQ(pauseEndFor(PauseLength::UntilTomorrow, berlin("2027-03-27T12:00:00")),
              berlin("2027-03-28T06:00:00"));
    EXPECT_EQ(pauseEndFor(PauseLength::UntilTomorrow, berlin("2027-03-27T12:00:00")).toUTC(),
              utc("2027-03-28T04:00:00"));
    // The first of the two 02:30s of the night the clock goes back.
    const QDateTime summer = utc("2026-10-25T00:30:00").toTimeZone(QTimeZone("Europe/Berlin"));
    ASSERT_EQ(summer.time(), QTime(2, 30));
    const QDateTime until = pauseEndFor(PauseLength::OneHour, summer);
    EXPECT_EQ(until.toUTC(), utc("2026-10-25T01:30:00"));
    // 30 minutes after the first 02:30 is 01:00 UTC, still before the end at 01:30 UTC. The pause
    // is compared in real time, not by the repeated wall time.
    EXPECT_EQ(scheduledBellVerdict({}, until, summer.addSecs(1800)), Verdict::Paused);
}

// The end is exclusive of the pause: at exactly 14:30:00 it is over. An invalid time means no
// pause and is never over.
TEST(BellPause, EndsByItselfAtItsTime) {
    const QDateTime until = utc("2026-12-17T14:30:00");
    const struct {
        QDateTime pausedUntil;
        const char* now;
        bool over;
    } cases[] = {
        {until, "2026-12-17T14:29:59.999", false},
        {until, "2026-12-17T14:30:00", true},
        {until, "2026-12-18T09:00:00", true},
        {QDateTime(), "2026-12-17T14:30:00", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(pauseOver(c.pausedUntil, utc(c.now)), c.over);
    }
}

// The pause read back after a restart is the one chosen, and a restart after
// it has ended finds it over.
TEST(BellPause, SurvivesARestart) {
    // A pause chosen at 22:10:30.400 until tomorrow ends at 06:00 on 12-18, stored without
    // milliseconds.
    const QDateTime chosen = utc("2026-12-17T22:10:30.400");
    const QDateTime until = pauseEndFor(PauseLength::UntilTomorrow, chosen);
    const QString stored = formatPausedUntil(until);
    EXPECT_EQ(stored, QStringLiteral("2026-12-18T06:00:00"));

    const QDateTime restartedAt = utc("2026-12-18T01:00:00");
    // At 01:00 on 12-18 the limit is 06:00 on 12-19, so the stored stamp is accepted and the pause
    // still holds at 05:00.
    const QDateTime read = parsePausedUntil(stored, restartedAt);
    EXPECT_EQ(read, until);
    EXPECT_FALSE(pauseOver(read, restartedAt));
    EXPECT_EQ(scheduledBellVerdict({}, read, utc("2026-12-18T05:00:00")), Verdict::Paused);
    // A stamp in the past is still read at 07:00, and pauseOver then finds it ended.
    EXPECT_TRUE(pauseOver(parsePausedUntil(stored, utc("2026-12-18T07:00:00")),
                          utc("2026-12-18T07:00:00")));
}

TEST(BellPause, ToolTipSaysUntilWhen) {
    // Shows hours and minutes only. Seconds are dropped, not rounded, so 14:30:59 shows 14:30.
    EXPECT_EQ(pauseToolTip(utc("2026-12-17T14:30:59")), QStringLiteral("Bells paused until 14:30"));
    EXPECT_EQ(pauseToolTip(utc("2026-12-18T06:00:00")), QStringLiteral("Bells paused until 06:00"));
}

TEST(PresenceSettings, BoxesAndMinutesReadLeniently) {
    // parseChoice is false only for exactly "0". parseAwayMinutes takes plain digits from 0 to
    // 240, with leading zeros allowed. Anything else reads as 0, the away condition off: "241",
    // signs, spaces and words alike.
    const struct {
        const char* text;
        bool choice;
        int awayMinutes;
    } cases[] = {
        {"", true, 0},      {"0", false, 0},  {"1", true, 1},   {"20", true, 20},
        {"240", true, 240}, {"241", true, 0}, {"007", true, 7}, {"-5", true, 0},
        {" 5", true, 0},    {"5x", true, 0},  {"yes", true, 0}, {"1000", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseChoice(QLatin1String(c.text)), c.choice) << "a box is on unless \"0\"";
        EXPECT_EQ(parseAwayMinutes(QLatin1String(c.text)), c.awayMinutes);
    }
}

TEST(PresenceSettings, WrittenAllFiveOnceOneIsStoredOrChanged) {
    const QDateTime now = utc("2026-12-17T07:00:00");
    const auto read = [&now](const QMap<QString, QString>& stored) {
        return readBellSettings([&](const QString& key) { return stored.value(key); }, now);
    };
    // Keeps only the Quiet keys other than the four for hours and days, that is, the five presence
    // choices.
    const auto written = [](const BellSettings& settings) {
        QStringList lines;
        for (const auto& [key, text] : bellSettingsValues(settings)) {
            if (key.startsWith(QLatin1String("Quiet")) && key != QLatin1String("QuietEnabled") &&
                key != QLatin1String("QuietFrom") && key != QLatin1String("QuietTo") &&
                key != QLatin1String("QuietDays")) {
                lines << key + '=' + text;
            }
        }
        return lines.join(' ');
    };
    // Nothing stored writes none of the five. Any one stored, even unreadable, writes all five,
    // with unreadable values at their defaults: "junk" for QuietDnd gives 1, and "x" for
    // QuietAwayMinutes gives 0.
    const struct {
        QMap<QString, QString> stored;
        const char* written;
    } cases[] = {
        {{}, ""},
        {{{"QuietLocked", "0"}},
         "QuietDnd=1 QuietCalls=1 QuietFullScreen=1 QuietLocked=0 QuietAwayMinutes=0"},
        {{{"QuietAwayMinutes", "45"}, {"QuietDnd", "junk"}},
         "QuietDnd=1 QuietCalls=1 QuietFullScreen=1 QuietLocked=1 QuietAwayMinutes=45"},
        {{{"QuietCalls", "0"}, {"QuietFullScreen", "0"}, {"QuietAwayMinutes", "x"}},
         "QuietDnd=1 QuietCalls=0 QuietFullScreen=0 QuietLocked=1 QuietAwayMinutes=0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const BellSettings settings = read(c.stored);
        EXPECT_EQ(written(settings), QLatin1String(c.written));
        // What is written reads back the same.
        QMap<QString, QString> again;
        for (const auto& [key, text] : bellSettingsValues(settings)) {
            again.insert(key, text);
        }
        EXPECT_EQ(read(again), settings);
    }

    // Confirmed in the dialog: written once a choice differs from what was
    // held, not when only something else changed.
    ClockSettings confirmed;
    // ClockSettings starts from defaults with no presence choice stored. Changing only the volume
    // leaves the five unwritten, and changing awayMinutes writes all five.
    Preferences preferences = confirmed.bells().preferences;
    preferences.volume = 40;
    confirmed.setPreferences(preferences);
    EXPECT_EQ(written(confirmed.bells()), QString());
    preferences.presence.awayMinutes = 20;
    confirmed.setPreferences(preferences);
    EXPECT_EQ(written(confirmed.bells()),
              QLatin1String(
                  "QuietDnd=1 QuietCalls=1 QuietFullScreen=1 QuietLocked=1 QuietAwayMinutes=20"));
}

// Read leniently and written only once stored or changed in the dialog.
TEST(VisualBellSetting, ReadLenientlyAndWrittenOnceStoredOrChanged) {
    // Only "1" turns the visual bell on. A missing value stays unwritten, while any stored value
    // is written back as "1" or "0", so "yes" and " 1" become "0".
    const QDateTime now = utc("2026-12-17T07:00:00");
    const auto written = [](const BellSettings& settings) {
        for (const auto& [key, text] : bellSettingsValues(settings)) {
            if (key == QLatin1String("VisualBell")) {
                return text;
            }
        }
        return QStringLiteral("(none)");
    };
    const struct {
        const char* stored; // none: missing
        bool on;
        const char* written;
    } cases[] = {
        {nullptr, false, "(none)"}, {"1", true, "1"},   {"0", false, "0"},
        {"yes", false, "0"},        {" 1", false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        const BellSettings settings = readBellSettings(
            [&c](const QString& key) {
                return key == QLatin1String("VisualBell") && c.stored
                           ? QString::fromLatin1(c.stored)
                           : QString();
            },
            now);
        EXPECT_EQ(settings.preferences.visualBell, c.on);
        EXPECT_EQ(written(settings), QLatin1String(c.written));
    }

    // A changed presence choice leaves VisualBell unwritten. Once it is set it stays written, so
    // turning it off again writes "0".
    ClockSettings confirmed;
    Preferences preferences = confirmed.bells().preferences;
    preferences.presence.calls = false;
    confirmed.setPreferences(preferences);
    EXPECT_EQ(written(confirmed.bells()), QLatin1String("(none)")) << "another choice changed";
    preferences.visualBell = true;
    confirmed.setPreferences(preferences);
    EXPECT_EQ(written(confirmed.bells()), QLatin1String("1"));
    preferences.visualBell = false;
    confirmed.setPreferences(preferences);
    EXPECT_EQ(written(confirmed.bells()), QLatin1String("0")) << "once stored, kept";
}

TEST(PresenceSettings, ToolTipSaysWhatKeepsTheBellsQuiet) {
    // One tooltip for each PresenceCondition.
    const struct {
        PresenceCondition condition;
        const char* tip;
    } cases[] = {
        {PresenceCondition::DoNotDisturb, "Bells quiet: Do Not Disturb is on"},
        {PresenceCondition::Call, "Bells quiet: microphone in use"},
        {PresenceCondition::FullScreen, "Bells quiet: a full-screen window is active"},
        {PresenceCondition::Locked, "Bells quiet: the screen is locked"},
        {PresenceCondition::Away, "Bells quiet: you are away"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(presenceToolTip(c.condition), QLatin1String(c.tip));
    }
}

} // namespace
