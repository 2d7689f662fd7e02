#include "core/ClockHold.h"

#include <utility>

void ClockHold::start(const std::function<bool()>& play) {
    m_held = true;
    bool holds = false;
    try {
        holds = play();
    } catch (...) {
        m_held = false;
        m_rests.clear();
        throw;
    }
    // A play whose end came already, inside `play`, has ended the hold.
    if (!holds) {
        m_held = false;
    }
}

void ClockHold::then(std::function<void()> rest) {
    if (m_held) {
        m_rests.push_back(std::move(rest));
    } else {
        rest();
    }
}

void ClockHold::end() {
    m_held = false;
    std::vector<std::function<void()>> rests = std::exchange(m_rests, {});
    for (auto rest = rests.begin(); rest != rests.end(); ++rest) {
        if (m_held) {
            // A rest started another hold: the step goes on after that one,
            // its own rests first.
            m_rests.insert(m_rests.end(), std::make_move_iterator(rest),
                           std::make_move_iterator(rests.end()));
            return;
        }
        (*rest)();
    }
}

// A tick that runs after the hold (in an error box at its end) stands for
// the one owed.
bool ClockHold::tickRuns() {
    m_tickOwed = m_held;
    return !m_held;
}

bool ClockHold::takeOwedTick() {
    return std::exchange(m_tickOwed, false);
}

// Kept events run before any that come after them, also after the hold.
bool ClockHold::keep(std::function<void()> event) {
    if (m_runningKept || (!m_held && m_kept.empty())) {
        return false;
    }
    m_kept.push_back(std::move(event));
    return true;
}

bool ClockHold::keepWhileHeld(std::function<void()> event) {
    return m_held && keep(std::move(event));
}

void ClockHold::runKept() {
    if (m_kept.empty()) {
        return;
    }
    std::function<void()> event = std::move(m_kept.front());
    m_kept.pop_front();
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{m_runningKept = true};
    event();
}
