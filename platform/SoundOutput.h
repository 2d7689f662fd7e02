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

// One sound on an output: its frames from `position` on. The play counts as
// ended at `end`; the sound itself goes on to `stop`, ringing out over a
// release of its own where the play was cut short of the sound's end, and
// fading out over a few milliseconds from `fadeFrom` where it was stopped.
struct Voice {
    static constexpr qint64 kNever = std::numeric_limits<qint64>::max();

    std::shared_ptr<const soundfile::Decoded> sound;
    qint64 position = 0;
    qint64 end = 0;
    qint64 stop = 0;
    qint64 releaseFrom = kNever;
    qint64 fadeFrom = kNever;
    // The pace of volume changes, and how far past a cut the play counts as
    // ended.
    int rampFrames = 1;
    qint64 releaseFrames = 0;
    qint64 fadeFrames = 1;
    // The level's fall per frame over the release, and where it has got to.
    float decay = 1.0f;
    float envelope = 1.0f;
    // The volume applied now; it follows the system's volume at the ramp's
    // pace.
    float gain = 1.0f;

    bool reached() const { return position >= end; }
    bool done() const { return position >= stop; }
    // The sound rings out from `at` on.
    void ringOutFrom(qint64 at);
    // The play ends here, and the sound rings out; returns where it counts
    // as ended.
    qint64 ringOutHere();
    // The sound ends here, after a short fade; returns where the play
    // counts as ended.
    qint64 fadeOutHere();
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
    int rate() const { return m_rate; }
    int channels() const { return m_channels; }

    // The GUI thread's notices reach `context` as queued calls until
    // abandon(). `drained` comes once every voice has gone out, tails and
    // all.
    void watch(QObject* context, std::function<void()> drained);
    // Starts a play's voice, beside whatever still rings out here; `ended`
    // comes once the play has reached its end. False when the output has
    // gone out already, or is abandoned: the play needs an output of its
    // own.
    bool startPlay(Voice voice, std::function<void()> ended);
    // Queues `notice` to the context, unless abandoned.
    void notify(std::function<void()> notice);
    // The play is over and its sound rings out: a play cut short of its end
    // rings out from here. No `ended` comes any more. Returns where the play
    // counts as ended.
    qint64 ringOut();
    // The GUI thread is done with the output: every voice fades out at
    // once, no notice comes any more, and an output not yet opened never
    // is. Returns where the play stops.
    qint64 abandon();
    // Whether it sounds or is about to: fed, and not yet gone out.
    bool sounding() const;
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
    // The play's voice among them; the others ring out.
    std::size_t m_play = 0;
    bool m_playing = false;
    std::function<void()> m_ended;
    std::vector<qint32> m_mix;
    int m_buffersPastEnd = 0;
    int m_silentBuffers = 0;
    bool m_fed = false;
    bool m_toldEnded = false;
    bool m_toldDrained = false;
    bool m_abandoned = false;
    QObject* m_context = nullptr;
    std::function<void()> m_drained;
};
