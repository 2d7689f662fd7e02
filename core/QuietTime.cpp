/*
 * Reads and writes the stored texts of the bell settings, decides whether a scheduled bell rings,
 * and gives pause ends and tray tips. readBellSettings passes each key's text to a lenient parser.
 * bellSettingsValues writes the same fields back with the matching formatters, swapping QuietFrom
 * and QuietTo the same way the read does. parsePausedUntil relies on pauseEndFor to cap a stored
 * pause. scheduledBellVerdict checks the pause first, then the hour range, then the day.
 */
#include "core/QuietTime.h"

#include "core/SettingsTable.h"

#include <QCoreApplication>

#include <algorithm>

namespace quiet {

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm");
const QString kStampFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
// Length of a days text: one character per weekday.
constexpr int kDays = 7;
constexpr qint64 kHour = 3600;

// An empty view passes, so callers check the length first.
bool allDigits(QStringView text) {
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

// `now` with its date and time replaced: the same time zone, whatever kind
// of zone `now` carries.
QDateTime wallTimeIn(const QDateTime& now, QDate date, QTime time) {
    QDateTime result = now;
    result.setDate(date);
    result.setTime(time);
    return result;
}

QDateTime toWholeSecond(const QDateTime& t) {
    // Drops the milliseconds, so 10:00:00.750 becomes 10:00:00 and matches what the seconds-only
    // stamp reads back after a restart.
    return t.addMSecs(-(t.time().msec()));
}

} // namespace

bool parseEnabled(const QString& text) {
    return text == QLatin1String("1");
}

QString formatEnabled(bool enabled) {
    return enabled ? QStringLiteral("1") : QStringLiteral("0");
}

QTime parseTimeOfDay(const QString& text) {
    // The shape is checked before QTime::fromString. "7:30" fails on length and "ab:cd" fails on
    // digits. "25:00" passes the shape, but fromString returns an invalid QTime for it.
    if (text.size() != 5 || text[2] != QLatin1Char(':') || !allDigits(QStringView(text).left(2)) ||
        !allDigits(QStringView(text).mid(3))) {
        return {};
    }
    return QTime::fromString(text, kTimeFormat);
}

QString formatTimeOfDay(QTime time) {
    return time.toString(kTimeFormat);
}

std::array<bool, 7> parseDays(const QString& text) {
    std::array<bool, 7> days{true, true, true, true, true, true, true};
    if (text.size() != kDays) {
        return days;
    }
    // Filled apart from `days`, so one bad character anywhere ("11x0000") gives all days rather
    // than a half-read array.
    std::array<bool, 7> read{};
    for (int i = 0; i < kDays; ++i) {
        if (text[i] == QLatin1Char('1')) {
            read[i] = true;
        } else if (text[i] != QLatin1Char('0')) {
            return days;
        }
    }
    return read;
}

QString formatDays(const std::array<bool, 7>& days) {
    QString text;
    for (const bool on : days) {
        text += on ? QLatin1Char('1') : QLatin1Char('0');
    }
    return text;
}

int parseVolume(const QString& text) {
    // At most three digits keeps toInt far from overflow. "250" clamps to 100; "-5" fails the
    // digit test and is full volume.
    if (text.isEmpty() || text.size() > 3 || !allDigits(text)) {
        return kFullVolume;
    }
    const int value = text.toInt();
    return value <= kFullVolume ? value : kFullVolume;
}

QString formatVolume(int percent) {
    return QString::number(percent);
}

int parseIntervalMinutes(const QString& text) {
    // A three-digit text such as "120" is no interval (0), not clamped to the maximum.
    if (text.isEmpty() || text.size() > 2 || !allDigits(text)) {
        return 0;
    }
    return std::min(text.toInt(), kMaxIntervalMinutes);
}

bool parseChoice(const QString& text) {
    return text != QLatin1String("0");
}

int parseAwayMinutes(const QString& text) {
    // Unlike the volume, a value above the maximum is off rather than clamped: "240" stays 240,
    // "300" becomes 0.
    if (text.isEmpty() || text.size() > 3 || !allDigits(text)) {
        return 0;
    }
    const int value = text.toInt();
    return value <= kMaxAwayMinutes ? value : 0;
}

QDateTime parsePausedUntil(const QString& text, const QDateTime& now) {
    // Only a text of exactly the stamp's length is tried, so trailing or missing characters are
    // rejected before parsing.
    if (text.size() != kStampFormat.size()) {
        return {};
    }
    const QDateTime read = QDateTime::fromString(text, kStampFormat);
    if (!read.isValid()) {
        return {};
    }
    // Only the read date and time are used; the zone comes from `now`.
    const QDateTime until = wallTimeIn(now, read.date(), read.time());
    // The cap is the "Until tomorrow" end from `now`: chosen at 23:00, a stamp later than 06:00
    // the next morning is dropped.
    if (!until.isValid() || until > pauseEndFor(PauseLength::UntilTomorrow, now)) {
        return {};
    }
    return until;
}

QString formatPausedUntil(const QDateTime& until) {
    return until.isValid() ? until.toString(kStampFormat) : QString();
}

QuietHours parseQuietHours(const QString& enabled, const QString& from, const QString& to,
                           const QString& days) {
    QuietHours quiet;
    const QTime ringFrom = parseTimeOfDay(from);
    const QTime ringTo = parseTimeOfDay(to);
    // The hours are limited only when the flag is "1" and both times read.
    quiet.limited = parseEnabled(enabled) && ringFrom.isValid() && ringTo.isValid();
    if (ringFrom.isValid()) {
        quiet.ringFrom = ringFrom;
    }
    if (ringTo.isValid()) {
        quiet.ringTo = ringTo;
    }
    quiet.ringDays = parseDays(days);
    return quiet;
}

BellSettings readBellSettings(const SettingLookup& value, const QDateTime& now) {
    const auto text = [&value](Setting setting) { return value(settingKey(setting)); };
    BellSettings settings;
    // The keys hold the quiet range: the bells ring from its end to its start.
    settings.preferences.quiet =
        parseQuietHours(text(Setting::QuietEnabled), text(Setting::QuietTo),
                        text(Setting::QuietFrom), text(Setting::QuietDays));
    settings.pausedUntil = parsePausedUntil(text(Setting::PausedUntil), now);
    settings.preferences.volume = parseVolume(text(Setting::Volume));
    const QString interval = text(Setting::IntervalMinutes);
    settings.preferences.intervalMinutes = parseIntervalMinutes(interval);
    // Stored means any text at all was present: an unreadable "abc" counts as stored, though it
    // parses to 0.
    settings.intervalStored = !interval.isEmpty();
    PresenceChoices& presence = settings.preferences.presence;
    presence.doNotDisturb = parseChoice(text(Setting::QuietDnd));
    presence.calls = parseChoice(text(Setting::QuietCalls));
    presence.fullScreen = parseChoice(text(Setting::QuietFullScreen));
    presence.locked = parseChoice(text(Setting::QuietLocked));
    presence.awayMinutes = parseAwayMinutes(text(Setting::QuietAwayMinutes));
    // Set when any one of the five presence keys has text; then all five are written back
    // together.
    settings.presenceStored = false;
    for (const Setting key : {Setting::QuietDnd, Setting::QuietCalls, Setting::QuietFullScreen,
                              Setting::QuietLocked, Setting::QuietAwayMinutes}) {
        settings.presenceStored = settings.presenceStored || !text(key).isEmpty();
    }
    const QString visualBell = text(Setting::VisualBell);
    settings.preferences.visualBell = parseEnabled(visualBell);
    settings.visualBellStored = !visualBell.isEmpty();
    return settings;
}

QList<std::pair<QString, QString>> bellSettingsValues(const BellSettings& settings) {
    // QuietFrom takes ringTo and QuietTo takes ringFrom, mirroring the swap in readBellSettings,
    // so a read followed by a write keeps each key's text.
    QList<std::pair<QString, QString>> values{
        {settingKey(Setting::QuietEnabled), formatEnabled(settings.preferences.quiet.limited)},
        {settingKey(Setting::QuietFrom), formatTimeOfDay(settings.preferences.quiet.ringTo)},
        {settingKey(Setting::QuietTo), formatTimeOfDay(settings.preferences.quiet.ringFrom)},
        {settingKey(Setting::QuietDays), formatDays(settings.preferences.quiet.ringDays)},
        {settingKey(Setting::PausedUntil), formatPausedUntil(settings.pausedUntil)},
        {settingKey(Setting::Volume), formatVolume(settings.preferences.volume)},
    };
    // On a first run with no stored interval and 0 minutes, no IntervalMinutes line is written.
    if (settings.intervalStored || settings.preferences.intervalMinutes != 0) {
        values.append({settingKey(Setting::IntervalMinutes),
                       QString::number(settings.preferences.intervalMinutes)});
    }
    if (settings.presenceStored) {
        const PresenceChoices& presence = settings.preferences.presence;
        values.append({settingKey(Setting::QuietDnd), formatEnabled(presence.doNotDisturb)});
        values.append({settingKey(Setting::QuietCalls), formatEnabled(presence.calls)});
        values.append({settingKey(Setting::QuietFullScreen), formatEnabled(presence.fullScreen)});
        values.append({settingKey(Setting::QuietLocked), formatEnabled(presence.locked)});
        values.append(
            {settingKey(Setting::QuietAwayMinutes), QString::number(presence.awayMinutes)});
    }
    if (settings.visualBellStored) {
        values.append(
            {settingKey(Setting::VisualBell), formatEnabled(settings.preferences.visualBell)});
    }
    return values;
}

// With the hours limited, a time belongs to the range that began last at or
// before it: the same day from `ringFrom` on, the day before until then.
// Whether it falls inside that range is the range's length against the time
// since it began.
Verdict scheduledBellVerdict(const QuietHours& quiet, const QDateTime& pausedUntil,
                             const QDateTime& at) {
    if (pausedUntil.isValid() && at < pausedUntil) {
        return Verdict::Paused;
    }
    QDate day = at.date();
    if (quiet.limited) {
        // Milliseconds since midnight. With a ring range of 22:00 to 07:00, a time of 02:00 is
        // below `from`, so the day moves back one and 02:00 < 07:00 is inside. At 07:00 it is
        // outside. With 07:00 to 22:00, 21:45 is at or after `from` and below `to`, so it is
        // inside. With equal times, every time is inside.
        const int t = at.time().msecsSinceStartOfDay();
        const int from = quiet.ringFrom.msecsSinceStartOfDay();
        const int to = quiet.ringTo.msecsSinceStartOfDay();
        bool inside = false;
        if (t >= from) {
            inside = from < to ? t < to : true;
        } else {
            day = day.addDays(-1);
            inside = to <= from && t < to;
        }
        if (!inside) {
            return Verdict::OutsideHours;
        }
    }
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, giving indices 0 to 6.
    return quiet.ringDays[static_cast<std::size_t>(day.dayOfWeek() - 1)] ? Verdict::Rings
                                                                         : Verdict::QuietDay;
}

QDateTime pauseEndFor(PauseLength length, const QDateTime& now) {
    switch (length) {
    case PauseLength::OneHour:
        return toWholeSecond(now.addSecs(kHour));
    case PauseLength::ThreeHours:
        return toWholeSecond(now.addSecs(3 * kHour));
    case PauseLength::UntilTomorrow:
        break;
    }
    // Any length other than the two hour cases ends at 06:00 of the next calendar date in `now`'s
    // zone; 06:00 is already a whole second.
    return wallTimeIn(now, now.date().addDays(1), QTime(6, 0));
}

bool pauseOver(const QDateTime& pausedUntil, const QDateTime& now) {
    // The pause is over at `until` exactly, matching the `at < pausedUntil` test of the verdict.
    return pausedUntil.isValid() && now >= pausedUntil;
}

QString pauseToolTip(const QDateTime& pausedUntil) {
    // Shown as HH:mm only, so the seconds of the stored end are not shown.
    return QCoreApplication::translate("quiet", "Bells paused until %1")
        .arg(pausedUntil.toString(kTimeFormat));
}

QString presenceToolTip(PresenceCondition condition) {
    switch (condition) {
    case PresenceCondition::DoNotDisturb:
        return QCoreApplication::translate("quiet", "Bells quiet: Do Not Disturb is on");
    case PresenceCondition::Call:
        return QCoreApplication::translate("quiet", "Bells quiet: microphone in use");
    case PresenceCondition::FullScreen:
        return QCoreApplication::translate("quiet", "Bells quiet: a full-screen window is active");
    case PresenceCondition::Locked:
        return QCoreApplication::translate("quiet", "Bells quiet: the screen is locked");
    case PresenceCondition::Away:
        break;
    }
    // Reached for Away and for any other value that falls out of the switch.
    return QCoreApplication::translate("quiet", "Bells quiet: you are away");
}

} // namespace quiet
