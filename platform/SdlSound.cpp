#include "platform/SdlSound.h"

#include "core/ProductIdentity.h"
#include "platform/AudioModule.h"
#include "platform/MapGuard.h"

#include <sndfile.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QObject>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// How long past its own length a play may go before its audio thread is
// taken for stuck and the play is ended regardless.
constexpr qint64 kWatchdogGraceMs = 2000;

// A play counts as ended only once this many buffers of silence have been
// handed to SDL after its last frame: the buffer holding the last frames is
// then on its way out, and closing the device does not clip the tail.
constexpr int kDrainBuffers = 1;

// How long the GUI thread waits for the sound thread to open or close an
// output. A sound server answers in milliseconds; one that takes longer is
// taken for stalled, and the clock goes on without it.
constexpr auto kAnswerWait = std::chrono::milliseconds(500);

// Wherever a play is cut short, its output fades to silence over this long,
// ending at the cut: a sound stopped at full level would click. Volume
// changes ramp at the same pace.
constexpr int kRampMs = 5;
// How long the sound thread gives a cut play's fade to reach the output
// before it closes the output regardless (a stalled output never takes it).
constexpr auto kFadeWait = std::chrono::milliseconds(250);

// What one sound may cost: its samples are held in memory while it is open.
constexpr qint64 kLongestSoundSeconds = 10 * 60;
constexpr int kMostChannels = 8;

// About 20 ms per buffer: short enough that stop and the end notice are
// prompt, long enough not to underrun on a busy desktop.
int bufferFrames(int rate) {
    int frames = 256;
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

// The samples of an open sound. A file that holds them as the output takes
// them (16-bit PCM in the machine's byte order) is played from its own pages,
// mapped read-only: clean pages of the page cache, which cost the program no
// memory of its own and which the kernel may drop and read again. Every
// other format is decoded into a copy.
struct Samples {
    const qint16* data = nullptr;
    qint64 frames = 0;
    std::vector<qint16> decoded;
    QFile mapped;
    // The map's slot in the SIGBUS guard, or -1.
    int guardSlot = -1;
    // What the mapped file was when it was mapped: a file changed since is
    // opened again before a play, so that a play reads what it holds now.
    qint64 size = 0;
    QDateTime modified;

    Samples() = default;
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;
    // Out of the guard before `mapped` unmaps the range on closing: the
    // range may be mapped again, by anyone, at once.
    ~Samples() {
        if (guardSlot >= 0) {
            mapguard::remove(guardSlot);
        }
    }

    bool changedOnDisk() const {
        if (!mapped.isOpen()) {
            return false;
        }
        const QFileInfo now(mapped.fileName());
        return now.size() != size || now.lastModified() != modified;
    }
};

// libsndfile reads the mapped file through these, so that it is parsed from
// the very pages that are played, and so that where its reads of the first
// frame start tells where the samples lie.
struct MappedReader {
    const uchar* bytes = nullptr;
    sf_count_t size = 0;
    sf_count_t position = 0;

    static sf_count_t length(void* self) { return static_cast<MappedReader*>(self)->size; }
    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        auto& r = *static_cast<MappedReader*>(self);
        const sf_count_t base = whence == SEEK_CUR ? r.position : whence == SEEK_END ? r.size : 0;
        r.position = std::clamp<sf_count_t>(base + offset, 0, r.size);
        return r.position;
    }
    static sf_count_t read(void* into, sf_count_t count, void* self) {
        auto& r = *static_cast<MappedReader*>(self);
        const sf_count_t n = std::clamp<sf_count_t>(r.size - r.position, 0, count);
        std::memcpy(into, r.bytes + r.position, static_cast<size_t>(n));
        r.position += n;
        return n;
    }
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* self) { return static_cast<MappedReader*>(self)->position; }
};

