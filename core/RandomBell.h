#pragma once

// The random bell: after a drawn number of minutes the main bell rings,
// then the next wait is drawn.

#include "core/ClockHold.h"
#include "core/RandomDraw.h"

#include <functional>

class RandomBell {
public:
    // The count of bells in eight hours, as its control reads now.
    void setTimesPerDay(int count) { m_timesPerDay = count; }
    // A changed count starts the waiting over at the next minute.
    void restart() {
        m_elapsed = 0;
        m_target = 0;
    }
    // A minute passed. `ring` rings the bell; true when it rang. The next
    // wait is drawn in `then`, after the ring.
    bool minutePassed(const std::function<void()>& ring, const Then& then = runNow);
    // Whether the next minutePassed() rings.
    bool ringsAtNextMinute() const { return m_elapsed == m_target && m_elapsed != 0; }

    qint32 elapsed() const { return m_elapsed; }
    qint32 target() const { return m_target; }

private:
    int m_timesPerDay = 0;
    qint32 m_elapsed = 0;
    qint32 m_target = 0;
    quint32 m_seed = 0;
};
