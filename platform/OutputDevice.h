#pragma once

#include "core/SoundPorts.h"
#include "platform/SoundFile.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

class AudioThread;
class SoundOutput;

// A player's device: the file it has open, where the next play starts, and
// the play sounding now, on an output stream of its own. The file is read
// when a play starts and its samples are let go when the play ends: a file
// changed between plays plays as it is now, one changed while it plays does
// not disturb that play, and a device that is not playing holds no samples.
//
// Nothing here waits for the sound server. A play's output opens on the
// audio thread and the play starts sounding when it does: a busy machine
// delays a sound, it does not chop it. A play whose output does not open
// within the answer wait, or cannot open, takes its time in silence.
class OutputDevice final : public SoundDevice {
public:
    OutputDevice(QString streamName, std::shared_ptr<AudioThread> thread,
                 std::shared_ptr<const std::atomic<float>> volume,
                 std::chrono::milliseconds answerWait);
    ~OutputDevice() override;

    std::optional<QString> open(const QString& fileName) override;
    void close() override;
    void play(std::optional<EndPosition> to, bool wait, std::function<void()> ended) override;
    void stop() override;
    void seekToStart() override;

private:
    struct Play;

    std::shared_ptr<const soundfile::Decoded> readSound();
    void startOutput(Play& play, std::shared_ptr<const soundfile::Decoded> sound);
    void playSilently(Play& play);
    qint64 lengthMs(qint64 frames, int rate) const { return frames * 1000 / rate; }
    void outputOpened(quint64 generation, bool opened);
    void answerLate();
    void watchdogFired();
    void outputEnded(quint64 generation);
    void outputDrained(const SoundOutput* output);
    void fadeTails();
    void closeOutput(std::shared_ptr<SoundOutput> output);
    // How a play's sound ends: ringing out past the play's end, or faded
    // out at once.
    enum class Ending { RingOut, Fade };
    // Ends the sounding play, if any, and calls its `ended`.
    void cut(Ending how);
    void finish(Ending how);

    QString m_streamName;
    std::shared_ptr<AudioThread> m_thread;
    std::shared_ptr<const std::atomic<float>> m_volume;
    std::chrono::milliseconds m_answerWait;
    QString m_fileName;
    soundfile::Format m_format;
    bool m_open = false;
    qint64 m_position = 0;
    quint64 m_generation = 0;
    std::unique_ptr<Play> m_play;
    // The outputs of plays over whose sound still rings out.
    std::vector<std::shared_ptr<SoundOutput>> m_tails;
    // Lives in the GUI thread: the notices of the outputs and the timers
    // reach the device through it, and die with it.
    QObject m_context;
    QTimer m_answerTimer;
    QTimer m_watchdog;
    QTimer m_tailWatchdog;
};
