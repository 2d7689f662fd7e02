#include "platform/OutputDevice.h"

#include "platform/AudioThread.h"
#include "platform/SoundOutput.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How long a sounding play may go without its stream asking for samples
// before the stream is taken for stuck and the play is ended regardless.
// A stream that a busy machine feeds late keeps its play going.
constexpr auto kFeedGrace = std::chrono::milliseconds(2000);

// How long a play's start sleeps while the audio thread opens its output:
// the thread then has the processor at once, where a busy machine would
// keep it waiting behind the GUI thread's next events, and the sound starts
// later. Bounded well below what a window may take to answer: past it the
// play goes on, and its output answers when it can.
constexpr auto kGiveWay = std::chrono::milliseconds(100);

// Volume changes ramp over this long; a play cut by a rewind counts as
// ended this far past the cut.
constexpr int kRampMs = 5;

// A play cut short of its sound's end, by its end position or a rewind,
// does not chop a ringing bell: the sound rings out past the cut, its level
// falling by 60 dB over this long, as a damped bell's would.
constexpr int kReleaseMs = 1000;
constexpr double kReleaseDb = 60.0;

// A stop, a close or a newer play ends the sound over this long: short
// enough to answer the user at once, long enough not to click.
constexpr int kFadeMs = 20;

qint64 endFrame(const EndPosition& to, int rate, qint64 frames) {
    if (to.value <= 0) {
        return 0;
    }
    if (to.unit == PositionUnit::Samples) {
        return std::min(to.value, frames);
    }
    if (to.value > std::numeric_limits<qint64>::max() / rate) {
        return frames;
    }
    return std::min(to.value * rate / 1000, frames);
}

int timerMs(qint64 ms) {
    return static_cast<int>(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max()));
}

Voice voiceOf(std::shared_ptr<const soundfile::Decoded> sound, qint64 start, qint64 end,
              float gain) {
    const int rate = sound->format.rate;
    Voice voice;
    voice.position = start;
    voice.end = end;
    voice.stop = sound->format.frames;
    voice.rampFrames = std::max(1, rate * kRampMs / 1000);
    voice.fadeFrames = std::max(1, rate * kFadeMs / 1000);
    voice.releaseFrames = qint64(rate) * kReleaseMs / 1000;
    voice.decay = static_cast<float>(
        std::pow(10.0, -kReleaseDb / 20.0 / static_cast<double>(voice.releaseFrames)));
    voice.gain = gain;
    if (end < voice.stop) {
        voice.ringOutFrom(end);
    }
    voice.sound = std::move(sound);
    return voice;
}

} // namespace

struct OutputDevice::Play {
    enum class State { Opening, Sounding, Silent };

    quint64 generation = 0;
    std::function<void()> ended;
    bool wait = false;
    State state = State::Silent;
    int rate = 1;
    qint64 start = 0;
    qint64 end = 0;
    // Where a silent play would be.
    QElapsedTimer clock;
    bool ranItsLength = false;
    // Held until its stream is closed, however late the sound server lets
    // that happen.
    std::shared_ptr<SoundOutput> output;
};

OutputDevice::OutputDevice(QString streamName, std::shared_ptr<AudioThread> thread,
                           std::shared_ptr<const std::atomic<float>> volume,
                           std::chrono::milliseconds answerWait)
    : m_streamName(std::move(streamName)), m_thread(std::move(thread)), m_volume(std::move(volume)),
      m_answerWait(answerWait) {
    m_answerTimer.setSingleShot(true);
    m_watchdog.setSingleShot(true);
    m_tailWatchdog.setSingleShot(true);
    QObject::connect(&m_tailWatchdog, &QTimer::timeout, &m_context, [this] { fadeTails(); });
    QObject::connect(&m_answerTimer, &QTimer::timeout, &m_context, [this] { answerLate(); });
    QObject::connect(&m_watchdog, &QTimer::timeout, &m_context, [this] { watchdogFired(); });
}

OutputDevice::~OutputDevice() {
    close();
}

