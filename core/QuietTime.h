#pragma once

// When the scheduled bells may ring: the hours and days the user allows, a
// pause from the tray, and the one volume. These are the values behind the
// settings keys below, read leniently (a missing or unreadable value is its
// default, never an error) and written back in the exact form they are read.
//
// Only the scheduled bells (hourly, quarter, Westminster with its strikes,
// random) ask; the meditation timer, the players' Play buttons and "Test"
// ring because the user asked for them there and then.
//
// Times here are local wall times, as the clock shows them. Plain Qt Core.

#include "core/PresencePorts.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <array>
#include <functional>
#include <utility>

namespace quiet {

// The values behind the settings keys QuietEnabled, QuietFrom, QuietTo,
// QuietDays, PausedUntil, Volume, IntervalMinutes, the presence's Quiet*
// keys and VisualBell (see SettingsTable.h). QuietFrom and
// QuietTo hold the quiet range: the bells ring from QuietTo until QuietFrom
// (the dialog's "Ring only between" shows those two the other way round).
inline constexpr int kFullVolume = 100;
// As long as the longest sitting.
inline constexpr int kMaxIntervalMinutes = 99;
// How long the user may be away before the bells keep quiet: up to four
// hours, and what the box offers when it is first ticked.
inline constexpr int kMaxAwayMinutes = 240;
inline constexpr int kDefaultAwayMinutes = 20;

// The hours and days in which the scheduled bells may ring. `ringFrom` and
// `ringTo` bound the hours the bells ring ("Ring only between"), not the
// quiet ones:
// - the range is half-open: a bell at `ringFrom` rings, one at `ringTo` does
//   not, so 07:00 to 22:00 rings at 07:00 and 21:45 and is quiet at 22:00;
// - a range whose end comes before its start passes midnight (22:00 to
//   07:00 rings through the night), and a time after midnight in it belongs
//   to the day the range began: with Friday allowed and Saturday not, the
//   bell at 02:00 on Saturday still rings;
// - `ringFrom` equal to `ringTo` is the whole day, beginning at `ringFrom`.
// `ringDays` apply whether or not the hours are limited; with the hours not
// limited a day is the calendar day.
struct QuietHours {
    bool limited = false;
    QTime ringFrom{7, 0};
    QTime ringTo{22, 0};
    // Monday first, as QDate::dayOfWeek() counts from 1.
    std::array<bool, 7> ringDays{true, true, true, true, true, true, true};

    bool operator==(const QuietHours&) const = default;
};

// What the Preferences dialog shows and returns.
struct Preferences {
    QuietHours quiet;
    int volume = kFullVolume;
    // The meditation timer's interval bell, every so many minutes of a
    // sitting; 0: none.
    int intervalMinutes = 0;
    // Which of the desktop's signs of a busy or absent user keep the
    // scheduled bells quiet.
    PresenceChoices presence;
    // Whether a bell also shows a desktop notification.
    bool visualBell = false;

    bool operator==(const Preferences&) const = default;
};

// Everything the new settings keys hold.
struct BellSettings {
    Preferences preferences;
    // Invalid when the bells are not paused.
    QDateTime pausedUntil;
    // The interval is written only once the user has set it, or the store
    // held it: a first run's settings do not name it.
    bool intervalStored = false;
    // Likewise the presence choices, all five together.
    bool presenceStored = false;
    // Likewise the visual bell.
    bool visualBellStored = false;

    bool operator==(const BellSettings&) const = default;
};

// ---- Reading and writing the stored texts ----

// "1" and "0"; anything else is the default, off.
bool parseEnabled(const QString& text);
QString formatEnabled(bool enabled);

// "HH:MM", 24 h, exactly five characters; an invalid QTime otherwise.
QTime parseTimeOfDay(const QString& text);
QString formatTimeOfDay(QTime time);

// Seven characters "1" or "0", Monday first; all days otherwise.
std::array<bool, 7> parseDays(const QString& text);
QString formatDays(const std::array<bool, 7>& days);

// "0" to "100"; anything else, out-of-range numbers included, is full volume,
// so that a damaged value never silences the bells.
int parseVolume(const QString& text);
QString formatVolume(int percent);

// "0" to kMaxIntervalMinutes; anything else is no interval bell.
int parseIntervalMinutes(const QString& text);

// A presence box: "0" is off; anything else, a missing value included, is
// the default, on.
bool parseChoice(const QString& text);

// "0" to kMaxAwayMinutes; anything else is off (0).
int parseAwayMinutes(const QString& text);

// "yyyy-MM-ddTHH:mm:ss", a wall time in `now`'s time zone. Not paused (an
// invalid result) for an empty or unreadable text, and for a time later than
// any pause the menu can make from `now` (see pauseEndFor): a clock set back
// or a hand-edited value must not keep the bells quiet for days.
QDateTime parsePausedUntil(const QString& text, const QDateTime& now);
// Empty when not paused.
QString formatPausedUntil(const QDateTime& until);

// The four hours values together, given as the ring range (`from` is the
// stored QuietTo, `to` the stored QuietFrom): a limit whose from or to time cannot be
// read is no limit (the bells ring as without one), and the time that cannot
// be read keeps its default.
QuietHours parseQuietHours(const QString& enabled, const QString& from, const QString& to,
                           const QString& days);

using SettingLookup = std::function<QString(const QString& key)>;

// Reads all the keys above through `value`, which gives an empty text for a key
// that is not stored.
BellSettings readBellSettings(const SettingLookup& value, const QDateTime& now);
// Name and text of each key, in the settings table's order.
QList<std::pair<QString, QString>> bellSettingsValues(const BellSettings& settings);

// ---- The decision ----

enum class Verdict { Rings, Paused, OutsideHours, QuietDay };

// Whether a scheduled bell due at local time `at` rings, and if not, why.
// A pause comes first, then the hours, then the day.
Verdict scheduledBellVerdict(const QuietHours& quiet, const QDateTime& pausedUntil,
                             const QDateTime& at);

inline bool mayScheduledBellRing(const QuietHours& quiet, const QDateTime& pausedUntil,
                                 const QDateTime& at) {
    return scheduledBellVerdict(quiet, pausedUntil, at) == Verdict::Rings;
}

// ---- The pause ----

enum class PauseLength { OneHour, ThreeHours, UntilTomorrow };

// When a pause chosen at `now` ends, to the whole second (the stored text
// holds no more, and the pause must be the same after a restart):
// one or three hours of real time later, or 06:00 of the next calendar day
// (also when chosen after midnight: at 01:00 "Until tomorrow" is the morning
// after the coming one, as the caption says). The result is in `now`'s time
// zone.
QDateTime pauseEndFor(PauseLength length, const QDateTime& now);

// Whether a pause has run out by itself: true from `until` on. False when
// not paused at all.
bool pauseOver(const QDateTime& pausedUntil, const QDateTime& now);

// The tray icon's tip while paused: "Bells paused until 14:30".
QString pauseToolTip(const QDateTime& pausedUntil);

// The tray icon's tip while a condition of the user's presence keeps the
// scheduled bells quiet: "Bells quiet: microphone in use".
QString presenceToolTip(PresenceCondition condition);

} // namespace quiet
