#pragma once

// The players' notifications, kept back while the clock is held, and while a
// tick's step runs, which may start a hold after it has posted some: they run
// after the rest of a step that waited for a play, in the order they came, as
// they did when a waited play held the thread.

#include "core/TimePorts.h"

#include <functional>
#include <vector>

class HeldNotifications : public EventQueue {
public:
    HeldNotifications(EventQueue& events, std::function<bool()> clockHeld)
        : m_events(events), m_clockHeld(std::move(clockHeld)) {}

    void post(std::function<void()> handler) override;

    // A tick's step begins, or ends: at its end, unless the clock is held,
    // what was kept goes on to the queue.
    void stepBegins() { ++m_depth; }
    void stepEnds();
    // Hands every kept notification on to the queue.
    void release();

private:
    EventQueue& m_events;
    std::function<bool()> m_clockHeld;
    int m_depth = 0;
    std::vector<std::function<void()>> m_kept;
};
