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
// - a play that waits holds the clock (not the loop): the loop runs on to
//   its end, plays of the other player that end meanwhile end at their own
//   time, and the ticks due meanwhile reach a clock that drops them; the
//   clock then asks for one tick out of turn, which runs once the play's
//   end and its notifications are done, and the regular ticks go on at the
//   next whole second after that moment;
// - the script's next action waits for the end of a hold, and a run that
//   would end during one ends with it;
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
    // One tick out of turn once the notifications have run.
    void oweTick() { m_tickOwed = true; }
    // Whether the clock is held.
    void setHeld(std::function<bool()> held) { m_held = std::move(held); }

    // Runs one handler of the script, then what follows it (notifications,
    // an owed tick) and a hold it started, to its end.
    void runHandler(const std::function<void()>& handler);
    // Runs every event due at or before `time`, and on to the end of a hold.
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
    void handle(const std::function<void()>& handler);
    bool held() const { return m_held && m_held(); }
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
    std::function<bool()> m_held;
};
