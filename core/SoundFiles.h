#pragma once

// The program's own sounds: their file names, where the chime recording is
// cut, and where a short bell ends. The clock, the build tool that
// synthesises the sounds and the tests all read them from here, so this
// header needs nothing but the standard library.

#include <array>
#include <cstdint>

namespace sounds {

inline constexpr char kMainBell[] = "bell.wav";
inline constexpr char kQuarterBell[] = "sbell.wav";
// The soft taps that come before a bell.
inline constexpr char kMainTap[] = "Invite.wav";
inline constexpr char kQuarterTap[] = "sInvite.wav";
// The quarter chimes, one recording, and the hour's stroke.
inline constexpr char kChime[] = "clock.wav";
inline constexpr char kStrike[] = "clock2.wav";

// More bells to choose from in the bell edits, each as loud as the main bell.
inline constexpr char kDeepBowl[] = "deep-bowl.wav";
inline constexpr char kBrightBowl[] = "bright-bowl.wav";
inline constexpr char kTempleGong[] = "temple-gong.wav";
inline constexpr char kTingsha[] = "tingsha.wav";
inline constexpr char kTowerBell[] = "tower-bell.wav";

inline constexpr std::array<const char*, 11> kAll{kMainBell,   kQuarterBell, kMainTap,  kQuarterTap,
                                                  kChime,      kStrike,      kDeepBowl, kBrightBowl,
                                                  kTempleGong, kTingsha,     kTowerBell};

// The chime recording's rate, and the sample at which each of its four
// changes ends: one change is the first quarter, all four the full hour.
inline constexpr int kChimeSampleRate = 22050;
inline constexpr std::array<std::int32_t, 4> kChimeChangeEnds{104085, 193492, 296391, 423014};

// Where the chime is cut for a quarter starting at `minute` (0, 15, 30, 45):
// on the hour the whole recording, otherwise one change per quarter.
constexpr std::int32_t chimeEndForMinute(int minute) {
    const int quarter = minute / 15;
    return quarter == 0 ? kChimeChangeEnds[3] : kChimeChangeEnds[quarter - 1];
}

// Where a short bell is cut, in milliseconds.
inline constexpr std::int64_t kShortMainBellMs = 10000;
inline constexpr std::int64_t kShortQuarterBellMs = 7000;

} // namespace sounds