// The samples of `file` (opened by libsndfile as `info`) in place, or null
// when they cannot be played from the file's own pages.
std::shared_ptr<Samples> mapSamples(const QString& fileName, SNDFILE* file, const SF_INFO& info) {
    const int major = info.format & SF_FORMAT_TYPEMASK;
    if ((info.format & SF_FORMAT_SUBMASK) != SF_FORMAT_PCM_16 ||
        (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) || info.frames <= 0 ||
        sf_command(file, SFC_RAW_DATA_NEEDS_ENDSWAP, nullptr, 0) != SF_FALSE) {
        return nullptr;
    }
    auto samples = std::make_shared<Samples>();
    samples->mapped.setFileName(fileName);
    if (!samples->mapped.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    const QFileInfo was(samples->mapped);
    samples->size = samples->mapped.size();
    samples->modified = was.lastModified();
    const uchar* bytes = samples->mapped.map(0, samples->size);
    if (!bytes) {
        return nullptr;
    }
    // Guarded from here: libsndfile's parse below reads the map as well.
    samples->guardSlot = mapguard::add(bytes, samples->size);
    if (samples->guardSlot < 0) {
        return nullptr;
    }
    MappedReader reader{bytes, samples->size, 0};
    SF_VIRTUAL_IO io{&MappedReader::length, &MappedReader::seek, &MappedReader::read,
                     &MappedReader::write, &MappedReader::tell};
    SF_INFO mappedInfo{};
    SNDFILE* parsed = sf_open_virtual(&io, SFM_READ, &mappedInfo, &reader);
    if (!parsed) {
        return nullptr;
    }
    const qint64 channels = info.channels;
    const auto frameBytes = static_cast<sf_count_t>(channels * sizeof(qint16));
    // The file's first and last frames, as libsndfile reads them, must be
    // the mapped bytes where its reads of them start: else it is decoded.
    // Returns where frame 0 lies, or -1.
    const auto startIfMatches = [&](sf_count_t frame, sf_count_t count) -> sf_count_t {
        if (sf_seek(parsed, frame, SEEK_SET) != frame) {
            return -1;
        }
        const sf_count_t at = reader.position;
        const sf_count_t start = at - frame * frameBytes;
        if (start < 0 || start % static_cast<sf_count_t>(sizeof(qint16)) != 0 ||
            start + info.frames * frameBytes > reader.size) {
            return -1;
        }
        std::vector<qint16> read(static_cast<size_t>(count * channels));
        const bool same =
            sf_readf_short(parsed, read.data(), count) == count &&
            std::memcmp(read.data(), bytes + at, static_cast<size_t>(count * frameBytes)) == 0;
        return same ? start : -1;
    };
    constexpr sf_count_t kCheckedFrames = 1024;
    const sf_count_t checked = std::min(kCheckedFrames, info.frames);
    sf_count_t start = -1;
    if (mappedInfo.frames == info.frames && mappedInfo.channels == info.channels &&
        mappedInfo.format == info.format) {
        start = startIfMatches(0, checked);
        if (start >= 0 && startIfMatches(info.frames - checked, checked) != start) {
            start = -1;
        }
    }
    sf_close(parsed);
    if (start < 0) {
        return nullptr;
    }
    samples->data = reinterpret_cast<const qint16*>(bytes + start);
    samples->frames = info.frames;
    return samples;
}

} // namespace

// SDL's audio subsystem as the sound thread holds it, and the outputs open
// on it. Only the sound thread touches it. SDL itself is in a module of its
// own, loaded at the first start: a clock that never sounds never loads it.
// Once loaded it stays, also while the audio is stopped: the sound server's
// client library SDL pulls in cannot be unloaded (it is marked so), and SDL
// 2.26 takes a thread-local key at each load that it never gives back.
struct SdlAudio {
    // Where the module is looked for, in order.
    QStringList folders;
    QLibrary library;
    std::unique_ptr<audiomodule::Audio> module;
    bool started = false;
    int outputs = 0;
    // A module that cannot be loaded is reported once, not at every bell.
    bool toldNotLoaded = false;

