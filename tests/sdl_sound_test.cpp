// The SDL sound back end against SDL's own drivers: "dummy" paces a play in
// real time, "disk" writes what reaches the output to a file, so cuts can be
// checked sample by sample.

#include "platform/SdlSound.h"

#include "core/ProductIdentity.h"
#include "support/TestSupport.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <sndfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "sdl_sound_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// Runs the event loop until `done` holds or the time is up.
template <typename Done> bool processEventsUntil(Done done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    return true;
}

// What a test waits for comes as an event; the bound only ends a failed
// wait, and is far beyond what the event takes on a busy machine.
constexpr int kEventWaitMs = 10000;

template <typename Done> bool waitFor(Done done) {
    return processEventsUntil(done, kEventWaitMs);
}

constexpr int kRate = 22050;
constexpr int kChannels = 2;

// Frame i holds i + 1 on the left and -(i + 1) on the right: no frame is
// silent, none equals another, and the channels cannot be mistaken.
short rampSample(qint64 frame, int channel) {
    const auto value = static_cast<short>(frame + 1);
    return channel == 0 ? value : static_cast<short>(-value);
}

void writeRamp(const QString& path, qint64 frames) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = kChannels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    std::vector<short> samples;
    for (qint64 i = 0; i < frames; ++i) {
        for (int c = 0; c < kChannels; ++c) {
            samples.push_back(rampSample(i, c));
        }
    }
    EXPECT_EQ(sf_writef_short(file, samples.data(), frames), frames);
    sf_close(file);
}

qint64 framesOfMs(int ms) {
    return qint64(ms) * kRate / 1000;
}

// Counts the `ended` calls of one play and where they came from. The count
// outlives the test's scope, should a failed test leave a play sounding.
class Ends {
public:
    std::function<void()> handler() const {
        return [state = m_state] {
            ++state->count;
            state->offGuiThread |= QThread::currentThread() != app().thread();
        };
    }
    int count() const { return m_state->count; }
    bool offGuiThread() const { return m_state->offGuiThread; }

private:
    struct State {
        int count = 0;
        bool offGuiThread = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// SDL numbers its open devices from 1 and reuses free numbers, so a small
// range covers every device this test can have open.
int openOutputs() {
    int open = 0;
    for (SDL_AudioDeviceID id = 1; id <= 32; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
            ++open;
        }
    }
    return open;
}

bool audioStarted() {
    return SDL_WasInit(SDL_INIT_AUDIO) != 0;
}

int threadCount() {
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

SDL_AudioDeviceID firstOpenOutput() {
    for (SDL_AudioDeviceID id = 1; id <= 32; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) {
            return id;
        }
    }
    return 0;
}

// Every output closed, and what was queued before handled: nothing of the
// plays so far can come after this, and SDL's disk driver has written out
// all it was handed.
bool settle() {
    const bool closed = waitFor([] { return openOutputs() == 0; });
    QCoreApplication::processEvents();
    return closed;
}

// Outputs open only once the GUI thread has handed a play to the audio
// thread, and close only once it has handled the play's end: this waits
// without handling events, so the play cannot end meanwhile.
bool outputOpensWithoutEvents() {
    QElapsedTimer timer;
    timer.start();
    while (openOutputs() == 0) {
        if (timer.elapsed() > kEventWaitMs) {
            return false;
        }
        QThread::msleep(1);
    }
    return true;
}

// Warnings come from the sound thread too; they still reach stderr.
class WarningLog : public MessageLog {
public:
    WarningLog() : MessageLog(anyWarning, PassOn::Yes) {}
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override {
        m_devices.clear();
        m_system.reset();
    }

    // SDL reads the driver's settings when its audio starts, so each test
    // chooses them before it makes its sound system. The module is the
    // build's, unless a test gives a folder of its own to look in.
    void startSound(const char* driver, const QString& diskFile = {},
                    std::chrono::milliseconds idleDelay = SdlSoundSystem::kIdleDelay,
                    const QString& moduleFolder = builtModuleFolder(),
                    std::chrono::milliseconds answerWait = SdlSoundSystem::kAnswerWait) {
        qputenv("SDL_AUDIODRIVER", driver);
        if (!diskFile.isEmpty()) {
            qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(diskFile));
        }
        m_system =
            std::make_unique<SdlSoundSystem>(idleDelay, QStringList{moduleFolder}, answerWait);
    }

    static QString builtModuleFolder() {
        return QFileInfo(QStringLiteral(TESSALY_AUDIO_MODULE)).path();
    }

