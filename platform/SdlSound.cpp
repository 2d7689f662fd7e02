#include "platform/SdlSound.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <sndfile.h>

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

namespace {

// How long past its own length a play may go before its audio thread is
// taken for stuck and the play is ended regardless.
constexpr qint64 kWatchdogGraceMs = 2000;

// A play counts as ended only once this many buffers of silence have been
// handed to SDL after its last frame: the buffer holding the last frames is
// then on its way out, and closing the device does not clip the tail.
constexpr int kDrainBuffers = 1;

// About 20 ms per buffer: short enough that stop and the end notice are
// prompt, long enough not to underrun on a busy desktop.
Uint16 bufferFrames(int rate) {
    Uint16 frames = 256;
    while (frames < 4096 && frames < rate / 50) {
        frames *= 2;
    }
    return frames;
}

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

QString cannotOpen(const QString& fileName, const QString& reason) {
    return QStringLiteral("Cannot open \"%1\": %2").arg(fileName, reason);
}

class SdlSoundDevice final : public SoundDevice {
public:
    explicit SdlSoundDevice(const QString& playerName);
    ~SdlSoundDevice() override;

    std::optional<QString> open(const QString& fileName) override;
    void close() override;
    void play(std::optional<EndPosition> to, bool wait, std::function<void()> ended) override;
    void stop() override;
    void seekToStart() override;

private:
    // One play. The part under `mutex` is shared with SDL's audio thread;
    // the rest belongs to the GUI thread.
    struct Play {
        quint64 generation = 0;
        std::function<void()> ended;
        SDL_AudioDeviceID output = 0; // 0: the play sounds nowhere
        bool waited = false;
        qint64 start = 0;
        QElapsedTimer clock; // for a play without output: where it would be

        SdlSoundDevice* device = nullptr;
        const qint16* samples = nullptr;
        int channels = 0;

        std::mutex mutex;
        std::condition_variable drained;
        qint64 position = 0;
        qint64 end = 0;
        int silentBuffers = 0;
        bool done = false;
    };

    static void SDLCALL feed(void* userdata, Uint8* stream, int length);
    bool startOutput(Play& play);
    qint64 lengthMs(qint64 frames) const { return frames * 1000 / m_rate; }
    void outputDone(quint64 generation);
    void watchdogFired();
    // Ends the sounding play, if any, and calls its `ended`.
    void cut();
    void finish();

    QString m_name;
    // 16-bit, as the files are: half the memory of floats for a long bell.
    std::vector<qint16> m_samples;
    int m_rate = 1;
    int m_channels = 1;
    qint64 m_frames = 0;
    qint64 m_position = 0;
    quint64 m_generation = 0;
    std::unique_ptr<Play> m_play;
    // Lives in the GUI thread: the audio thread's end notices and the
    // watchdog reach the device through it, and die with it.
    QObject m_context;
    QTimer m_watchdog;
    quint64 m_watchdogGeneration = 0;
};

SdlSoundDevice::SdlSoundDevice(const QString& playerName) : m_name(playerName) {
    m_watchdog.setSingleShot(true);
    QObject::connect(&m_watchdog, &QTimer::timeout, &m_context, [this] { watchdogFired(); });
}

SdlSoundDevice::~SdlSoundDevice() {
    close();
}

std::optional<QString> SdlSoundDevice::open(const QString& fileName) {
    close();
    if (fileName.isEmpty()) {
        return cannotOpen(fileName, QStringLiteral("no file name given"));
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(fileName).constData(), SFM_READ, &info);
    if (!file) {
        return cannotOpen(fileName, QString::fromLocal8Bit(sf_strerror(nullptr)));
    }
    if (info.channels <= 0 || info.samplerate <= 0) {
        sf_close(file);
        return cannotOpen(fileName, QStringLiteral("the file holds no playable sound"));
    }
    // Read in blocks: the header's frame count is not to be trusted for
    // every file libsndfile accepts.
    std::vector<qint16> samples;
    constexpr sf_count_t kBlockFrames = 65536;
    for (;;) {
        const auto used = samples.size();
        samples.resize(used + static_cast<size_t>(kBlockFrames * info.channels));
        const sf_count_t got = sf_readf_short(file, samples.data() + used, kBlockFrames);
        samples.resize(used + static_cast<size_t>(std::max<sf_count_t>(got, 0) * info.channels));
        if (got < kBlockFrames) {
            break;
        }
    }
    const int error = sf_error(file);
    const QString reason = QString::fromLocal8Bit(sf_strerror(file));
    sf_close(file);
    if (error != SF_ERR_NO_ERROR) {
        return cannotOpen(fileName, reason);
    }
    samples.shrink_to_fit();
    m_samples = std::move(samples);
    m_rate = info.samplerate;
    m_channels = info.channels;
    m_frames = static_cast<qint64>(m_samples.size()) / m_channels;
    m_position = 0;
    return std::nullopt;
}

void SdlSoundDevice::close() {
    cut();
    m_samples = {};
    m_frames = 0;
    m_position = 0;
}

void SdlSoundDevice::stop() {
    cut();
}

void SdlSoundDevice::seekToStart() {
    cut();
    m_position = 0;
}

void SdlSoundDevice::play(std::optional<EndPosition> to, bool wait, std::function<void()> ended) {
    cut();
    if (m_position >= m_frames) {
        m_position = 0;
    }
    auto play = std::make_unique<Play>();
    play->generation = ++m_generation;
    play->ended = std::move(ended);
    play->waited = wait;
    play->device = this;
    play->samples = m_samples.data();
    play->channels = m_channels;
    play->start = m_position;
    play->position = m_position;
    play->end = to ? endFrame(*to, m_rate, m_frames) : m_frames;
    play->end = std::max(play->end, m_position);
    play->clock.start();
    m_play = std::move(play);
    Play& current = *m_play;
    const qint64 length = lengthMs(current.end - current.start);

    const bool sounding = current.end > current.start && startOutput(current);
    if (wait) {
        if (sounding) {
            std::unique_lock lock(current.mutex);
            const auto limit = std::chrono::milliseconds(length + kWatchdogGraceMs);
            if (!current.drained.wait_for(lock, limit, [&] { return current.done; })) {
                qWarning("Sound of player %ls: the output stopped responding; play ended",
                         qUtf16Printable(m_name));
            }
        }
        finish();
        return;
    }
    // Without output the play still takes its time, so that whatever waits
    // for its end keeps its rhythm.
    m_watchdogGeneration = current.generation;
    m_watchdog.start(static_cast<int>(std::min<qint64>(
        sounding ? length + kWatchdogGraceMs : length, std::numeric_limits<int>::max())));
}

bool SdlSoundDevice::startOutput(Play& play) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        qWarning("Sound of player %ls: no sound output available", qUtf16Printable(m_name));
        return false;
    }
    if (m_channels > std::numeric_limits<Uint8>::max()) {
        qWarning("Sound of player %ls: %d channels cannot be played", qUtf16Printable(m_name),
                 m_channels);
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = m_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(m_channels);
    wanted.samples = bufferFrames(m_rate);
    wanted.callback = &SdlSoundDevice::feed;
    wanted.userdata = &play;
    // Each player shows as its own stream in the desktop's mixer.
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, m_name.toUtf8().constData());
    // No changes allowed: SDL converts to whatever the output takes.
    play.output = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (play.output == 0) {
        qWarning("Sound of player %ls: cannot open the sound output: %s", qUtf16Printable(m_name),
                 SDL_GetError());
        return false;
    }
    SDL_PauseAudioDevice(play.output, 0);
    return true;
}

