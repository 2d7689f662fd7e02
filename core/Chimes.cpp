/*
 * Plays a quarter's chime through the clock's hold and, on the hour, sets a countdown that
 * secondPassed turns into the hour's strokes, one tick at a time.
 */
#include "core/Chimes.h"

#include "core/SoundFiles.h"

void Chimes::chime(int hour, int minute) {
    // Midnight strikes 12, and afternoon hours strike as 1 to 11: 15 becomes 3.
    if (hour == 0) {
        hour = 12;
    }
    if (hour > 12) {
        hour -= 12;
    }
    m_hold.start([this, minute] {
        return m_players.playChime(QLatin1String(sounds::kChime),
                                   sounds::chimeEndForMinute(minute));
    });
    if (minute != 0) {
        return;
    }
    // Runs once the chime's hold ends, or at once when the chime did not hold.
    m_hold.then([this, hour] {
        m_players.openStrikes(QLatin1String(sounds::kStrike));
        // An odd count, so the first tick is silent: for 3 o'clock, count 7 strikes at 6, 4 and 2.
        m_strikeCount = 2 * hour + 1;
    });
}

bool Chimes::secondPassed() {
    if (m_strikeCount <= 0) {
        return false;
    }
    if (m_strikeCount % 2 == 0) {
        m_players.strike(QLatin1String(sounds::kStrike));
    }
    --m_strikeCount;
    return m_strikeCount == 0;
}