    // Starts the subsystem unless it runs; false (error() tells why) when
    // there is no sound output.
    bool start() {
        if (started) {
            return true;
        }
        if (!module && !load()) {
            return false;
        }
        started = module->start(product::kDisplayName);
        return started;
    }

    void stop() {
        if (started) {
            module->stop();
        }
        started = false;
        outputs = 0;
    }

    QString error() const {
        return module ? QString::fromUtf8(module->error())
                      : QStringLiteral("the sound output module is not loaded");
    }

private:
    bool load() {
        QStringList tried;
        for (const QString& folder : std::as_const(folders)) {
            const QString file =
                QDir(folder).filePath(QString::fromUtf8(product::kAudioModuleFile));
            // QLibrary would try other names and suffixes too: only this one.
            if (!QFileInfo::exists(file)) {
                tried << QStringLiteral("%1 (no such file)").arg(file);
                continue;
            }
            library.setFileName(file);
            auto create =
                reinterpret_cast<audiomodule::Factory>(library.resolve(audiomodule::kFactoryName));
            if (create) {
                module.reset(create());
                return true;
            }
            tried << QStringLiteral("%1 (%2)").arg(file, library.errorString());
        }
        if (!toldNotLoaded) {
            toldNotLoaded = true;
            qWarning("The sound output module cannot be loaded; the clock goes on without sound: "
                     "%ls",
                     qUtf16Printable(tried.join(QStringLiteral("; "))));
        }
        return false;
    }
};

// Everything SDL's audio subsystem is asked (start, open, close, quit) runs
// on this one thread: each of those calls waits for the sound server, and a
// stalled server would otherwise hold the GUI thread with it. The GUI thread
// waits a short while for an answer; past that, the thread is taken for
// stuck until its queue is done, and the GUI thread goes on without waiting.
//
// The thread runs only while SDL's audio does: a task starts it, and once no
// output has been open for the idle delay it stops the audio and ends, so
// that a clock waiting for its next bell holds neither a connection to the
// sound server nor the threads that serve it.
class SdlSoundThread {
public:
    using Task = std::function<void(SdlAudio&)>;

    SdlSoundThread(std::chrono::milliseconds idleDelay, QStringList moduleFolders)
        : m_state(std::make_shared<State>()) {
        m_state->idleDelay = idleDelay;
        m_state->audio.folders = std::move(moduleFolders);
    }

    ~SdlSoundThread() {
        std::unique_lock lock(m_state->mutex);
        m_state->quit = true;
        m_state->changed.notify_all();
        // A thread stuck in the sound server is left behind rather than
        // holding up the end of the program.
        if (m_state->changed.wait_for(lock, 3 * kAnswerWait,
                                      [this] { return !m_state->serving; })) {
            if (m_thread.joinable()) {
                m_thread.join();
            }
        } else {
            m_thread.detach();
        }
    }

    SdlSoundThread(const SdlSoundThread&) = delete;
    SdlSoundThread& operator=(const SdlSoundThread&) = delete;

    enum class IfStuck { Skip, Queue };

    // Queues `task` on the sound thread and returns at once; a stuck thread
    // is given nothing more.
    void post(Task task) {
        std::unique_lock lock(m_state->mutex);
        if (!m_state->stuck) {
            enqueue(std::move(task));
        }
    }

    // Runs `task` on the sound thread. Returns true once it has run, false
    // when it has not run within the wait: the thread is stuck, and the task
    // is then left queued (Queue) or dropped (Skip).
    bool run(Task task, IfStuck ifStuck) {
        std::unique_lock lock(m_state->mutex);
        if (m_state->stuck && ifStuck == IfStuck::Skip) {
            return false;
        }
        const quint64 id = enqueue(std::move(task));
        if (m_state->stuck) {
            return false;
        }
        if (m_state->changed.wait_for(lock, kAnswerWait, [&] { return m_state->finished >= id; })) {
            return true;
        }
        m_state->stuck = true;
        qWarning("The sound output does not answer; the clock goes on without sound until it "
                 "does");
        return false;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::deque<std::pair<quint64, Task>> tasks;
        quint64 posted = 0;
        quint64 finished = 0;
        std::chrono::milliseconds idleDelay{0};
        bool stuck = false;
        bool quit = false;
        // A thread serves the queue; one that has ended set it false last.
        bool serving = false;
        // The serving thread's alone; kept from one thread to the next.
        SdlAudio audio;
    };

