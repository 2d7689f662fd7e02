#pragma once

// The ports of time: the wall clock, the one-second timer and the queue of
// events that run after the running handler. Qt fills them in the program,
// virtual time in the scenario runner.

#include <QDateTime>
#include <functional>

class WallClock {
public:
    virtual ~WallClock() = default;
    // Local date and time.
    virtual QDateTime now() const = 0;
    // The same instant, without the cost of a local time conversion.
    virtual qint64 msecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
};

// The one-second timer. Ticks arrive on the GUI thread.
class SecondTimer {
public:
    virtual ~SecondTimer() = default;
    virtual void start(std::function<void()> onTick) = 0;
    // One tick out of turn, once the events queued now have run (the tick
    // owed after a hold of the clock); the regular ticks then go on from
    // the next whole second after it.
    virtual void tickOutOfTurn() = 0;
};

// Runs handlers after the running one has returned, in the order posted.
class EventQueue {
public:
    virtual ~EventQueue() = default;
    virtual void post(std::function<void()> handler) = 0;
};
