#pragma once

#include "core/SoundPorts.h"

#include <QStringList>

#include <atomic>
#include <chrono>

class AudioThread;

// Sound output over SDL2, sound files over libsndfile. A device reads its
// file when it plays (platform/OutputDevice.h); an output stream exists only
// while a play sounds. SDL's outputs are opened and closed on a thread of
// their own (platform/AudioThread.h), so that a stalled sound server never
// holds the GUI thread. That thread, and SDL's audio with its connection to
// the sound server, run only while sounds are due: they start at a warm-up or
// at a play, and end once no output has been open for `idleDelay`. SDL is
// reached through a module of its own (platform/AudioModule.h), loaded from
// the first of `moduleFolders` that holds it when the audio first starts; a
// module that cannot be loaded leaves the clock without sound, its plays
// silent for their length.
class SdlSoundSystem : public SoundSystem {
public:
    // A bell's prelude and bell, a chime's strokes and a meditation's bells
    // follow each other within seconds, and a user trying bells clicks them
    // within a minute: all of those keep one start of the output. A clock
    // idle between its bells gives its connection up a minute after the
    // last one.
    static constexpr std::chrono::milliseconds kIdleDelay{60'000};

    // How long a play waits for its output to open before it goes on in
    // silence: a sound server answers in milliseconds, a busy machine within
    // a second or so; one that takes longer is taken for stalled, and a
    // sound that late would no longer be the clock's.
    static constexpr std::chrono::milliseconds kAnswerWait{2000};

    explicit SdlSoundSystem(std::chrono::milliseconds idleDelay = kIdleDelay,
                            QStringList moduleFolders = SdlSoundSystem::moduleFolders(),
                            std::chrono::milliseconds answerWait = kAnswerWait);
    // Where the module is looked for: beside the running program (the build
    // folder), then where the install rules put it.
    static QStringList moduleFolders();
    ~SdlSoundSystem() override;
    std::unique_ptr<SoundDevice> createDevice(const QString& streamName) override;
    void setVolume(int percent) override;
    void warmUp() override;

private:
    // Shared with the devices, which may outlive the system.
    std::shared_ptr<AudioThread> m_thread;
    // The gain of every play, 0..1; the plays follow it at their ramp's pace.
    std::shared_ptr<std::atomic<float>> m_volume;
    std::chrono::milliseconds m_answerWait;
};
