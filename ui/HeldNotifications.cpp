/*
 * Posts each handler to the wrapped queue at once, or keeps it while a step runs or the clock is
 * held; stepEnds and release later post the kept ones in arrival order.
 */
#include "ui/HeldNotifications.h"

#include <utility>

void HeldNotifications::post(std::function<void()> handler) {
    if (m_depth > 0 || m_clockHeld()) {
        m_kept.push_back(std::move(handler));
    } else {
        m_events.post(std::move(handler));
    }
}

void HeldNotifications::stepEnds() {
    if (--m_depth == 0 && !m_clockHeld()) {
        release();
    }
}

void HeldNotifications::release() {
    for (std::function<void()>& handler : std::exchange(m_kept, {})) {
        m_events.post(std::move(handler));
    }
}
