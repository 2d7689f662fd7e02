#pragma once

// The clock's settings, in one table: the key each is stored under, how it
// is stored, the value a first run starts with and, for the numbers, the
// limits of their spin edits. The load, the change handlers, the save and
// the window's controls all read it.

#include <QString>
#include <array>

enum class Setting { Mode, Bell, Quarter, TimesPerDay, SittingMinutes, WalkingMinutes };

enum class SettingKind {
    Text,        // stored as written (the mode, the sound files)
    Count,       // stored as the number its spin edit reads
    TypedNumber, // a number stored as typed, even when no number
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

// In the order they are written at a first run and saved.
extern const std::array<SettingSpec, 6> kSettings;

const SettingSpec& settingSpec(Setting id);
QString settingKey(Setting id);