    // Under the lock.
    quint64 enqueue(Task task) {
        const quint64 id = ++m_state->posted;
        m_state->tasks.emplace_back(id, std::move(task));
        if (!m_state->serving) {
            // The thread before has ended, or is about to return: it touches
            // nothing after letting go of `serving` under the lock.
            if (m_thread.joinable()) {
                m_thread.join();
            }
            m_state->serving = true;
            m_thread = std::thread([state = m_state] { serve(*state); });
        }
        m_state->changed.notify_all();
        return id;
    }

    static void serve(State& state) {
        SdlAudio& audio = state.audio;
        auto idleSince = std::chrono::steady_clock::now();
        std::unique_lock lock(state.mutex);
        const auto woken = [&] { return !state.tasks.empty() || state.quit; };
        for (;;) {
            if (state.tasks.empty()) {
                if (audio.started && !state.quit) {
                    if (audio.outputs > 0) {
                        state.changed.wait(lock, woken);
                        continue;
                    }
                    if (state.changed.wait_until(lock, idleSince + state.idleDelay, woken)) {
                        continue;
                    }
                }
                if (!audio.started) {
                    break;
                }
                // Nothing sounded for the idle delay, or the end: the next
                // task starts it all again.
                lock.unlock();
                audio.stop();
                lock.lock();
                continue;
            }
            auto [id, task] = std::move(state.tasks.front());
            state.tasks.pop_front();
            lock.unlock();
            task(audio);
            task = nullptr;
            if (audio.outputs == 0) {
                idleSince = std::chrono::steady_clock::now();
            }
            lock.lock();
            state.finished = id;
            if (state.stuck && state.tasks.empty()) {
                state.stuck = false;
                qWarning("The sound output answers again");
            }
            state.changed.notify_all();
        }
        state.serving = false;
        state.changed.notify_all();
    }

    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

namespace {

class SdlSoundDevice final : public SoundDevice {
public:
    SdlSoundDevice(const QString& playerName, std::shared_ptr<SdlSoundThread> thread,
                   std::shared_ptr<const std::atomic<float>> volume);
    ~SdlSoundDevice() override;

    std::optional<QString> open(const QString& fileName) override;
    void close() override;
    void play(std::optional<EndPosition> to, bool wait, std::function<void()> ended) override;
    void stop() override;
    void seekToStart() override;

private:
    // Takes `samples` as the open sound, played from its start.
    void hold(std::shared_ptr<Samples> samples, const QString& fileName, const SF_INFO& info);

    // One play, shared by the GUI thread, the sound thread (which opens and
    // closes its output) and SDL's audio thread (which feeds it). The part
    // under `mutex` is shared with SDL's audio thread.
    struct Play {
        // The GUI thread's.
        quint64 generation = 0;
        std::function<void()> ended;
        // The sound thread may hold an output of the play, to be closed.
        bool outputAsked = false;
        bool sounding = false;
        bool ranItsLength = false;
        qint64 start = 0;
        QElapsedTimer clock; // for a play without output: where it would be

        // Set before the output is asked for, constant after.
        SdlSoundDevice* device = nullptr;
        QString playerName;
        std::shared_ptr<const Samples> samples;
        int rate = 1;
        int channels = 0;
        int rampFrames = 1;
        std::shared_ptr<const std::atomic<float>> volume;

        // The sound thread's; read by the GUI thread once a task has answered.
        audiomodule::OutputId output = 0;
        bool opened = false;

