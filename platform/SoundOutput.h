#pragma once

#include "platform/AudioModule.h"
#include "platform/SoundFile.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

class AudioModuleLoader;
class QObject;

// One sound on an output: its frames from `position` up to `end`. A voice
// that stops short of its sound's own end fades out over the frames from
// `fadeFrom` to `end`.
struct Voice {
    std::shared_ptr<const soundfile::Decoded> sound;
    qint64 position = 0;
    qint64 end = 0;
    qint64 fadeFrom = std::numeric_limits<qint64>::max();
    int rampFrames = 1;
    // The volume applied now; it follows the system's volume at the ramp's
    // pace.
    float gain = 1.0f;

    bool done() const { return position >= end; }
    // Stops the voice where it is, after a fade; returns where it stops.
    qint64 cutHere();
    // Adds its next frames, at most `frames`, into `mix`.
    void mixInto(qint32* mix, qint64 frames, float volume);
};

// One output stream, shown by name in the desktop's mixer, and the voices
// it mixes. Shared by the GUI thread (which adds and cuts voices), the audio
// thread (which opens and closes the stream) and the stream's own thread in
// the sound library (which feeds it).
class SoundOutput {
public:
    SoundOutput(QString streamName, int rate, int channels,
                std::shared_ptr<const std::atomic<float>> volume);

    const QString& streamName() const { return m_streamName; }
    void addVoice(Voice voice);

    // The GUI thread's notices reach `context` as queued calls until
    // abandon(). `drained` comes once every voice has gone out.
    void watch(QObject* context, std::function<void()> drained);
    // Queues `notice` to the context, unless abandoned.
    void notify(std::function<void()> notice);
    // The GUI thread is done with the output: every voice is cut (and fades
    // out), no notice comes any more, and an output not yet opened never
    // is. Returns where the first voice stops.
    qint64 abandon();
    // When the stream last asked for samples.
    std::chrono::steady_clock::time_point lastFed() const;

    // The audio thread's. Opening starts the stream; false when it cannot.
    bool open(AudioModuleLoader& audio);
    // Lets the voices' fades go out, then closes the stream.
    void close(AudioModuleLoader& audio);

private:
    static void feed(void* userdata, unsigned char* stream, int length);
    void mix(qint16* out, qint64 frames);
    bool drained() const;

    const QString m_streamName;
    const int m_rate;
    const int m_channels;
    const std::shared_ptr<const std::atomic<float>> m_volume;
    // The audio thread's.
    audiomodule::OutputId m_id = 0;
    std::atomic<std::chrono::steady_clock::rep> m_lastFed;

    mutable std::mutex m_mutex;
    std::condition_variable m_drainedChanged;
    std::vector<Voice> m_voices;
    std::vector<qint32> m_mix;
    int m_silentBuffers = 0;
    bool m_fed = false;
    bool m_toldDrained = false;
    bool m_abandoned = false;
    QObject* m_context = nullptr;
    std::function<void()> m_drained;
};
