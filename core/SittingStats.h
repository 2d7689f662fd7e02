#pragma once

// What the picture of one's practice shows, worked out from the log: the
// minutes sat on each day, the totals and the streaks. A day is the date the
// sitter saw, as the log wrote it with its offset, so a journey or a change
// of summer time moves no sitting to another day.

#include "core/SittingLog.h"

#include <QDate>
#include <QList>
#include <QMap>

namespace sittings {

// The calendar's shades: 0 for a day without a sitting, then one step for
// each of kShadeFloors' lower bounds in minutes.
inline constexpr int kShades = 5;
inline constexpr int kShadeFloors[kShades] = {0, 1, 15, 30, 60};
int shadeFor(int minutes);

struct Stats {
    QMap<QDate, int> minutesByDay;
    int weekMinutes = 0;  // Monday to Sunday, the week of `today`
    int monthMinutes = 0; // the month of `today`
    int allMinutes = 0;
    int sittings = 0;
    // Days in a row with a sitting, ending today or, before today's
    // sitting, yesterday.
    int currentStreak = 0;
    int longestStreak = 0;
};

Stats statsFor(const QList<SittingRecord>& records, const QDate& today);

} // namespace sittings