        std::mutex mutex;
        std::condition_variable drained;
        qint64 position = 0;
        // Where the output stops. A play that stops short of the sound's own
        // end fades out over the frames from `fadeFrom` to `end`.
        qint64 end = 0;
        qint64 fadeFrom = std::numeric_limits<qint64>::max();
        // The volume applied now; it follows `volume` at the ramp's pace.
        float gain = 1.0f;
        int silentBuffers = 0;
        bool done = false;
        // Set by the GUI thread when it is done with the play: the output
        // then plays out its fade, if any, and nothing reaches the device.
        bool cut = false;
    };

    static void feed(void* userdata, unsigned char* stream, int length);
    static void mix(Play& play, qint16* out, qint64 frames);
    static void openOutput(Play& play, SdlAudio& audio);
    static void closeOutput(Play& play, SdlAudio& audio);
    bool startOutput(const std::shared_ptr<Play>& play);
    qint64 lengthMs(qint64 frames) const { return frames * 1000 / m_rate; }
    void outputDone(quint64 generation);
    void watchdogFired();
    // Ends the sounding play, if any, and calls its `ended`.
    void cut();
    void finish();

    QString m_name;
    std::shared_ptr<SdlSoundThread> m_thread;
    std::shared_ptr<const std::atomic<float>> m_volume;
    // 16-bit: half the memory of floats for a long bell. Shared with the
    // plays, which an output left stuck in the sound server may outlive.
    std::shared_ptr<const Samples> m_samples;
    QString m_fileName;
    int m_rate = 1;
    int m_channels = 1;
    qint64 m_frames = 0;
    qint64 m_position = 0;
    quint64 m_generation = 0;
    std::shared_ptr<Play> m_play;
    // Lives in the GUI thread: the audio thread's end notices and the
    // watchdog reach the device through it, and die with it.
    QObject m_context;
    QTimer m_watchdog;
    quint64 m_watchdogGeneration = 0;
};

SdlSoundDevice::SdlSoundDevice(const QString& playerName, std::shared_ptr<SdlSoundThread> thread,
                               std::shared_ptr<const std::atomic<float>> volume)
    : m_name(playerName), m_thread(std::move(thread)), m_volume(std::move(volume)) {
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
    // Opening a pipe would wait for a writer, forever; a folder or a device
    // is no sound either.
    const QFileInfo kind(fileName);
    if (kind.isDir()) {
        return cannotOpen(fileName, QStringLiteral("it is a folder, not a sound file"));
    }
    if (kind.exists() && !kind.isFile()) {
        return cannotOpen(fileName,
                          QStringLiteral("it is not a regular file (a pipe, device or socket)"));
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
    if (info.channels > kMostChannels) {
        sf_close(file);
        return cannotOpen(fileName, QStringLiteral("it has %1 channels; at most %2 can be played")
                                        .arg(info.channels)
                                        .arg(kMostChannels));
    }
    const qint64 mostFrames = kLongestSoundSeconds * info.samplerate;
    const auto tooLong = [&] {
        return cannotOpen(fileName,
                          QStringLiteral("the sound is longer than %1 minutes, too long to play")
                              .arg(kLongestSoundSeconds / 60));
    };
    if (info.frames > mostFrames && info.frames != SF_COUNT_MAX) {
        sf_close(file);
        return tooLong();
    }
    if (auto mapped = mapSamples(fileName, file, info)) {
        sf_close(file);
        hold(std::move(mapped), fileName, info);
        return std::nullopt;
    }
    // Floating-point files hold samples in -1..1. libsndfile would hand them
    // out as shorts near zero, inaudible, or (asked to scale) raised to full
    // scale by their peak; read as floats, they keep their level.
    const int subformat = info.format & SF_FORMAT_SUBMASK;
    const bool floating = subformat == SF_FORMAT_FLOAT || subformat == SF_FORMAT_DOUBLE;
    std::vector<float> block;
    const auto read = [&](qint16* into, sf_count_t frames) {
        if (!floating) {
            return sf_readf_short(file, into, frames);
        }
        block.resize(static_cast<size_t>(frames * info.channels));
        const sf_count_t got = sf_readf_float(file, block.data(), frames);
        const auto count = static_cast<size_t>(std::max<sf_count_t>(got, 0) * info.channels);
        std::transform(
            block.cbegin(), block.cbegin() + static_cast<std::ptrdiff_t>(count), into, [](float v) {
                return static_cast<qint16>(std::clamp(std::lrint(v * 32768.0f), -32768L, 32767L));
            });
        return got;
    };
    // Read in blocks: the header's frame count is not to be trusted for
    // every file libsndfile accepts.
    std::vector<qint16> samples;
    constexpr sf_count_t kBlockFrames = 65536;
    for (;;) {
        const auto used = samples.size();
        samples.resize(used + static_cast<size_t>(kBlockFrames * info.channels));
        const sf_count_t got = read(samples.data() + used, kBlockFrames);
        samples.resize(used + static_cast<size_t>(std::max<sf_count_t>(got, 0) * info.channels));
        if (got < kBlockFrames) {
            break;
        }
        if (static_cast<qint64>(samples.size()) / info.channels > mostFrames) {
            sf_close(file);
            return tooLong();
        }
    }
    const int error = sf_error(file);
    const QString reason = QString::fromLocal8Bit(sf_strerror(file));
    sf_close(file);
    if (error != SF_ERR_NO_ERROR) {
        return cannotOpen(fileName, reason);
    }
    if (static_cast<qint64>(samples.size()) / info.channels > mostFrames) {
        return tooLong();
    }
    samples.shrink_to_fit();
    auto decoded = std::make_shared<Samples>();
    decoded->frames = static_cast<qint64>(samples.size()) / info.channels;
    decoded->decoded = std::move(samples);
    decoded->data = decoded->decoded.data();
    hold(std::move(decoded), fileName, info);
    return std::nullopt;
}

void SdlSoundDevice::hold(std::shared_ptr<Samples> samples, const QString& fileName,
                          const SF_INFO& info) {
    m_frames = samples->frames;
    m_samples = std::move(samples);
    m_fileName = fileName;
    m_rate = info.samplerate;
    m_channels = info.channels;
    m_position = 0;
}

void SdlSoundDevice::close() {
    cut();
    m_samples.reset();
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

// A waited play plays as any other: the clock, not this thread, waits for
// its end.
void SdlSoundDevice::play(std::optional<EndPosition> to, bool wait, std::function<void()> ended) {
    cut();
    // A mapped file rewritten since it was opened is opened again as it is
    // now: its old length may no longer be there to read.
    if (m_samples && m_samples->changedOnDisk()) {
        const qint64 position = m_position;
        if (const std::optional<QString> error = open(m_fileName)) {
            qWarning("Sound of player %ls: %ls", qUtf16Printable(m_name), qUtf16Printable(*error));
        }
        m_position = std::min(position, m_frames);
    }
    if (m_position >= m_frames) {
        m_position = 0;
    }
    auto play = std::make_shared<Play>();
    play->generation = ++m_generation;
    play->ended = std::move(ended);
    play->device = this;
    play->playerName = m_name;
    play->samples = m_samples;
    play->rate = m_rate;
    play->channels = m_channels;
    play->rampFrames = std::max(1, m_rate * kRampMs / 1000);
    play->volume = m_volume;
    play->gain = m_volume->load();
    play->start = m_position;
    play->position = m_position;
    play->end = to ? endFrame(*to, m_rate, m_frames) : m_frames;
    play->end = std::max(play->end, m_position);
    if (play->end < m_frames) {
        play->fadeFrom = std::max(play->end - play->rampFrames, play->start);
    }
    play->clock.start();
    m_play = play;
    const qint64 length = lengthMs(play->end - play->start);

    play->sounding = play->end > play->start && startOutput(play);
    // Without output the play still takes its time, so that whatever waits
    // for its end keeps its rhythm; but a clock held for a silent play goes
    // on at once, as soon as this handler has returned.
    qint64 limit = play->sounding ? length + kWatchdogGraceMs : length;
    if (wait && !play->sounding) {
        limit = 0;
    }
    m_watchdogGeneration = play->generation;
    m_watchdog.start(static_cast<int>(std::min<qint64>(limit, std::numeric_limits<int>::max())));
}

bool SdlSoundDevice::startOutput(const std::shared_ptr<Play>& play) {
    play->outputAsked = true;
    const bool answered = m_thread->run([play](SdlAudio& audio) { openOutput(*play, audio); },
                                        SdlSoundThread::IfStuck::Skip);
    if (answered) {
        // An output that never opened has nothing to close.
        play->outputAsked = play->opened;
        return play->opened;
    }
    // An output that opens late must not sound late: the play goes on
    // without it, and the sound thread closes it once it can.
    std::lock_guard lock(play->mutex);
    play->cut = true;
    play->end = play->position;
    return false;
}

// The sound thread.
void SdlSoundDevice::openOutput(Play& play, SdlAudio& audio) {
    const QString& name = play.playerName;
    // A play that no warm-up went before starts the audio itself.
    if (!audio.start()) {
        qWarning("Sound of player %ls: no sound output available: %ls", qUtf16Printable(name),
                 qUtf16Printable(audio.error()));
        return;
    }
    // Each player shows as its own stream in the desktop's mixer.
    play.output = audio.module->open(name.toUtf8().constData(), play.rate, play.channels,
                                     bufferFrames(play.rate), &SdlSoundDevice::feed, &play);
    if (play.output == 0) {
        qWarning("Sound of player %ls: cannot open the sound output: %ls", qUtf16Printable(name),
                 qUtf16Printable(audio.error()));
        return;
    }
    ++audio.outputs;
    play.opened = true;
}

// The sound thread.
void SdlSoundDevice::closeOutput(Play& play, SdlAudio& audio) {
    if (!play.output) {
        return;
    }
    {
        // A cut play's fade, and a buffer after it, go out before the output
        // closes: closing would clip them.
        std::unique_lock lock(play.mutex);
        play.drained.wait_for(lock, kFadeWait, [&] {
            return play.position >= play.end && play.silentBuffers >= kDrainBuffers;
        });
    }
    // The feed went on in silence meanwhile.
    if (audio.module->lost(play.output)) {
        qWarning("Sound of player %ls: the sound output was lost during the play",
                 qUtf16Printable(play.playerName));
    }
    // Joins the audio thread: nothing touches `play` after this.
    audio.module->close(play.output);
    play.output = 0;
    --audio.outputs;
}

// SDL's audio thread.
void SdlSoundDevice::feed(void* userdata, unsigned char* stream, int length) {
    Play& play = *static_cast<Play*>(userdata);
    const qint64 frameBytes = play.channels * static_cast<qint64>(sizeof(qint16));
    std::lock_guard lock(play.mutex);
    const qint64 count = std::clamp<qint64>(play.end - play.position, 0, length / frameBytes);
    mix(play, reinterpret_cast<qint16*>(stream), count);
    std::memset(stream + count * frameBytes, 0, static_cast<size_t>(length - count * frameBytes));
    play.position += count;
    if (count == 0) {
        ++play.silentBuffers;
    }
    if (play.cut) {
        // The sound thread waits for the fade to go out.
        play.drained.notify_all();
        return;
    }
    if (count > 0 || play.done || play.silentBuffers <= kDrainBuffers) {
        return;
    }
    play.done = true;
    // Under the lock: the GUI thread marks the play cut before the device
    // can go, so the device is there while this is posted.
    SdlSoundDevice* device = play.device;
    const quint64 generation = play.generation;
    QMetaObject::invokeMethod(
        &device->m_context, [device, generation] { device->outputDone(generation); },
        Qt::QueuedConnection);
}

// SDL's audio thread, under the play's lock: the next `frames` frames from
// the play's position, at the volume and through the fade.
void SdlSoundDevice::mix(Play& play, qint16* out, qint64 frames) {
    const qint16* in = play.samples->data + play.position * play.channels;
    const float target = play.volume->load(std::memory_order_relaxed);
    if (play.gain == 1.0f && target == 1.0f && play.position + frames <= play.fadeFrom) {
        // Full volume, no fade: the samples as they are, bit for bit.
        std::memcpy(out, in, static_cast<size_t>(frames * play.channels) * sizeof(qint16));
        return;
    }
    const float step = 1.0f / static_cast<float>(play.rampFrames);
    const auto fadeFrames = static_cast<float>(play.end - play.fadeFrom);
    for (qint64 frame = 0; frame < frames; ++frame) {
        if (play.gain < target) {
            play.gain = std::min(play.gain + step, target);
        } else if (play.gain > target) {
            play.gain = std::max(play.gain - step, target);
        }
        float gain = play.gain;
        const qint64 at = play.position + frame;
        if (at >= play.fadeFrom) {
            gain *= static_cast<float>(play.end - at) / fadeFrames;
        }
        for (int channel = 0; channel < play.channels; ++channel) {
            const auto i = static_cast<size_t>(frame * play.channels + channel);
            // The gain is at most 1: the product stays within the samples' range.
            out[i] = static_cast<qint16>(std::lrint(static_cast<float>(in[i]) * gain));
        }
    }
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
    if (m_play->sounding) {
        qWarning("Sound of player %ls: the output stopped responding; play ended",
                 qUtf16Printable(m_name));
    } else {
        m_play->ranItsLength = true;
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
    const std::shared_ptr<Play> play = std::move(m_play);
    m_watchdog.stop();
    if (play->sounding) {
        std::lock_guard lock(play->mutex);
        play->cut = true;
        // Cut while it still sounds: the output fades out over the next
        // few milliseconds, and the cut falls where the fade ends.
        if (play->position < play->end && play->position < play->fadeFrom) {
            play->end = std::min(play->end, play->position + play->rampFrames);
            play->fadeFrom = play->position;
        }
        m_position = play->end;
    } else if (play->ranItsLength) {
        m_position = play->end;
    } else {
        const qint64 elapsed = play->clock.elapsed() * m_rate / 1000;
        m_position = std::min(play->start + elapsed, play->end);
    }
    if (play->outputAsked) {
        // The play holds its samples and itself until its output is closed,
        // however late the sound server lets that happen.
        m_thread->run([play](SdlAudio& audio) { closeOutput(*play, audio); },
                      SdlSoundThread::IfStuck::Queue);
    }
    if (play->ended) {
        play->ended();
    }
}

} // namespace

QStringList SdlSoundSystem::moduleFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(),
            QDir::cleanPath(program.filePath(QString::fromUtf8(product::kAudioModuleFromProgram)))};
}

SdlSoundSystem::SdlSoundSystem(std::chrono::milliseconds idleDelay, QStringList moduleFolders)
    : m_thread(std::make_shared<SdlSoundThread>(idleDelay, std::move(moduleFolders))),
      m_volume(std::make_shared<std::atomic<float>>(1.0f)) {}

SdlSoundSystem::~SdlSoundSystem() = default;

// Each player's stream, by the name a user meets in the mixer.
std::unique_ptr<SoundDevice> SdlSoundSystem::createDevice(const QString& playerName) {
    // The first player rings the bells and chimes, the second the taps
    // before them and the hour's strikes.
    QString stream = playerName;
    if (playerName == QLatin1String("MediaPlayer1")) {
        stream = QStringLiteral("Bells");
    } else if (playerName == QLatin1String("MediaPlayer2")) {
        stream = QStringLiteral("Taps and strikes");
    }
    return std::make_unique<SdlSoundDevice>(stream, m_thread, m_volume);
}

void SdlSoundSystem::setVolume(int percent) {
    m_volume->store(static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f);
}

void SdlSoundSystem::warmUp() {
    m_thread->post([](SdlAudio& audio) { audio.start(); });
}
