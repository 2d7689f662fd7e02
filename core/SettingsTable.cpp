#include "core/SettingsTable.h"

#include "core/SoundFiles.h"

const std::array<SettingSpec, 6> kSettings = {{
    {Setting::Mode, "Mode", SettingKind::Text, "Hourly"},
    {Setting::Bell, "Bell", SettingKind::Text, sounds::kMainBell},
    {Setting::Quarter, "Quarter", SettingKind::Text, sounds::kQuarterBell},
    {Setting::TimesPerDay, "TimesPerDay", SettingKind::Count, "3", 1, 99, 1},
    {Setting::SittingMinutes, "Time1", SettingKind::TypedNumber, "20", 1, 99, 5},
    {Setting::WalkingMinutes, "Time2", SettingKind::TypedNumber, "5", 0, 99, 2},
}};

const SettingSpec& settingSpec(Setting id) {
    return kSettings[static_cast<std::size_t>(id)];
}

QString settingKey(Setting id) {
    return QLatin1String(settingSpec(id).key);
}