// Only the file's kind and header are read here; its samples when it plays.
std::optional<QString> OutputDevice::open(const QString& fileName) {
    close();
    soundfile::Format format;
    if (auto error = soundfile::probe(fileName, format)) {
        return error;
    }
    m_fileName = fileName;
    m_format = format;
    m_open = true;
    m_position = 0;
    return std::nullopt;
}

void OutputDevice::close() {
    cut(Ending::Fade);
    fadeTails();
    m_open = false;
    m_position = 0;
}

void OutputDevice::stop() {
    cut(Ending::Fade);
    fadeTails();
}

// A rewound play rings out beside the next one.
void OutputDevice::seekToStart() {
    cut(Ending::RingOut);
    m_position = 0;
}

// The file as it is now; a file that can no longer be read plays nothing.
std::shared_ptr<const soundfile::Decoded> OutputDevice::readSound() {
    if (!m_open) {
        return nullptr;
    }
    auto sound = std::make_shared<soundfile::Decoded>();
    if (const auto error = soundfile::decode(m_fileName, *sound)) {
        qWarning("Sound of player %ls: %ls", qUtf16Printable(m_streamName),
                 qUtf16Printable(*error));
        return nullptr;
    }
    return sound;
}

// A waited play plays as any other: the clock, not this device, waits for
// its end.
void OutputDevice::play(std::optional<EndPosition> to, bool wait, std::function<void()> ended) {
    cut(Ending::Fade);
    const std::shared_ptr<const soundfile::Decoded> sound = readSound();
    const qint64 frames = sound ? sound->format.frames : 0;
    if (m_position >= frames) {
        m_position = 0;
    }
    m_play = std::make_unique<Play>();
    Play& play = *m_play;
    play.generation = ++m_generation;
    play.ended = std::move(ended);
    play.wait = wait;
    play.rate = sound ? sound->format.rate : m_format.rate;
    play.start = m_position;
    play.end = std::max(to ? endFrame(*to, play.rate, frames) : frames, m_position);
    play.clock.start();
    if (play.end > play.start) {
        startOutput(play, sound);
    } else {
        playSilently(play);
    }
}

void OutputDevice::startOutput(Play& play, std::shared_ptr<const soundfile::Decoded> sound) {
    const int channels = sound->format.channels;
    Voice voice = voiceOf(std::move(sound), play.start, play.end, m_volume->load());
    const quint64 generation = play.generation;
    auto ended = [this, generation] { outputEnded(generation); };
    // An output still ringing out with the sound before takes the play
    // beside its tail: it is open already, and the two sound as one.
    for (auto tail = m_tails.begin(); tail != m_tails.end(); ++tail) {
        if ((*tail)->rate() == play.rate && (*tail)->channels() == channels &&
            (*tail)->sounding() && (*tail)->startPlay(voice, ended)) {
            play.output = std::move(*tail);
            m_tails.erase(tail);
            play.state = Play::State::Sounding;
            m_watchdog.start(
                timerMs(lengthMs(play.end - play.start, play.rate) + kFeedGrace.count()));
            return;
        }
    }
    auto output = std::make_shared<SoundOutput>(m_streamName, play.rate, channels, m_volume);
    SoundOutput* const watched = output.get();
    output->watch(&m_context, [this, watched] { outputDrained(watched); });
    output->startPlay(std::move(voice), ended);
    play.output = output;
    play.state = Play::State::Opening;
    const quint64 asked = m_thread->post(
        [this, output, generation](AudioModuleLoader& audio) {
            const bool opened = output->open(audio);
            output->notify([this, generation, opened] { outputOpened(generation, opened); });
        },
        AudioThread::IfStuck::Skip);
    if (asked != 0) {
        m_answerTimer.start(m_answerWait);
        m_thread->giveWay(asked, kGiveWay);
    } else {
        playSilently(play);
    }
}

// Without output the play still takes its time, so that whatever waits for
// its end keeps its rhythm; but a clock held for a silent play goes on at
// once, as soon as the running handler has returned.
void OutputDevice::playSilently(Play& play) {
    play.state = Play::State::Silent;
    m_answerTimer.stop();
    const qint64 left = lengthMs(play.end - play.start, play.rate) - play.clock.elapsed();
    m_watchdog.start(timerMs(play.wait ? 0 : left));
}

