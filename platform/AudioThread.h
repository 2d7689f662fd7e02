#pragma once

#include "platform/AudioModuleLoader.h"

#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Everything the audio module is asked (start, open, close, stop) runs on
// this one thread, in the order it was asked: each of those calls waits for
// the sound server, and the GUI thread never waits for it. What the GUI
// thread needs to know of a task's outcome comes back to it as an event.
//
// The thread runs only while the audio does: a task starts it, and once no
// output has been open for the idle delay it stops the audio and ends, so
// that a clock waiting for its next bell holds neither a connection to the
// sound server nor the threads that serve it.
class AudioThread {
public:
    using Task = std::function<void(AudioModuleLoader&)>;

    AudioThread(std::chrono::milliseconds idleDelay, QStringList moduleFolders);
    ~AudioThread();
    AudioThread(const AudioThread&) = delete;
    AudioThread& operator=(const AudioThread&) = delete;

    enum class IfStuck { Skip, Queue };
    // Queues `task` and returns at once. A stuck thread is given only what
    // must run however late (Queue): closing what is open. Returns the
    // task's number, 0 when it was not queued.
    quint64 post(Task task, IfStuck ifStuck);

    // Lets the thread run task `number` while the caller sleeps, for at most
    // `most`: on a busy machine the thread then gets the processor the
    // caller gives up, as a play's start wants. Not a wait for an answer:
    // past `most` the caller goes on regardless.
    void giveWay(quint64 number, std::chrono::milliseconds most);

    // An answer the GUI thread expected did not come in time: the thread is
    // taken for stuck in the sound server until it has caught up with its
    // queue. Told once, and again once it answers. False when the thread
    // has nothing left to do: its answer is on its way.
    bool markStuck();

private:
    struct State;
    static void serve(State& state);
    // Under the state's lock.
    void startServing();

    std::shared_ptr<State> m_state;
    std::thread m_thread;
};
