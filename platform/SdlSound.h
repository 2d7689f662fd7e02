#pragma once

#include "core/SoundPorts.h"

#include <atomic>

class SdlSoundThread;

// Sound output over SDL2, WAV decoding over libsndfile. An opened device
// holds the decoded samples only; an SDL output stream exists only while a
// play sounds. SDL's outputs are opened and closed on a thread of their own,
// so that a stalled sound server never holds the GUI thread for longer than
// a short, bounded wait.
class SdlSoundSystem : public SoundSystem {
public:
    SdlSoundSystem();
    ~SdlSoundSystem() override;
    std::unique_ptr<SoundDevice> createDevice(const QString& playerName) override;
    void setVolume(int percent) override;

private:
    // Shared with the devices, which may outlive the system.
    std::shared_ptr<SdlSoundThread> m_thread;
    // The gain of every play, 0..1; the plays follow it at their ramp's pace.
    std::shared_ptr<std::atomic<float>> m_volume;
};