void OutputDevice::outputOpened(quint64 generation, bool opened) {
    if (!m_play || m_play->generation != generation || m_play->state != Play::State::Opening) {
        return;
    }
    m_answerTimer.stop();
    if (!opened) {
        playSilently(*m_play);
        return;
    }
    m_play->state = Play::State::Sounding;
    m_watchdog.start(
        timerMs(lengthMs(m_play->end - m_play->start, m_play->rate) + kFeedGrace.count()));
}

// An output that opens this late must not sound late: the play goes on
// without it, and the audio thread closes it once it can.
void OutputDevice::answerLate() {
    if (!m_play || m_play->state != Play::State::Opening || !m_thread->markStuck()) {
        return;
    }
    m_play->output->abandon();
    playSilently(*m_play);
}

// A stream fed late is a busy machine, and its play goes on; one not fed
// for the grace is stuck in the sound server.
void OutputDevice::watchdogFired() {
    if (!m_play) {
        return;
    }
    if (m_play->state == Play::State::Silent) {
        m_play->ranItsLength = true;
        finish(Ending::Fade);
        return;
    }
    const auto unfed = std::chrono::steady_clock::now() - m_play->output->lastFed();
    if (unfed < kFeedGrace) {
        m_watchdog.start(std::chrono::duration_cast<std::chrono::milliseconds>(kFeedGrace - unfed));
        return;
    }
    qWarning("Sound of player %ls: the output stopped responding; play ended",
             qUtf16Printable(m_streamName));
    finish(Ending::Fade);
}

void OutputDevice::outputEnded(quint64 generation) {
    // A play cut meanwhile has had its `ended` already.
    if (m_play && m_play->generation == generation) {
        finish(Ending::RingOut);
    }
}

// A tail has rung out: its output closes at once, having nothing left to
// play.
void OutputDevice::outputDrained(const SoundOutput* output) {
    const auto tail = std::find_if(m_tails.begin(), m_tails.end(),
                                   [output](const auto& t) { return t.get() == output; });
    if (tail == m_tails.end()) {
        return;
    }
    std::shared_ptr<SoundOutput> drained = std::move(*tail);
    m_tails.erase(tail);
    closeOutput(std::move(drained));
}

// Tails left when the user stops the sound, or whose stream stalled.
void OutputDevice::fadeTails() {
    m_tailWatchdog.stop();
    for (auto& tail : std::exchange(m_tails, {})) {
        tail->abandon();
        closeOutput(std::move(tail));
    }
}

void OutputDevice::closeOutput(std::shared_ptr<SoundOutput> output) {
    // The close holds the output, and with it the decoded sound, last.
    m_thread->post([output = std::move(output)](AudioModuleLoader& audio) { output->close(audio); },
                   AudioThread::IfStuck::Queue);
}

void OutputDevice::cut(Ending how) {
    // An `ended` may start a play of its own; that one is cut too.
    while (m_play) {
        finish(how);
    }
}

void OutputDevice::finish(Ending how) {
    const std::unique_ptr<Play> play = std::move(m_play);
    m_answerTimer.stop();
    m_watchdog.stop();
    if (play->output && how == Ending::RingOut && play->state == Play::State::Sounding) {
        m_position = play->output->ringOut();
        // A tail lasts the release at most; one whose stream stalls is let
        // go after the grace a play gets.
        m_tails.push_back(std::move(play->output));
        m_tailWatchdog.start(std::chrono::milliseconds(kReleaseMs) + kFeedGrace);
    } else if (play->output) {
        const qint64 stoppedAt = play->output->abandon();
        if (play->state != Play::State::Silent) {
            m_position = stoppedAt;
        }
        closeOutput(std::move(play->output));
    }
    if (play->state == Play::State::Silent) {
        const qint64 elapsed = play->clock.elapsed() * play->rate / 1000;
        m_position = play->ranItsLength ? play->end : std::min(play->start + elapsed, play->end);
    }
    if (play->ended) {
        play->ended();
    }
}
