/*
 * Works out a day's shade and the totals and streaks over all logged sittings; statsFor gathers
 * minutes per day first, then walks the days in date order for the streaks.
 */
#include "core/SittingStats.h"

#include <algorithm>

namespace sittings {

// The highest floor reached wins: 20 minutes passes floors 1 and 15 but not 30, giving shade 2.
int shadeFor(int minutes) {
    int shade = 0;
    for (int i = 1; i < kShades; ++i) {
        if (minutes >= kShadeFloors[i]) {
            shade = i;
        }
    }
    return shade;
}

Stats statsFor(const QList<SittingRecord>& records, const QDate& today) {
    Stats stats;
    for (const SittingRecord& record : records) {
        const QDate day = record.start.date();
        stats.minutesByDay[day] += record.minutesSat;
        stats.allMinutes += record.minutesSat;
        ++stats.sittings;
        if (day.year() == today.year() && day.month() == today.month()) {
            stats.monthMinutes += record.minutesSat;
        }
        // Monday of today's week: dayOfWeek is 1 for Monday, so a Wednesday goes back two days.
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        if (day >= monday && day <= today) {
            stats.weekMinutes += record.minutesSat;
        }
    }
    // A sitting stopped before its first minute is no day of practice.
    QDate previous;
    int run = 0;
    for (auto it = stats.minutesByDay.cbegin(); it != stats.minutesByDay.cend(); ++it) {
        if (it.value() <= 0) {
            continue;
        }
        // The map keeps days in order, so a day one after the last day with minutes extends the
        // run; any gap restarts it at 1.
        run = previous.isValid() && previous.daysTo(it.key()) == 1 ? run + 1 : 1;
        previous = it.key();
        stats.longestStreak = std::max(stats.longestStreak, run);
    }
    // The last run is current only when it ends today or yesterday; one ending on a later date
    // leaves it at 0.
    if (previous.isValid() && previous <= today && previous.daysTo(today) <= 1) {
        stats.currentStreak = run;
    }
    return stats;
}

} // namespace sittings
