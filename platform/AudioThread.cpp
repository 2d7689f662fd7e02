#include "platform/AudioThread.h"

#include "platform/FreeMemory.h"

#include <QtDebug>

namespace {

// How long the end of the program waits for a thread busy in the sound
// server before leaving it behind.
constexpr auto kEndWait = std::chrono::milliseconds(1500);

} // namespace

struct AudioThread::State {
    explicit State(QStringList folders) : audio(std::move(folders)) {}

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Task> tasks;
    quint64 posted = 0;
    quint64 finished = 0;
    std::chrono::milliseconds idleDelay{0};
    bool busy = false;
    bool stuck = false;
    bool quit = false;
    // A thread serves the queue; one that has ended set it false last.
    bool serving = false;
    // The serving thread's alone; kept from one thread to the next.
    AudioModuleLoader audio;
};

AudioThread::AudioThread(std::chrono::milliseconds idleDelay, QStringList moduleFolders)
    : m_state(std::make_shared<State>(std::move(moduleFolders))) {
    m_state->idleDelay = idleDelay;
}

AudioThread::~AudioThread() {
    std::unique_lock lock(m_state->mutex);
    m_state->quit = true;
    m_state->changed.notify_all();
    // A thread stuck in the sound server is left behind rather than holding
    // up the end of the program.
    if (m_state->changed.wait_for(lock, kEndWait, [this] { return !m_state->serving; })) {
        if (m_thread.joinable()) {
            m_thread.join();
        }
    } else {
        m_thread.detach();
    }
}

quint64 AudioThread::post(Task task, IfStuck ifStuck) {
    std::lock_guard lock(m_state->mutex);
    if (m_state->stuck && ifStuck == IfStuck::Skip) {
        return 0;
    }
    m_state->tasks.push_back(std::move(task));
    startServing();
    m_state->changed.notify_all();
    return ++m_state->posted;
}

void AudioThread::giveWay(quint64 number, std::chrono::milliseconds most) {
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait_for(lock, most, [&] { return m_state->finished >= number; });
}

bool AudioThread::markStuck() {
    std::lock_guard lock(m_state->mutex);
    if (m_state->tasks.empty() && !m_state->busy) {
        return false;
    }
    if (!m_state->stuck) {
        m_state->stuck = true;
        qWarning("The sound output does not answer; the clock goes on without sound until it "
                 "does");
    }
    return true;
}

void AudioThread::startServing() {
    if (m_state->serving) {
        return;
    }
    // The thread before has ended, or is about to return: it touches nothing
    // after letting go of `serving` under the lock.
    if (m_thread.joinable()) {
        m_thread.join();
    }
    m_state->serving = true;
    m_thread = std::thread([state = m_state] { serve(*state); });
}

void AudioThread::serve(State& state) {
    AudioModuleLoader& audio = state.audio;
    auto idleSince = std::chrono::steady_clock::now();
    std::unique_lock lock(state.mutex);
    const auto woken = [&] { return !state.tasks.empty() || state.quit; };
    for (;;) {
        if (state.tasks.empty()) {
            if (audio.started() && !state.quit) {
                if (audio.outputs > 0) {
                    state.changed.wait(lock, woken);
                    continue;
                }
                if (state.changed.wait_until(lock, idleSince + state.idleDelay, woken)) {
                    continue;
                }
            }
            if (!audio.started()) {
                break;
            }
            // Nothing sounded for the idle delay, or the end: the next task
            // starts it all again.
            lock.unlock();
            audio.stop();
            lock.lock();
            continue;
        }
        Task task = std::move(state.tasks.front());
        state.tasks.pop_front();
        state.busy = true;
        lock.unlock();
        task(audio);
        task = nullptr;
        if (audio.outputs == 0) {
            idleSince = std::chrono::steady_clock::now();
            // The sounds just played were let go with their outputs: an idle
            // clock keeps none of their pages either.
            returnFreeMemory();
        }
        lock.lock();
        state.busy = false;
        ++state.finished;
        if (state.stuck && state.tasks.empty()) {
            state.stuck = false;
            qWarning("The sound output answers again");
        }
        state.changed.notify_all();
    }
    state.serving = false;
    state.changed.notify_all();
}
