/*
 * Builds the sound system from one audio thread and one volume and hands both to every output
 * device it creates, so all plays open their outputs on that same thread and follow the same gain.
 */
#include "platform/SdlSound.h"

#include "core/ProductIdentity.h"
#include "platform/AudioThread.h"
#include "platform/OutputDevice.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

QStringList SdlSoundSystem::moduleFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(),
            QDir::cleanPath(program.filePath(QString::fromUtf8(product::kAudioModuleFromProgram)))};
}

SdlSoundSystem::SdlSoundSystem(std::chrono::milliseconds idleDelay, QStringList moduleFolders,
                               std::chrono::milliseconds answerWait)
    : m_thread(std::make_shared<AudioThread>(idleDelay, std::move(moduleFolders))),
      m_volume(std::make_shared<std::atomic<float>>(1.0f)), m_answerWait(answerWait) {}

SdlSoundSystem::~SdlSoundSystem() = default;

std::unique_ptr<SoundDevice> SdlSoundSystem::createDevice(const QString& streamName) {
    return std::make_unique<OutputDevice>(streamName, m_thread, m_volume, m_answerWait);
}

void SdlSoundSystem::setVolume(int percent) {
    // Out-of-range percents are pinned first: 150 stores 1.0, -5 stores 0.0, and 40 stores 0.4.
    m_volume->store(static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f);
}

void SdlSoundSystem::warmUp() {
    // Starts the module's audio on the audio thread ahead of any play.
    m_thread->post([](AudioModuleLoader& audio) { audio.start(); }, AudioThread::IfStuck::Skip);
}
