#pragma once

// The players' notifications, kept back while a handler runs and while the
// clock is held: they run after the handler, and after the rest of a step
// that waited for a play, in the order they came, as they did when a waited
// play held the thread.

#include "core/TimePorts.h"

#include <functional>
#include <vector>

class HeldNotifications : public EventQueue {
public:
    HeldNotifications(EventQueue& events, std::function<bool()> clockHeld)
        : m_events(events), m_clockHeld(std::move(clockHeld)) {}

    void post(std::function<void()> handler) override;

    // A handler begins, or ends: at the end of the outermost one, unless
    // the clock is held, what was kept goes on to the queue.
    void handlerBegins() { ++m_depth; }
    void handlerEnds();
    // Hands every kept notification on to the queue.
    void release();

private:
    EventQueue& m_events;
    std::function<bool()> m_clockHeld;
    int m_depth = 0;
    std::vector<std::function<void()>> m_kept;
};