    SoundDevice& device(const QString& fileName, const QString& player = QStringLiteral("Bell")) {
        m_devices.push_back(m_system->createDevice(player));
        const auto error = m_devices.back()->open(fileName);
        EXPECT_FALSE(error) << qPrintable(error.value_or(QString()));
        return *m_devices.back();
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString ramp(int ms) {
        const QString file = path(QStringLiteral("ramp%1.wav").arg(ms));
        if (!QFile::exists(file)) {
            writeRamp(file, framesOfMs(ms));
        }
        return file;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<SdlSoundSystem> m_system;
    std::vector<std::unique_ptr<SoundDevice>> m_devices;
};

// --- open -------------------------------------------------------------------

using OpenTest = SoundTest;

TEST_F(OpenTest, GeneratedWavOpensAlsoByRelativeName) {
    startSound("dummy");
    ramp(100);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    auto sound = m_system->createDevice(QStringLiteral("Bell"));
    const auto error = sound->open(QStringLiteral("ramp100.wav"));
    QDir::setCurrent(previous);
    EXPECT_FALSE(error) << qPrintable(error.value_or(QString()));
}

TEST_F(OpenTest, FailuresNameTheFile) {
    startSound("dummy");
    QFile text(path(QStringLiteral("notes.wav")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("These are notes, not a sound.\n");
    text.close();

    const struct {
        const char* label;
        QString fileName;
    } cases[] = {
        {"missing file", path(QStringLiteral("missing.wav"))},
        {"empty name", QString()},
        {"not a sound", text.fileName()},
        {"a folder", m_dir.path()},
    };
    auto sound = m_system->createDevice(QStringLiteral("Bell"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto error = sound->open(c.fileName);
        ASSERT_TRUE(error);
        const QString prefix = QStringLiteral("Cannot open \"%1\": ").arg(c.fileName);
        EXPECT_TRUE(error->startsWith(prefix)) << qPrintable(*error);
        EXPECT_GT(error->size(), prefix.size()) << "the reason is missing";
    }
}

// A pipe would block the open until some writer came along; a folder or a
// device is no sound. Each is refused by what it is, before it is opened.
TEST_F(OpenTest, WhatIsNotARegularFileIsRefusedWithoutOpeningIt) {
    startSound("dummy");
    const QString fifo = path(QStringLiteral("bell.wav"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = path(QStringLiteral("folder.wav"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Should the open block on the pipe after all, a writer comes along so
    // that the test fails rather than hangs.
    std::atomic<bool> opened = false;
    std::atomic<bool> rescued = false;
    std::thread rescue([&] {
        QElapsedTimer waited;
        waited.start();
        while (!opened && waited.elapsed() < 3000) {
            QThread::msleep(5);
        }
        if (!opened) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                rescued = true;
                ::close(fd);
            }
        }
    });
    const struct {
        const char* label;
        QString fileName;
        QString reason;
    } cases[] = {
        {"a pipe", fifo, QStringLiteral("it is not a regular file (a pipe, device or socket)")},
        {"a device", QStringLiteral("/dev/null"),
         QStringLiteral("it is not a regular file (a pipe, device or socket)")},
        {"a folder", folder, QStringLiteral("it is a folder, not a sound file")},
    };
    auto sound = m_system->createDevice(QStringLiteral("Bell"));
    std::vector<std::optional<QString>> errors;
    for (const auto& c : cases) {
        errors.push_back(sound->open(c.fileName));
    }
    opened = true;
    rescue.join();
    EXPECT_FALSE(rescued) << "an open waited on what it opened";
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        ASSERT_TRUE(errors[i]);
        EXPECT_EQ(*errors[i],
                  QStringLiteral("Cannot open \"%1\": %2").arg(cases[i].fileName, cases[i].reason));
    }
}

// A sound is held decoded while it is open: one of hours would take
// gigabytes and seconds to open. What the header says is checked first.
TEST_F(OpenTest, SoundsLongerThanTenMinutesAreRefused) {
    startSound("dummy");
    const auto write = [&](const QString& name, qint64 seconds) {
        SF_INFO info{};
        info.samplerate = 8000;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_U8;
        const QString file = path(name);
        SNDFILE* out = sf_open(QFile::encodeName(file).constData(), SFM_WRITE, &info);
        EXPECT_NE(out, nullptr) << sf_strerror(nullptr);
        const std::vector<short> second(8000, 1000);
        for (qint64 i = 0; i < seconds; ++i) {
            sf_writef_short(out, second.data(), 8000);
        }
        sf_close(out);
        return file;
    };
    const QString tenMinutes = write(QStringLiteral("ten.wav"), 600);
    const QString longer = write(QStringLiteral("longer.wav"), 601);
    auto sound = m_system->createDevice(QStringLiteral("Bell"));
    const auto accepted = sound->open(tenMinutes);
    EXPECT_FALSE(accepted) << qPrintable(accepted.value_or(QString()));
    const auto refused = sound->open(longer);
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, QStringLiteral("Cannot open \"%1\": the sound is longer than 10 minutes, "
                                       "too long to play")
                            .arg(longer));
}

TEST_F(OpenTest, FailedOpenLeavesNothingToPlay) {
    startSound("dummy");
    SoundDevice& sound = device(ramp(300));
    ASSERT_TRUE(sound.open(path(QStringLiteral("missing.wav"))));
    Ends ends;
    sound.play(std::nullopt, false, ends.handler());
    EXPECT_TRUE(waitFor([&] { return ends.count() == 1; }));
    EXPECT_FALSE(audioStarted()) << "the old sound is still there";
}

// --- what reaches the output --------------------------------------------------

// Plays through SDL's disk driver and reads back what reached the output.
class OutputTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        m_capture = path(QStringLiteral("output.raw"));
        startSound("disk", m_capture);
    }

    // The frames one play sent out, up to the silence that follows it.
    // A play with nothing to play opens no output and leaves no file.
    std::vector<qint16> play(SoundDevice& sound, std::optional<EndPosition> to) {
        QFile::remove(m_capture);
        Ends ends;
        sound.play(to, false, ends.handler());
        EXPECT_TRUE(waitFor([&] { return ends.count() > 0; }));
        EXPECT_TRUE(settle());
        EXPECT_EQ(ends.count(), 1);
        return captured();
    }

    std::vector<qint16> captured() const {
        QFile file(m_capture);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray bytes = file.readAll();
        std::vector<qint16> samples(static_cast<size_t>(bytes.size()) / sizeof(qint16));
        if (!samples.empty()) {
            std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(qint16));
        }
        // SDL opens its device paused and may write a buffer of silence
        // before the play starts; the ramp itself holds no silence.
        const auto start =
            std::find_if(samples.begin(), samples.end(), [](qint16 v) { return v != 0; });
        samples.erase(samples.begin(), start);
        return samples;
    }

    bool soundReachedOutput() const { return !captured().empty(); }

    // SDL's disk driver writes through a buffer that goes out when it closes
    // its file, which it does after SDL reports the output closed.
    bool settle() const {
        const QString capture = QDir(QFileInfo(m_capture).absolutePath()).canonicalPath() +
                                QStringLiteral("/output.raw");
        const auto captureOpen = [&] {
            const QDir fds(QStringLiteral("/proc/self/fd"));
            const QStringList entries =
                fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
            return std::any_of(entries.cbegin(), entries.cend(), [&](const QString& fd) {
                return QFile::symLinkTarget(fds.filePath(fd)) == capture;
            });
        };
        return ::settle() && waitFor([&] { return !captureOpen(); });
    }

    QString m_capture;
};

// A play cut by its end position rings out past the cut for about a
// second, its level falling 60 dB; a stop fades out over about 20 ms,
// ending where the play stopped.
constexpr qint64 kReleaseFrames = kRate;
constexpr qint64 kFadeFrames = kRate * 20 / 1000;
constexpr qint64 kRampFrames = kRate * 5 / 1000;
enum class Cut { AtSoundEnd, RingsOut, Faded };

// The gain a tail's frame was played at, and how far off rounding may
// leave it.
double gainOf(qint16 played, qint16 stored) {
    return double(played) / double(stored);
}

// Expects `samples` to hold exactly the ramp's frames [first, first + count)
// followed by nothing but silence; a faded cut has its last frames scaled
// down linearly to the cut, the last one by 1 / (length of the fade). A cut
// that rings out goes on past it with the ramp's next frames, at a falling
// gain, until the release or the sound (`soundFrames`) ends.
void expectRamp(const std::vector<qint16>& samples, qint64 first, qint64 count,
                Cut cut = Cut::AtSoundEnd, qint64 soundFrames = 0) {
    ASSERT_GE(qint64(samples.size()), count * kChannels) << "output too short";
    const qint64 end = first + count;
    const qint64 fadeFrom = cut == Cut::Faded ? std::max(end - kFadeFrames, first) : end;
    for (qint64 i = 0; i < count; ++i) {
        for (int c = 0; c < kChannels; ++c) {
            qint16 expected = rampSample(first + i, c);
            if (first + i >= fadeFrom) {
                const float gain =
                    static_cast<float>(end - first - i) / static_cast<float>(end - fadeFrom);
                expected = static_cast<qint16>(std::lrint(static_cast<float>(expected) * gain));
            }
            ASSERT_EQ(samples[size_t(i * kChannels + c)], expected)
                << "frame " << i << " channel " << c;
        }
    }
    qint64 tail = 0;
    if (cut == Cut::RingsOut) {
        tail = std::min(soundFrames - end, kReleaseFrames);
        ASSERT_GE(qint64(samples.size()), (count + tail) * kChannels) << "the tail is cut short";
        double last = 1.0;
        for (qint64 i = 0; i < tail; ++i) {
            for (int c = 0; c < kChannels; ++c) {
                const qint16 stored = rampSample(end + i, c);
                const double gain = gainOf(samples[size_t((count + i) * kChannels + c)], stored);
                const double rounding = 0.5 / std::abs(stored);
                ASSERT_LE(gain, last + 2 * rounding) << "tail frame " << i << " rises";
                ASSERT_GE(gain, 0.0) << "tail frame " << i;
                last = std::min(last, gain + rounding);
            }
        }
        // 60 dB over the release: 6 dB per tenth of it.
        if (tail > kReleaseFrames / 10) {
            const qint16 stored = rampSample(end + kReleaseFrames / 10, 0);
            EXPECT_NEAR(gainOf(samples[size_t((count + kReleaseFrames / 10) * kChannels)], stored),
                        0.5, 0.03);
        }
    }
    for (size_t i = size_t((count + tail) * kChannels); i < samples.size(); ++i) {
        ASSERT_EQ(samples[i], 0) << "sound after the end, at sample " << i;
    }
}

TEST_F(OutputTest, EndPositionCutsSampleExactly) {
    const qint64 all = framesOfMs(300);
    const struct {
        const char* label;
        std::optional<EndPosition> to;
        qint64 frames;
        Cut cut;
    } cases[] = {
        {"no end position", std::nullopt, all, Cut::AtSoundEnd},
        {"milliseconds", EndPosition{100, PositionUnit::Milliseconds}, 2205, Cut::RingsOut},
        {"milliseconds, truncated", EndPosition{33, PositionUnit::Milliseconds}, 727,
         Cut::RingsOut},
        {"samples are frames", EndPosition{1000, PositionUnit::Samples}, 1000, Cut::RingsOut},
        {"one sample", EndPosition{1, PositionUnit::Samples}, 1, Cut::RingsOut},
        {"samples past the end", EndPosition{all + 500, PositionUnit::Samples}, all,
         Cut::AtSoundEnd},
        {"milliseconds past the end", EndPosition{5000, PositionUnit::Milliseconds}, all,
         Cut::AtSoundEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SoundDevice& sound = device(ramp(300));
        expectRamp(play(sound, c.to), 0, c.frames, c.cut, all);
    }
}

TEST_F(OutputTest, PlayGoesOnFromWhereTheLastOneEnded) {
    const qint64 all = framesOfMs(300);
    SoundDevice& sound = device(ramp(300));
    expectRamp(play(sound, EndPosition{1000, PositionUnit::Samples}), 0, 1000, Cut::RingsOut, all);
    expectRamp(play(sound, EndPosition{2500, PositionUnit::Samples}), 1000, 1500, Cut::RingsOut,
               all);
    expectRamp(play(sound, std::nullopt), 2500, all - 2500);
    // At the end, the next play starts over, with an end position too.
    expectRamp(play(sound, std::nullopt), 0, all);
    expectRamp(play(sound, EndPosition{10, PositionUnit::Samples}), 0, 10, Cut::RingsOut, all);
    // An end position at or before the position plays nothing.
    expectRamp(play(sound, EndPosition{10, PositionUnit::Samples}), 0, 0);
    expectRamp(play(sound, EndPosition{5, PositionUnit::Samples}), 0, 0);
    expectRamp(play(sound, EndPosition{11, PositionUnit::Samples}), 10, 1, Cut::RingsOut, all);
}

TEST_F(OutputTest, StopKeepsThePositionSeekToStartResetsIt) {
    const qint64 all = framesOfMs(300);
    SoundDevice& sound = device(ramp(300));
    Ends ends;
    sound.play(std::nullopt, false, ends.handler());
    ASSERT_TRUE(waitFor([&] { return soundReachedOutput(); }));
    sound.stop();
    ASSERT_EQ(ends.count(), 1);
    ASSERT_TRUE(settle());
    const std::vector<qint16> first = captured();

    // The next play starts with the frame after the last one sent out.
    const std::vector<qint16> rest = play(sound, std::nullopt);
    ASSERT_FALSE(rest.empty());
    const auto next = qint64(rest[0]) - 1;
    EXPECT_GT(next, 0);
    EXPECT_LT(next, all);
    expectRamp(rest, next, all - next);
    // What the stopped play sent out fades out to just before that frame.
    expectRamp(first, 0, next, Cut::Faded);

    sound.play(std::nullopt, false, ends.handler());
    ASSERT_TRUE(waitFor([&] { return soundReachedOutput(); }));
    sound.seekToStart();
    ASSERT_TRUE(settle());
    expectRamp(play(sound, EndPosition{20, PositionUnit::Samples}), 0, 20, Cut::RingsOut, all);
}

// A mono sound of one constant level: every step in what reaches the output
// is one the device made.
QString writeLevel(const QString& path, int ms, qint16 level) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    const std::vector<short> samples(static_cast<size_t>(framesOfMs(ms)), level);
    sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    return path;
}

// The largest difference between neighbouring samples of a mono output,
// from its first sound on (the start is not faded in) through the silence
// after it.
int largestStep(const std::vector<qint16>& samples) {
    int largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

qint64 soundingFrames(const std::vector<qint16>& samples) {
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [](qint16 v) { return v != 0; });
    return qint64(samples.rend() - last);
}

// The level in dB of full scale of each 5 ms of a mono output from `from`
// on, the RMS of the window; silence is -inf.
std::vector<double> windowLevels(const std::vector<qint16>& samples, qint64 from) {
    const qint64 window = framesOfMs(5);
    std::vector<double> levels;
    for (qint64 at = from; at + window <= qint64(samples.size()); at += window) {
        double sum = 0.0;
        for (qint64 i = at; i < at + window; ++i) {
            sum += double(samples[size_t(i)]) * samples[size_t(i)];
        }
        levels.push_back(10.0 * std::log10(sum / double(window)) - 20.0 * std::log10(32768.0));
    }
    return levels;
}

// The steepest fall from one 5 ms window to the next, in dB, among windows
// above `floorDb`.
double steepestFall(const std::vector<double>& levels, double floorDb) {
    double steepest = 0.0;
    for (size_t i = 1; i < levels.size() && levels[i - 1] > floorDb; ++i) {
        steepest = std::max(steepest, levels[i - 1] - std::max(levels[i], floorDb));
    }
    return steepest;
}

// A play that reaches the sound's end ends as the sound does. One cut by its
// end position holds its level to the cut, then rings out at the volume,
// falling evenly 60 dB over the release; a stop fades out within 50 ms,
// without a click.
TEST_F(OutputTest, CutsRingOutOrFadeWithoutAStep) {
    constexpr qint16 kLevel = 16384;
    const double levelDb = 20.0 * std::log10(kLevel / 32768.0);
    const QString file = writeLevel(path(QStringLiteral("level.wav")), 300, kLevel);
    const QString longer = writeLevel(path(QStringLiteral("longer.wav")), 2000, kLevel);

    SoundDevice& ended = device(file);
    const std::vector<qint16> whole = play(ended, std::nullopt);
    EXPECT_EQ(soundingFrames(whole), framesOfMs(300));
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(whole[size_t(framesOfMs(300) - 1)], kLevel) << "the sound's own end was faded";

    const struct {
        const char* label;
        int volume;
    } volumes[] = {{"full volume", 100}, {"a quarter", 25}};
    for (const auto& v : volumes) {
        SCOPED_TRACE(v.label);
        m_system->setVolume(v.volume);
        const auto level = static_cast<qint16>(kLevel * v.volume / 100);
        const double atCut = levelDb + 20.0 * std::log10(v.volume / 100.0);
        SoundDevice& positioned = device(longer);
        const qint64 cut = framesOfMs(300);
        const std::vector<qint16> out =
            play(positioned, EndPosition{300, PositionUnit::Milliseconds});
        ASSERT_GT(qint64(out.size()), cut);
        EXPECT_EQ(*std::min_element(out.begin(), out.begin() + cut), level)
            << "faded before the cut";
        EXPECT_EQ(*std::max_element(out.begin(), out.begin() + cut), level);
        EXPECT_LT(out[size_t(cut)], level) << "no release from the cut";
        EXPECT_GT(soundingFrames(out), cut + kReleaseFrames * 9 / 10) << "the tail was cut short";
        EXPECT_LE(soundingFrames(out), cut + kReleaseFrames) << "the tail outlasts its release";
        const std::vector<double> tail = windowLevels(out, cut);
        ASSERT_GT(tail.size(), 150U);
        // 5 ms windows: 100 of them are half the release, 30 dB down.
        // Kept in the test's XML report (--gtest_output=xml) as measured.
        RecordProperty("tail_at_half_release_db_volume_" + std::to_string(v.volume),
                       std::to_string(tail[100] - atCut));
        RecordProperty("tail_steepest_5ms_fall_db_volume_" + std::to_string(v.volume),
                       std::to_string(steepestFall(tail, atCut - 50.0)));
        EXPECT_NEAR(tail[100], atCut - 30.0, 3.0);
        // An even fall, 0.3 dB a window, down to where 16 bits grow coarse.
        EXPECT_LT(steepestFall(tail, atCut - 50.0), 1.0) << "the tail falls in steps";
        EXPECT_LE(largestStep(out), level / 1000 + 2) << "the tail clicks";
    }
    m_system->setVolume(100);

    SoundDevice& stopped = device(file);
    QFile::remove(m_capture);
    Ends ends;
    stopped.play(std::nullopt, false, ends.handler());
    ASSERT_TRUE(waitFor([&] { return soundReachedOutput(); }));
    stopped.stop();
    ASSERT_TRUE(settle());
    const std::vector<qint16> out = captured();
    const auto fadeStart =
        std::find_if(out.begin(), out.end(), [](qint16 v) { return v < kLevel; });
    ASSERT_NE(fadeStart, out.end());
    const qint64 faded = soundingFrames(out) - (fadeStart - out.begin());
    EXPECT_LT(soundingFrames(out), framesOfMs(300));
    RecordProperty("stop_fade_ms", std::to_string(double(faded) * 1000.0 / kRate));
    EXPECT_LE(faded, framesOfMs(50)) << "the stop took longer";
    EXPECT_GE(faded, framesOfMs(10)) << "the stop is too short a fade";
    EXPECT_LE(largestStep(out), kLevel / int(kFadeFrames) + 1) << "the stop clicks";
}

// A play cut by its end position is told ended at the cut, as one that was
// chopped there would be, not once its tail has rung out: the recording
// then holds little beyond the cut. (Half a release is the GUI thread's
// margin on a busy machine.)
TEST_F(OutputTest, APlayThatRingsOutIsToldEndedAtItsCut) {
    constexpr qint16 kLevel = 16384;
    SoundDevice& sound = device(writeLevel(path(QStringLiteral("longer.wav")), 2000, kLevel));
    QFile::remove(m_capture);
    Ends ends;
    sound.play(EndPosition{300, PositionUnit::Milliseconds}, false, ends.handler());
    ASSERT_TRUE(waitFor([&] { return ends.count() > 0; }));
    const qint64 sentByTheEnd = qint64(QFileInfo(m_capture).size()) / qint64(sizeof(qint16));
    EXPECT_LT(sentByTheEnd, framesOfMs(300) + kReleaseFrames / 2) << "told once the tail was out";
    ASSERT_TRUE(settle());
    EXPECT_EQ(ends.count(), 1);
    EXPECT_GT(soundingFrames(captured()), framesOfMs(300) + kReleaseFrames * 9 / 10);
}

// The hour's strokes: each rewinds the stroke and plays it again while the
// last still sounds. The rewound stroke rings out under the new one, on the
// same output, from the frame the new one starts at: the two sum, then the
// tail falls away over the release and the new stroke plays on whole.
TEST_F(OutputTest, ARewoundStrokeRingsOutUnderTheNextOne) {
    constexpr qint16 kLevel = 10000;
    const qint64 stroke = framesOfMs(2000);
    SoundDevice& sound = device(writeLevel(path(QStringLiteral("stroke.wav")), 2000, kLevel));
    QFile::remove(m_capture);
    Ends first, second;
    sound.play(std::nullopt, false, first.handler());
    // Sounding for a while: its output has told the device it opened.
    ASSERT_TRUE(waitFor([&] { return qint64(captured().size()) > framesOfMs(200); }));
    sound.seekToStart();
    EXPECT_EQ(first.count(), 1) << "the rewound stroke was not told ended at once";
    sound.play(std::nullopt, false, second.handler());
    ASSERT_TRUE(waitFor([&] { return second.count() > 0; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(second.count(), 1);

    const std::vector<qint16> out = captured();
    const auto rewound = qint64(
        std::find_if(out.begin(), out.end(), [](qint16 v) { return v != kLevel; }) - out.begin());
    ASSERT_LT(rewound, qint64(out.size()));
    EXPECT_EQ(soundingFrames(out), rewound + stroke)
        << "the new stroke did not start at the rewind";
    EXPECT_NEAR(out[size_t(rewound)], 2 * kLevel, kLevel / 50) << "not both at the rewind";
    // Both audible: the tail 40 dB under the stroke lasts 2/3 of the release.
    const auto overlap = qint64(std::find_if(out.begin() + rewound, out.end(),
                                             [](qint16 v) { return v <= kLevel + kLevel / 100; }) -
                                out.begin()) -
                         rewound;
    RecordProperty("overlap_above_minus_40_db_ms",
                   std::to_string(double(overlap) * 1000.0 / kRate));
    EXPECT_NEAR(double(overlap), kReleaseFrames * 2.0 / 3.0, framesOfMs(30));
    EXPECT_TRUE(std::all_of(out.begin() + rewound + overlap, out.begin() + rewound + stroke,
                            [](qint16 v) { return v >= kLevel && v <= kLevel + kLevel / 100; }))
        << "the new stroke does not play on whole";
}

// The volume applies to every play; at 100 % the sound is played as it is
// stored (every exact comparison above), at 50 % at half its level, and a
// change during a play ramps instead of stepping.
TEST_F(OutputTest, VolumeScalesThePlaysAndRampsItsChanges) {
    constexpr qint16 kLevel = 16384;
    const QString file = writeLevel(path(QStringLiteral("level.wav")), 300, kLevel);

    m_system->setVolume(50);
    SoundDevice& half = device(file);
    const std::vector<qint16> halved = play(half, std::nullopt);
    EXPECT_EQ(soundingFrames(halved), framesOfMs(300));
    EXPECT_EQ(*std::min_element(halved.begin(), halved.begin() + framesOfMs(300)), kLevel / 2);
    EXPECT_EQ(*std::max_element(halved.begin(), halved.end()), kLevel / 2);

    m_system->setVolume(100);
    SoundDevice& full = device(ramp(100));
    expectRamp(play(full, std::nullopt), 0, framesOfMs(100));

    SoundDevice& changed = device(file);
    QFile::remove(m_capture);
    Ends ends;
    changed.play(std::nullopt, false, ends.handler());
    ASSERT_TRUE(waitFor([&] { return soundReachedOutput(); }));
    m_system->setVolume(25);
    ASSERT_TRUE(waitFor([&] { return ends.count() > 0; }));
    ASSERT_TRUE(settle());
    const std::vector<qint16> output = captured();
    ASSERT_EQ(soundingFrames(output), framesOfMs(300));
    EXPECT_EQ(output[size_t(framesOfMs(300) - 1)], kLevel / 4) << "the change did not apply";
    // Down to the new level at the ramp's pace, full scale in about 5 ms;
    // from there to silence is the sound's own end.
    const std::vector<qint16> sounding(output.begin(), output.begin() + framesOfMs(300));
    EXPECT_LE(largestStep(sounding), kLevel / int(kRampFrames) + 1);
}

// Every format libsndfile reads plays at its own level: a square wave at half
// of full scale comes out at half of full scale, for its whole length.
TEST_F(OutputTest, EveryFormatPlaysAtItsLevel) {
    const struct {
        const char* label;
        int format;
        int channels;
        int rate;
    } cases[] = {
        {"8-bit", SF_FORMAT_PCM_U8, 1, 22050},        {"16-bit", SF_FORMAT_PCM_16, 1, 22050},
        {"24-bit", SF_FORMAT_PCM_24, 1, 44100},       {"32-bit float", SF_FORMAT_FLOAT, 1, 48000},
        {"64-bit float", SF_FORMAT_DOUBLE, 1, 44100}, {"stereo", SF_FORMAT_PCM_16, 2, 44100},
        {"96 kHz", SF_FORMAT_PCM_24, 1, 96000},
    };
    constexpr double kLevel = 0.5;
    constexpr double kTolerance = 0.01;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString file = path(QStringLiteral("%1.wav").arg(QLatin1String(c.label)));
        const qint64 frames = c.rate / 10;
        SF_INFO info{};
        info.samplerate = c.rate;
        info.channels = c.channels;
        info.format = SF_FORMAT_WAV | c.format;
        SNDFILE* out = sf_open(QFile::encodeName(file).constData(), SFM_WRITE, &info);
        ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
        std::vector<double> wave;
        for (qint64 i = 0; i < frames; ++i) {
            for (int channel = 0; channel < c.channels; ++channel) {
                wave.push_back((i / 10) % 2 == 0 ? kLevel : -kLevel);
            }
        }
        ASSERT_EQ(sf_writef_double(out, wave.data(), frames), frames);
        sf_close(out);

        SoundDevice& sound = device(file);
        const std::vector<qint16> samples = play(sound, std::nullopt);
        const auto last =
            std::find_if(samples.rbegin(), samples.rend(), [](qint16 v) { return v != 0; });
        const auto sounded = qint64(samples.rend() - last);
        EXPECT_EQ(sounded, frames * c.channels) << "samples that reached the output";
        double lowest = 1.0, highest = 0.0;
        for (qint64 i = 0; i < sounded; ++i) {
            const double level = std::abs(samples[size_t(i)]) / 32768.0;
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
        }
        EXPECT_NEAR(lowest, kLevel, kTolerance);
        EXPECT_NEAR(highest, kLevel, kTolerance);
    }
}

// A 16-bit file plays sample for sample wherever its samples lie, and in
// either byte order.
TEST_F(OutputTest, SixteenBitFilesPlayExactlyWhereverTheirSamplesLie) {
    const qint64 frames = framesOfMs(200);
    const struct {
        const char* label;
        int endian;
        bool titleFirst;
        bool titleLast;
    } cases[] = {
        {"a chunk before the samples", SF_ENDIAN_FILE, true, false},
        {"a chunk after the samples", SF_ENDIAN_FILE, false, true},
        {"big-endian (RIFX)", SF_ENDIAN_BIG, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString file = path(QStringLiteral("%1.wav").arg(QLatin1String(c.label)));
        SF_INFO info{};
        info.samplerate = kRate;
        info.channels = kChannels;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16 | c.endian;
        SNDFILE* out = sf_open(QFile::encodeName(file).constData(), SFM_WRITE, &info);
        ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
        if (c.titleFirst) {
            sf_set_string(out, SF_STR_TITLE, "A title long enough to move the samples along");
        }
        std::vector<short> samples;
        for (qint64 i = 0; i < frames; ++i) {
            for (int channel = 0; channel < kChannels; ++channel) {
                samples.push_back(rampSample(i, channel));
            }
        }
        ASSERT_EQ(sf_writef_short(out, samples.data(), frames), frames);
        if (c.titleLast) {
            sf_set_string(out, SF_STR_COMMENT, "A comment after the samples");
        }
        sf_close(out);

        SoundDevice& sound = device(file);
        expectRamp(play(sound, std::nullopt), 0, frames);
    }
}

// A sound is read when it plays: a file changed between plays, shorter or
// with other samples, plays as it is now, from where the last play ended.
TEST_F(OutputTest, AFileChangedBetweenPlaysPlaysAsItIsNow) {
    const QString file = path(QStringLiteral("rewritten.wav"));
    writeRamp(file, framesOfMs(300));
    SoundDevice& sound = device(file);
    expectRamp(play(sound, EndPosition{100, PositionUnit::Samples}), 0, 100, Cut::RingsOut,
               framesOfMs(300));
    writeRamp(file, framesOfMs(50));
    expectRamp(play(sound, std::nullopt), 100, framesOfMs(50) - 100);

    constexpr qint16 kLevel = 1000;
    writeLevel(path(QStringLiteral("level.wav")), 50, kLevel);
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QFile::copy(path(QStringLiteral("level.wav")), file));
    const std::vector<qint16> level = play(sound, std::nullopt);
    EXPECT_EQ(soundingFrames(level), framesOfMs(50)) << "the mono file was not read anew";
    EXPECT_EQ(*std::max_element(level.begin(), level.end()), kLevel);
}

// Copying a new sound over a file cuts it short first; saving one replaces
// it. Neither disturbs the play that sounds, which plays what the file held
// when it started; the next play plays the file as it is then. No signal
// handler stands guard for any of it.
TEST_F(OutputTest, AFileChangedWhilePlayingDoesNotDisturbThePlay) {
    const qint64 frames = framesOfMs(500);
    const QString replacement = path(QStringLiteral("replacement.wav"));
    writeRamp(replacement, framesOfMs(100));
    const struct {
        const char* label;
        std::function<bool(const QString&)> change;
        qint64 framesAfter;
    } cases[] = {
        {"cut short",
         [](const QString& f) { return ::truncate(QFile::encodeName(f).constData(), 300) == 0; },
         (300 - 44) / (kChannels * 2)},
        {"emptied",
         [](const QString& f) { return ::truncate(QFile::encodeName(f).constData(), 0) == 0; }, 0},
        {"replaced",
         [&](const QString& f) { return QFile::remove(f) && QFile::copy(replacement, f); },
         framesOfMs(100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString file = path(QStringLiteral("changed.wav"));
        QFile::remove(file);
        writeRamp(file, frames);
        SoundDevice& sound = device(file);
        QFile::remove(m_capture);
        Ends ends;
        sound.play(std::nullopt, false, ends.handler());
        ASSERT_TRUE(c.change(file));
        ASSERT_TRUE(waitFor([&] { return ends.count() > 0; }));
        ASSERT_TRUE(settle());
        EXPECT_EQ(ends.count(), 1);
        expectRamp(captured(), 0, frames);

        if (c.framesAfter > 0) {
            expectRamp(play(sound, std::nullopt), 0, c.framesAfter);
        }
    }
    if (!kUnderAddressSanitizer) {
        struct sigaction bus {};
        ASSERT_EQ(::sigaction(SIGBUS, nullptr, &bus), 0);
        EXPECT_EQ(bus.sa_handler, SIG_DFL) << "a handler for SIGBUS is installed";
    }
}

// --- one `ended` per play -----------------------------------------------------

using EndedTest = SoundTest;

TEST_F(EndedTest, ExactlyOncePerPlayWhicheverWayItEnds) {
    startSound("dummy");
    const struct {
        const char* label;
        std::optional<EndPosition> to;
        void (*cut)(SoundDevice&); // nullptr: the play runs to its end
    } cases[] = {
        {"natural end", std::nullopt, nullptr},
        {"end position", EndPosition{50, PositionUnit::Milliseconds}, nullptr},
        {"nothing to play", EndPosition{0, PositionUnit::Samples}, nullptr},
        {"stop", std::nullopt, [](SoundDevice& s) { s.stop(); }},
        {"seekToStart", std::nullopt, [](SoundDevice& s) { s.seekToStart(); }},
        {"close", std::nullopt, [](SoundDevice& s) { s.close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SoundDevice& sound = device(ramp(200));
        Ends ends;
        sound.play(c.to, false, ends.handler());
        EXPECT_EQ(ends.count(), 0) << "an unwaited play ended inside play()";
        if (c.cut) {
            ASSERT_TRUE(outputOpensWithoutEvents());
            c.cut(sound);
            EXPECT_EQ(ends.count(), 1) << "a cut play must end at once";
        } else {
            EXPECT_TRUE(waitFor([&] { return ends.count() > 0; }));
        }
        // Neither the audio thread nor the watchdog may end it again.
        EXPECT_TRUE(settle());
        EXPECT_EQ(ends.count(), 1);
        EXPECT_FALSE(ends.offGuiThread());
        EXPECT_EQ(openOutputs(), 0);
    }
}

TEST_F(EndedTest, NewerPlayEndsTheOlderOneFirst) {
    startSound("dummy");
    SoundDevice& sound = device(ramp(200));
    Ends older, newer;
    sound.play(std::nullopt, false, older.handler());
    ASSERT_TRUE(outputOpensWithoutEvents());
    sound.play(std::nullopt, false, [older, newer] {
        EXPECT_EQ(older.count(), 1);
        newer.handler()();
    });
    EXPECT_EQ(older.count(), 1);
    EXPECT_EQ(newer.count(), 0);
    EXPECT_TRUE(waitFor([&] { return newer.count() > 0; }));
    EXPECT_TRUE(settle());
    EXPECT_EQ(older.count(), 1);
    EXPECT_EQ(newer.count(), 1);
    EXPECT_FALSE(newer.offGuiThread());
}

TEST_F(EndedTest, TwoPlayersSoundTogether) {
    startSound("dummy");
    // Ten times as long: a busy machine does not swap the ends around.
    SoundDevice& bell = device(ramp(1000), QStringLiteral("Bell"));
    SoundDevice& clock = device(ramp(100), QStringLiteral("Clock"));
    Ends bellEnds, clockEnds;
    // SDL's dummy driver has room for one output only: the second player
    // plays without one, and must neither disturb the first nor hang.
    bell.play(std::nullopt, false, bellEnds.handler());
    clock.play(std::nullopt, false, clockEnds.handler());
    ASSERT_TRUE(outputOpensWithoutEvents());
    EXPECT_TRUE(waitFor([&] { return clockEnds.count() > 0; }));
    EXPECT_EQ(bellEnds.count(), 0) << "the shorter sound should end first";
    EXPECT_EQ(openOutputs(), 1);
    EXPECT_TRUE(waitFor([&] { return bellEnds.count() > 0; }));
    EXPECT_TRUE(settle());
    EXPECT_EQ(bellEnds.count(), 1);
    EXPECT_EQ(clockEnds.count(), 1);
}

// The clock waits for a waited play, not the GUI thread: it returns before
// its output has even opened, and ends after the sound, through the event
// loop.
TEST_F(EndedTest, WaitedPlayReturnsAtOnceAndEndsAfterTheSound) {
    startSound("dummy");
    SoundDevice& sound = device(ramp(300));
    Ends ends;
    QElapsedTimer timer;
    timer.start();
    sound.play(std::nullopt, true, ends.handler());
    EXPECT_EQ(ends.count(), 0) << "ended inside play()";
    EXPECT_TRUE(outputOpensWithoutEvents()) << "play() waited for the sound";
    EXPECT_TRUE(waitFor([&] { return ends.count() > 0; }));
    EXPECT_GE(timer.elapsed(), 250);
    EXPECT_TRUE(settle());
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(ends.offGuiThread());
}

// --- no output ----------------------------------------------------------------

using NoOutputTest = SoundTest;

// A module that cannot be loaded is a sound output that cannot start: it
// is told once, with the file looked for and the loader's reason.
TEST_F(NoOutputTest, PlaysStillEndOnce) {
    const QString moduleFile = QString::fromUtf8(product::kAudioModuleFile);
    const QString noModule = path(QStringLiteral("no-module"));
    const QString notALibrary = path(QStringLiteral("not-a-library"));
    ASSERT_TRUE(QDir().mkpath(noModule) && QDir().mkpath(notALibrary));
    QFile junk(QDir(notALibrary).filePath(moduleFile));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly) && junk.write("not a library") > 0);
    junk.close();
    const struct {
        const char* label;
        const char* driver;
        const char* diskFile;
        QString moduleFolder;
        // What the one warning on the module says beside its file's path.
        const char* moduleReason;
    } setups[] = {
        {"no such driver", "no-such-driver", nullptr, builtModuleFolder(), nullptr},
        {"output cannot open", "disk", "/nonexistent-folder/output.raw", builtModuleFolder(),
         nullptr},
        {"no module", "dummy", nullptr, noModule, "no such file"},
        {"module not a library", "dummy", nullptr, notALibrary, "file too short"},
    };
    for (const auto& setup : setups) {
        SCOPED_TRACE(setup.label);
        m_devices.clear();
        m_system.reset();
        WarningLog warnings;
        startSound(setup.driver, setup.diskFile ? QString::fromLatin1(setup.diskFile) : QString(),
                   SdlSoundSystem::kIdleDelay, setup.moduleFolder);
        SoundDevice& sound = device(ramp(200));

        // Unwaited: ends after the sound's length, through the event loop.
        Ends async;
        QElapsedTimer timer;
        timer.start();
        sound.play(std::nullopt, false, async.handler());
        EXPECT_EQ(async.count(), 0);
        EXPECT_TRUE(waitFor([&] { return async.count() > 0; }));
        EXPECT_GE(timer.elapsed(), 150);
        EXPECT_TRUE(settle());
        EXPECT_EQ(async.count(), 1);

        // Waited: returns, and ends as soon as the event loop runs, so that a
        // clock held for it does not wait for silence.
        Ends waited;
        SoundDevice& longSound = device(ramp(60000));
        longSound.play(std::nullopt, true, waited.handler());
        EXPECT_EQ(waited.count(), 0);
        EXPECT_TRUE(waitFor([&] { return waited.count() > 0; }))
            << "a silent waited play held the clock for its length";

        // Cut: ends at once, and only then.
        Ends cut;
        sound.play(std::nullopt, false, cut.handler());
        sound.stop();
        EXPECT_EQ(cut.count(), 1);
        EXPECT_TRUE(settle());
        EXPECT_EQ(cut.count(), 1);
        EXPECT_FALSE(async.offGuiThread() || waited.offGuiThread() || cut.offGuiThread());

        // A play cut before the audio thread came to its output asks for none.
        EXPECT_GE(warnings.count(), 2) << "each failed play should say why";
        const QStringList aboutModule =
            warnings.messages().filter(QStringLiteral("module cannot be loaded"));
        if (!setup.moduleReason) {
            EXPECT_TRUE(aboutModule.isEmpty()) << qPrintable(aboutModule.join('\n'));
            continue;
        }
        ASSERT_EQ(aboutModule.size(), 1) << qPrintable(warnings.messages().join('\n'));
        EXPECT_TRUE(aboutModule[0].contains(QDir(setup.moduleFolder).filePath(moduleFile)))
            << qPrintable(aboutModule[0]);
        EXPECT_TRUE(aboutModule[0].contains(QLatin1String(setup.moduleReason)))
            << qPrintable(aboutModule[0]);
    }
}

// The callback is held up by holding SDL's lock on the device from another
// thread, as a hung sound server would hold it up.
TEST_F(NoOutputTest, WatchdogEndsAPlayWhoseOutputHangs) {
    startSound("dummy");
    SoundDevice& sound = device(ramp(300));
    WarningLog warnings;
    Ends ends;
    QElapsedTimer timer;
    timer.start();
    sound.play(std::nullopt, false, ends.handler());
    ASSERT_TRUE(outputOpensWithoutEvents());
    const SDL_AudioDeviceID output = firstOpenOutput();
    ASSERT_NE(output, 0u);
    std::atomic<bool> locked = false;
    std::thread hang([&] {
        SDL_LockAudioDevice(output);
        locked = true;
        // Let go once the watchdog has spoken (the device cannot close
        // before), or give up so that a missing watchdog fails, not hangs.
        QElapsedTimer held;
        held.start();
        while (warnings.count() == 0 && held.elapsed() < 5000) {
            QThread::msleep(5);
        }
        SDL_UnlockAudioDevice(output);
    });
    while (!locked) {
        QThread::msleep(1);
    }
    const bool ended = waitFor([&] { return ends.count() > 0; });
    hang.join();
    EXPECT_TRUE(ended);
    EXPECT_EQ(ends.count(), 1);
    EXPECT_GE(warnings.count(), 1);
    EXPECT_GE(timer.elapsed(), 2000);
    EXPECT_TRUE(settle());
    EXPECT_EQ(ends.count(), 1);
}

// A stalled sound server holds SDL's calls on its outputs; here SDL's lock on
// the output is held instead, so that closing it cannot finish. The GUI
// thread never waits for that: a play whose output does not open within the
// answer wait goes on in silence for its length, and plays after it go
// silent at once; once the output is let go, plays sound again.
TEST_F(NoOutputTest, AStalledOutputNeverHoldsTheGuiThread) {
    constexpr auto kAnswerWait = std::chrono::milliseconds(300);
    startSound("dummy", {}, SdlSoundSystem::kIdleDelay, builtModuleFolder(), kAnswerWait);
    SoundDevice& sound = device(ramp(300));
    WarningLog warnings;
    const auto said = [&](const char* text) {
        const QStringList messages = warnings.messages();
        return std::count_if(messages.cbegin(), messages.cend(),
                             [&](const QString& m) { return m.contains(QLatin1String(text)); });
    };
    Ends stalled;
    sound.play(std::nullopt, false, stalled.handler());
    ASSERT_TRUE(outputOpensWithoutEvents());
    const SDL_AudioDeviceID output = firstOpenOutput();
    ASSERT_NE(output, 0u);
    std::atomic<bool> locked = false;
    std::atomic<bool> letGo = false;
    // Set only after the lock is let go: a call that returns before it did
    // not wait for the output.
    std::atomic<bool> released = false;
    std::thread hang([&] {
        SDL_LockAudioDevice(output);
        locked = true;
        QElapsedTimer held;
        held.start();
        while (!letGo && held.elapsed() < 3 * kEventWaitMs) {
            QThread::msleep(5);
        }
        SDL_UnlockAudioDevice(output);
        released = true;
    });
    while (!locked) {
        QThread::msleep(1);
    }

    sound.stop();
    EXPECT_FALSE(released) << "stop waited for the stalled output";
    EXPECT_EQ(stalled.count(), 1);

    Ends silent;
    QElapsedTimer timer;
    timer.start();
    sound.seekToStart();
    sound.play(std::nullopt, false, silent.handler());
    EXPECT_FALSE(released) << "a play waited for the stalled output";
    EXPECT_TRUE(waitFor([&] { return silent.count() > 0; }));
    EXPECT_GE(timer.elapsed(), 250) << "a silent play keeps its length";

    Ends waited;
    SoundDevice& longSound = device(ramp(60000));
    longSound.play(std::nullopt, true, waited.handler());
    EXPECT_FALSE(released) << "a waited play waited for the stalled output";
    EXPECT_EQ(waited.count(), 0);
    EXPECT_TRUE(waitFor([&] { return waited.count() > 0; }))
        << "a silent waited play held the clock for its length";
    EXPECT_FALSE(released);
    EXPECT_EQ(said("does not answer"), 1) << "the stall is reported once";

    letGo = true;
    hang.join();
    EXPECT_TRUE(waitFor([&] { return said("answers again") == 1; }));
    EXPECT_TRUE(settle());
    Ends again;
    sound.play(std::nullopt, false, again.handler());
    EXPECT_TRUE(outputOpensWithoutEvents()) << "the output did not come back";
    EXPECT_TRUE(waitFor([&] { return again.count() > 0; }));
    EXPECT_EQ(stalled.count() + silent.count() + waited.count() + again.count(), 4);
    EXPECT_FALSE(stalled.offGuiThread() || silent.offGuiThread() || again.offGuiThread());
}

// --- idle -------------------------------------------------------------------

TEST_F(SoundTest, AnOpenSoundHoldsNoOutputUntilItPlays) {
    startSound("dummy");
    SoundDevice& sound = device(ramp(100));
    // An open asks the audio thread nothing.
    EXPECT_FALSE(audioStarted()) << "opened";
    EXPECT_EQ(openOutputs(), 0) << "opened";

    Ends ends;
    sound.play(std::nullopt, false, ends.handler());
    EXPECT_TRUE(outputOpensWithoutEvents()) << "playing";
    ASSERT_TRUE(waitFor([&] { return ends.count() > 0; }));
    EXPECT_TRUE(settle()) << "after the end";

    sound.play(std::nullopt, false, ends.handler());
    sound.stop();
    EXPECT_TRUE(settle()) << "after stop";
}

// A sound is decoded when it plays and let go when the play ends: an open
// sound, and a clock between its bells, hold none.
TEST_F(SoundTest, ASoundIsInMemoryOnlyWhileItPlays) {
    if (kUnderAddressSanitizer) {
        GTEST_SKIP() << "the sanitizer's heap is not the one mallinfo2 reports";
    }
    startSound("dummy");
    // The module and SDL's audio are loaded and started by a play before.
    SoundDevice& first = device(ramp(100));
    Ends firstEnds;
    first.play(std::nullopt, false, firstEnds.handler());
    ASSERT_TRUE(waitFor([&] { return firstEnds.count() > 0; }));
    ASSERT_TRUE(settle());

    const auto heap = [] {
        const struct mallinfo2 info = mallinfo2();
        return static_cast<qint64>(info.uordblks + info.hblkhd);
    };
    const qint64 decoded = framesOfMs(5000) * kChannels * qint64(sizeof(qint16));
    const QString file = ramp(5000);
    const qint64 before = heap();
    SoundDevice& sound = device(file);
    EXPECT_LT(heap() - before, decoded / 4) << "an open sound is held decoded";
    Ends ends;
    sound.play(std::nullopt, false, ends.handler());
    // Other threads free what they held meanwhile: a quarter's margin each way.
    EXPECT_GE(heap() - before, decoded * 3 / 4) << "the play has no decoded sound";
    sound.stop();
    // The audio thread lets the sound go once it has closed the output.
    EXPECT_TRUE(waitFor([&] { return heap() - before < decoded / 4; }))
        << "the ended play's sound is held";
}

// SDL's audio, and the thread that serves it, run only while sounds are due:
// from a warm-up or a play until no output has been open for the idle delay.
TEST_F(SoundTest, TheAudioRunsOnlyWhileSoundsAreDue) {
    using namespace std::chrono_literals;
    constexpr int kIdleMs = 300;
    // Threads of tests before may still be ending: none may be added.
    const int threadsBefore = threadCount();
    const auto stopped = [&] { return !audioStarted() && threadCount() <= threadsBefore; };
    startSound("dummy", {}, std::chrono::milliseconds(kIdleMs));
    SoundDevice& sound = device(ramp(100));
    EXPECT_TRUE(stopped()) << "made and opened";

    // A play that no warm-up went before starts it all itself.
    Ends ends;
    sound.play(std::nullopt, false, ends.handler());
    EXPECT_TRUE(outputOpensWithoutEvents()) << "the play did not start";
    ASSERT_TRUE(waitFor([&] { return ends.count() > 0; }));
    QElapsedTimer idle;
    idle.start();
    EXPECT_TRUE(waitFor(stopped)) << "after the play";
    EXPECT_GE(idle.elapsed(), kIdleMs - 50) << "stopped before the idle delay";

    // The names the desktop's mixer shows are given again at every start.
    SDL_ResetHint(SDL_HINT_APP_NAME);
    qunsetenv("PULSE_PROP_media.role");
    m_system->warmUp();
    EXPECT_TRUE(waitFor(audioStarted)) << "warmed up";
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_APP_NAME), product::kDisplayName);
    EXPECT_EQ(qgetenv("PULSE_PROP_media.role"), "event");
    idle.restart();
    EXPECT_TRUE(waitFor(stopped)) << "after a warm-up without a play";
    EXPECT_GE(idle.elapsed(), kIdleMs / 2) << "stopped at once";

    // A sound longer than the idle delay holds it to its end, and the delay
    // counts from there.
    SoundDevice& longer = device(ramp(2 * kIdleMs));
    m_system->warmUp();
    Ends longEnds;
    longer.play(std::nullopt, false, longEnds.handler());
    ASSERT_TRUE(outputOpensWithoutEvents());
    bool stoppedWhilePlaying = false;
    ASSERT_TRUE(waitFor([&] {
        stoppedWhilePlaying |= longEnds.count() == 0 && (!audioStarted() || openOutputs() != 1);
        return longEnds.count() > 0;
    }));
    EXPECT_FALSE(stoppedWhilePlaying);
    idle.restart();
    EXPECT_TRUE(waitFor(stopped)) << "after the longer play";
    EXPECT_GE(idle.elapsed(), kIdleMs - 50);
    EXPECT_EQ(ends.count() + longEnds.count(), 2);
}

} // namespace
