#include "VirtualLoop.h"

#include <QCoreApplication>
#include <algorithm>

namespace {
qint64 nextWholeSecondAfter(qint64 ms) {
    return (ms / 1000 + 1) * 1000;
}
} // namespace

VirtualLoop::VirtualLoop(qint64 startMs)
    : m_now(startMs), m_nextTick(nextWholeSecondAfter(startMs)) {}

void VirtualLoop::setTick(std::function<void()> tick) {
    m_tick = std::move(tick);
}

quint64 VirtualLoop::schedulePlayEnd(qint64 time, std::function<void()> end) {
    m_ends.push_back({time, ++m_lastId, std::move(end)});
    return m_lastId;
}

void VirtualLoop::cancelPlayEnd(quint64 id) {
    std::erase_if(m_ends, [id](const PlayEnd& e) { return e.id == id; });
}

void VirtualLoop::post(std::function<void()> notification) {
    m_notifications.push_back(std::move(notification));
}

// The earliest play end at or before `limit`; among equal times the play
// that started first (ids grow with every play).
bool VirtualLoop::nextPlayEnd(qint64 limit, PlayEnd& out) {
    auto it = std::min_element(m_ends.begin(), m_ends.end(), [](const auto& a, const auto& b) {
        return a.time != b.time ? a.time < b.time : a.id < b.id;
    });
    if (it == m_ends.end() || it->time > limit) {
        return false;
    }
    out = std::move(*it);
    m_ends.erase(it);
    return true;
}

void VirtualLoop::drainNotifications() {
    while (!m_notifications.empty() && !m_ended) {
        auto notification = std::move(m_notifications.front());
        m_notifications.pop_front();
        notification();
    }
}

void VirtualLoop::afterHandler() {
    drainNotifications();
    while (m_tickOwed && !m_ended) {
        m_tickOwed = false;
        m_nextTick = nextWholeSecondAfter(m_now);
        runTick();
        drainNotifications();
    }
    // Qt's own queued work (the players' buttons enabling themselves) takes
    // no virtual time; left alone it would pile up over a long run.
    QCoreApplication::sendPostedEvents();
}

void VirtualLoop::runTick() {
    m_nextTick = std::max(m_nextTick, nextWholeSecondAfter(m_now));
    if (m_tick) {
        m_tick();
    }
}

void VirtualLoop::handle(const std::function<void()>& handler) {
    if (m_ended) {
        return;
    }
    handler();
    afterHandler();
}

void VirtualLoop::runHandler(const std::function<void()>& handler) {
    handle(handler);
    if (held()) {
        runUntil(m_now);
    }
}

void VirtualLoop::runUntil(qint64 time) {
    while (!m_ended) {
        qint64 next = m_nextTick;
        for (const PlayEnd& e : m_ends) {
            next = std::min(next, e.time);
        }
        // A held clock always waits for a play's end.
        if (next > time && (!held() || m_ends.empty())) {
            break;
        }
        m_now = std::max(m_now, next);
        PlayEnd end;
        if (nextPlayEnd(m_now, end)) {
            // Every play ending at this instant ends before the notifications.
            do {
                end.end();
            } while (nextPlayEnd(m_now, end));
            afterHandler();
            continue;
        }
        m_nextTick = m_now + 1000;
        handle([this] { runTick(); });
    }
    m_now = std::max(m_now, time);
}
