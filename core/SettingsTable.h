#pragma once

// The clock's settings, in one table: the key each is stored under, how it
// is stored, the value a first run starts with and, for the numbers, their
// limits. The load, the edits, the saves and the window's controls all read
// it, and the rules below are the one place a value is checked.

#include <QString>
#include <array>
#include <optional>

enum class Setting {
    // The window's settings, saved together on close.
    Mode,
    Bell,
    Quarter,
    TimesPerDay,
    SittingMinutes,
    WalkingMinutes,
    // The quiet hours, the pause and the volume, saved on their own. The
    // quiet keys hold the quiet range, as their names say: the bells are
    // silent from QuietFrom until QuietTo.
    QuietEnabled,
    QuietFrom,
    QuietTo,
    QuietDays,
    PausedUntil,
    Volume,
    // The interval bell while sitting, in minutes (0: none); saved with the
    // quiet hours, and only once it has been set.
    IntervalMinutes,
    // Which signs of the user's presence keep the scheduled bells quiet
    // ("0"/"1"), and after how many minutes away (0: never); saved with the
    // quiet hours, and only once one of them has been set.
    QuietDnd,
    QuietCalls,
    QuietFullScreen,
    QuietLocked,
    QuietAwayMinutes,
    // Whether a bell also shows a desktop notification ("0"/"1"); saved
    // with the quiet hours, and only once it has been set.
    VisualBell,
};

enum class SettingKind {
    Text,        // stored as written (the mode, the sound files)
    Count,       // stored as the number its spin edit reads
    TypedNumber, // a number stored as typed, even when no number
    Lenient,     // read leniently: a value that cannot be read is its default
};

struct SettingSpec {
    Setting id;
    const char* key;
    SettingKind kind;
    const char* defaultText;
    int minimum = 0;
    int maximum = 0;
    int step = 0;
};

// The window's six first, in the order they are written at a first run and
// saved; then the lenient ones, in the order they are saved.
extern const std::array<SettingSpec, 19> kSettings;

const SettingSpec& settingSpec(Setting id);
QString settingKey(Setting id);
// The setting stored under `name`, whatever its letter case.
const SettingSpec* settingNamed(const QString& name);

// ---- A number's value

// What a number's text reads as, unclamped: leading white space, an optional
// sign and decimal digits, within 32 bits; the minimum for any other text.
int numberIn(const SettingSpec& spec, const QString& text);
// The text a number shows once it is set to `value`: within its limits.
QString limitedText(const SettingSpec& spec, int value);
// The text saved for a setting that holds `text`: a count as the number its
// text reads, anything else as it is.
QString savedText(const SettingSpec& spec, const QString& text);

// A typed integer as a number's text reads: leading white space, an optional
// sign, decimal digits and nothing after them, within 32 bits.
std::optional<int> parseTypedInteger(QStringView text);