// SDL's audio thread.
void SDLCALL SdlSoundDevice::feed(void* userdata, Uint8* stream, int length) {
    Play& play = *static_cast<Play*>(userdata);
    const qint64 frameBytes = play.channels * static_cast<qint64>(sizeof(qint16));
    bool justDone = false;
    {
        std::lock_guard lock(play.mutex);
        const qint64 count = std::min(length / frameBytes, play.end - play.position);
        if (count > 0) {
            std::memcpy(stream, play.samples + play.position * play.channels,
                        static_cast<size_t>(count * frameBytes));
        }
        std::memset(stream + count * frameBytes, 0,
                    static_cast<size_t>(length - count * frameBytes));
        play.position += count;
        if (count == 0 && !play.done && ++play.silentBuffers > kDrainBuffers) {
            play.done = justDone = true;
        }
    }
    if (!justDone) {
        return;
    }
    if (play.waited) {
        play.drained.notify_all();
        return;
    }
    SdlSoundDevice* device = play.device;
    const quint64 generation = play.generation;
    QMetaObject::invokeMethod(
        &device->m_context, [device, generation] { device->outputDone(generation); },
        Qt::QueuedConnection);
}

void SdlSoundDevice::outputDone(quint64 generation) {
    // A play cut meanwhile has had its `ended` already.
    if (m_play && m_play->generation == generation) {
        finish();
    }
}

void SdlSoundDevice::watchdogFired() {
    if (!m_play || m_play->generation != m_watchdogGeneration) {
        return;
    }
    if (m_play->output) {
        qWarning("Sound of player %ls: the output stopped responding; play ended",
                 qUtf16Printable(m_name));
    } else {
        m_play->done = true; // a play without output has run its length
    }
    finish();
}

void SdlSoundDevice::cut() {
    // An `ended` may start a play of its own; that one is cut too.
    while (m_play) {
        finish();
    }
}

void SdlSoundDevice::finish() {
    const std::unique_ptr<Play> play = std::move(m_play);
    m_watchdog.stop();
    if (play->output) {
        // SDL reports a device it has lost (the sound server went away) as
        // stopped; the feed went on in silence meanwhile.
        if (SDL_GetAudioDeviceStatus(play->output) == SDL_AUDIO_STOPPED) {
            qWarning("Sound of player %ls: the sound output was lost during the play",
                     qUtf16Printable(m_name));
        }
        // Joins the audio thread: nothing touches `play` after this.
        SDL_CloseAudioDevice(play->output);
        m_position = play->position;
    } else if (play->done || play->waited) {
        m_position = play->end;
    } else {
        const qint64 elapsed = play->clock.elapsed() * m_rate / 1000;
        m_position = std::min(play->start + elapsed, play->end);
    }
    if (play->ended) {
        play->ended();
    }
}

} // namespace

SdlSoundSystem::SdlSoundSystem() {
    SDL_SetMainReady();
    // SDL would otherwise take SIGTERM and SIGINT for itself, and the clock
    // would ignore a logout's or the user's request to end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qWarning("No sound output: %s", SDL_GetError());
    }
}

SdlSoundSystem::~SdlSoundSystem() {
    // SDL counts only successful starts of the subsystem.
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<SoundDevice> SdlSoundSystem::createDevice(const QString& playerName) {
    return std::make_unique<SdlSoundDevice>(playerName);
}
