#pragma once

#include <QtGlobal>
#include <deque>
#include <functional>
#include <vector>

// The message loop on virtual time. Its rules, in one place:
// - one handler runs at a time; after every handler the queued
//   notifications run, oldest first, each as a handler of its own;
// - ticks fall due at every whole second, the first one strictly after the
//   start;
// - a play that waits holds the thread: time moves on to its end, plays of
//   the other player that end meanwhile end at their own time, and ticks
//   due meanwhile do not run; if any was due, one tick runs once the holding
//   handler and its notifications are done, and the regular ticks go on at
//   the next whole second after that moment;
// - events due at the same instant run as: play ends (in the order the
//   plays started), then notifications, then the tick, then the script's
//   next action.
class VirtualLoop {
public:
    explicit VirtualLoop(qint64 startMs);

    qint64 now() const { return m_now; }
    bool ended() const { return m_ended; }
    void end() { m_ended = true; }

    void setTick(std::function<void()> tick);

    // A play that ends by itself at `time`; returns its id for cancel().
    quint64 schedulePlayEnd(qint64 time, std::function<void()> end);
    void cancelPlayEnd(quint64 id);

    void post(std::function<void()> notification);
    // The thread is held until `time` by a waited play.
    void hold(qint64 time);

    // Runs one handler, then what follows it (notifications, an owed tick).
    void runHandler(const std::function<void()>& handler);
    // Runs every event due at or before `time`.
    void runUntil(qint64 time);
    // Runs the queued notifications.
    void drainNotifications();

private:
    struct PlayEnd {
        qint64 time;
        quint64 id;
        std::function<void()> end;
    };
    void afterHandler();
    void runTick();
    bool nextPlayEnd(qint64 limit, PlayEnd& out);

    qint64 m_now;
    qint64 m_nextTick;
    bool m_tickOwed = false;
    bool m_ended = false;
    quint64 m_lastId = 0;
    std::vector<PlayEnd> m_ends;
    std::deque<std::function<void()>> m_notifications;
    std::function<void()> m_tick;
};
