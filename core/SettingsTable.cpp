/*
 * Holds each setting's key, kind, default text and numeric limits, plus helpers that read and
 * write number texts through an entry. settingSpec indexes the array by the Setting value, so the
 * rows must stay in the enum's order. settingNamed searches the keys case-insensitively. Typed
 * numbers that cannot be read fall back to the entry's minimum.
 */
#include "core/SettingsTable.h"

#include "core/QuietTime.h"
#include "core/SoundFiles.h"

#include <algorithm>

const std::array<SettingSpec, 19> kSettings = {{
    {Setting::Mode, "Mode", SettingKind::Text, "Hourly"},
    {Setting::Bell, "Bell", SettingKind::Text, sounds::kMainBell},
    {Setting::Quarter, "Quarter", SettingKind::Text, sounds::kQuarterBell},
    {Setting::TimesPerDay, "TimesPerDay", SettingKind::Count, "3", 1, 99, 1},
    {Setting::SittingMinutes, "Time1", SettingKind::TypedNumber, "20", 1, 99, 5},
    {Setting::WalkingMinutes, "Time2", SettingKind::TypedNumber, "5", 0, 99, 2},
    {Setting::QuietEnabled, "QuietEnabled", SettingKind::Lenient, "0"},
    {Setting::QuietFrom, "QuietFrom", SettingKind::Lenient, "22:00"},
    {Setting::QuietTo, "QuietTo", SettingKind::Lenient, "07:00"},
    {Setting::QuietDays, "QuietDays", SettingKind::Lenient, "1111111"},
    {Setting::PausedUntil, "PausedUntil", SettingKind::Lenient, ""},
    {Setting::Volume, "Volume", SettingKind::Lenient, "100", 0, quiet::kFullVolume},
    {Setting::IntervalMinutes, "IntervalMinutes", SettingKind::Lenient, "0", 0,
     quiet::kMaxIntervalMinutes},
    {Setting::QuietDnd, "QuietDnd", SettingKind::Lenient, "1"},
    {Setting::QuietCalls, "QuietCalls", SettingKind::Lenient, "1"},
    {Setting::QuietFullScreen, "QuietFullScreen", SettingKind::Lenient, "1"},
    {Setting::QuietLocked, "QuietLocked", SettingKind::Lenient, "1"},
    {Setting::QuietAwayMinutes, "QuietAwayMinutes", SettingKind::Lenient, "0", 0,
     quiet::kMaxAwayMinutes},
    {Setting::VisualBell, "VisualBell", SettingKind::Lenient, "0"},
}};

const SettingSpec& settingSpec(Setting id) {
    // No bounds check: `id` must be one of the enum's values, each matching its row.
    return kSettings[static_cast<std::size_t>(id)];
}

QString settingKey(Setting id) {
    return QLatin1String(settingSpec(id).key);
}

const SettingSpec* settingNamed(const QString& name) {
    for (const SettingSpec& spec : kSettings) {
        // The first key that matches in any case wins; an unknown name gives nullptr.
        if (name.compare(QLatin1String(spec.key), Qt::CaseInsensitive) == 0) {
            return &spec;
        }
    }
    return nullptr;
}

std::optional<int> parseTypedInteger(QStringView text) {
    QStringView rest = text;
    // QChar::isSpace, so tabs and other white space are skipped too.
    while (!rest.isEmpty() && rest.front().isSpace()) {
        rest = rest.sliced(1);
    }
    QStringView digits = rest;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) {
        digits = digits.sliced(1);
    }
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
    }
    bool ok = false;
    // The sign and digits are checked first, so toInt only fails on overflow. " +12" gives 12, and
    // "99999999999" gives nullopt.
    const int value = rest.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int numberIn(const SettingSpec& spec, const QString& text) {
    // Unreadable text becomes the minimum: an "abc" for Time1 gives 1.
    return parseTypedInteger(text).value_or(spec.minimum);
}

QString limitedText(const SettingSpec& spec, int value) {
    // max() keeps clamp's lower bound at or below its upper bound. TimesPerDay 150 becomes "99"
    // and 0 becomes "1".
    return QString::number(std::clamp(value, spec.minimum, std::max(spec.minimum, spec.maximum)));
}

QString savedText(const SettingSpec& spec, const QString& text) {
    // Only Count texts are rewritten: " 7" becomes "7" and "abc" becomes "1", but "150" stays
    // "150" because nothing clamps here. Other kinds keep their text unchanged.
    return spec.kind == SettingKind::Count ? QString::number(numberIn(spec, text)) : text;
}
