#pragma once

// A waited play (a prelude's tap, a quarter's chime) holds the clock, not
// the thread: the step that started it goes on when the play ends, and the
// event loop runs meanwhile, so the window repaints and answers. What the
// clock's behaviour sees keeps the order it had when the thread itself was
// held: the ticks due during a hold are not made up (one tick is owed, to
// run once the hold is over), and the events that reach the clock meanwhile
// are kept and run after it, in the order they came.

#include <deque>
#include <functional>
#include <vector>

class ClockHold {
public:
    bool isHeld() const { return m_held; }

    // Starts a play that the running step waits for. `play` returns whether
    // it holds: then the clock is held until end(). A `play` that raises
    // holds nothing.
    void start(const std::function<bool()>& play);
    // The rest of the running step: at once when nothing holds the clock,
    // else at the end of the hold, after the rests given before it.
    void then(std::function<void()> rest);
    // The waited play ended, however: the step goes on. A rest that raises
    // ends the step there, as a raise ends a step, and the rests after it
    // are dropped; the error goes on to the caller.
    void end();

    // A tick: true when it runs now. One that comes during a hold is
    // dropped, and one tick is owed instead.
    bool tickRuns();
    // Whether a tick fell due during the last hold; asked once it is over.
    bool takeOwedTick();

    // An event for the clock: during a hold it is kept (true) to run after
    // the hold; otherwise the caller runs it now (false).
    bool keep(std::function<void()> event);
    // A play's end is no user's request: it waits only while the clock is
    // held, and goes before the events kept.
    bool keepWhileHeld(std::function<void()> event);
    bool hasKept() const { return !m_kept.empty(); }
    // Runs the oldest kept event. It may start a hold of its own: the
    // events after it then wait for that hold's end.
    void runKept();

private:
    bool m_held = false;
    bool m_tickOwed = false;
    bool m_runningKept = false;
    std::vector<std::function<void()>> m_rests;
    std::deque<std::function<void()>> m_kept;
};

// The rest of a step, for the parts of the clock that ring: `then` of the
// clock's hold, or at once where nothing holds (parts used on their own).
using Then = std::function<void(std::function<void()> rest)>;
inline void runNow(std::function<void()> rest) {
    rest();
}
