#include "core/RandomBell.h"

// The ring comes before the draw: a ring that fails leaves both counters
// equal, and the next minute tries it again.
bool RandomBell::minutePassed(const std::function<void()>& ring, const Then& then) {
    if (m_elapsed != m_target) {
        ++m_elapsed;
        return false;
    }
    bool rang = false;
    if (m_elapsed != 0) {
        ring();
        rang = true;
    }
    then([this] {
        m_target = static_cast<qint32>(randomDraw(m_seed, randomRange(m_timesPerDay)));
        m_elapsed = 0;
    });
    return rang;
}
