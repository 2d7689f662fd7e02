#pragma once

#include "core/SoundPorts.h"

// Sound output over SDL2, WAV decoding over libsndfile. An opened device
// holds the decoded samples only; an SDL output stream exists only while a
// play sounds.
class SdlSoundSystem : public SoundSystem {
public:
    SdlSoundSystem();
    ~SdlSoundSystem() override;
    std::unique_ptr<SoundDevice> createDevice(const QString& playerName) override;
};
