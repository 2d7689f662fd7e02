// The bell sounds are made by bellsynth at build time. These tests hold them to
// what the player and the listener need: a format the player reads, lengths that
// fit each use, no clipping, no clicks, a chime that can be cut after any change
// without a click and is rung at a ringer's even beat, loudness balanced across
// the set (EBU R128), enough body left on small speakers, and a main bell whose
// doublets beat gently rather than in a deep, regular wobble.

#include "core/SoundFiles.h"

#include <ebur128.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <stdlib.h> // mkdtemp

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double minusOneDb = 0.891; // loudest allowed peak
constexpr double minus20Db = 0.1;    // clearly audible
constexpr double minus24Db = 0.0631; // quiet enough for a cut not to click
constexpr double minus60Db = 0.001;

struct Audio {
    SF_INFO info{};
    std::vector<float> samples; // interleaved, full scale is 1
};

std::optional<Audio> load(const fs::path& path) {
    Audio a;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_READ, &a.info);
    if (file == nullptr) {
        return std::nullopt;
    }
    a.samples.resize(static_cast<std::size_t>(a.info.frames * a.info.channels));
    const sf_count_t read = sf_readf_float(file, a.samples.data(), a.info.frames);
    sf_close(file);
    if (read != a.info.frames) {
        return std::nullopt;
    }
    return a;
}

// Peak over frames [begin, end) of every channel.
double peak(const Audio& a, sf_count_t begin, sf_count_t end) {
    begin = std::clamp<sf_count_t>(begin, 0, a.info.frames);
    end = std::clamp<sf_count_t>(end, begin, a.info.frames);
    const auto first = a.samples.begin() + begin * a.info.channels;
    const auto last = a.samples.begin() + end * a.info.channels;
    double result = 0.0;
    for (auto it = first; it != last; ++it) {
        result = std::max(result, static_cast<double>(std::abs(*it)));
    }
    return result;
}

sf_count_t frames(const Audio& a, double seconds) {
    return static_cast<sf_count_t>(seconds * a.info.samplerate);
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The whole signal, channels averaged.
std::vector<double> mono(const Audio& a) {
    const auto channels = static_cast<std::size_t>(a.info.channels);
    std::vector<double> out(static_cast<std::size_t>(a.info.frames), 0.0);
    for (std::size_t n = 0; n < out.size(); ++n) {
        for (std::size_t c = 0; c < channels; ++c) {
            out[n] += a.samples[n * channels + c];
        }
        out[n] /= static_cast<double>(channels);
    }
    return out;
}

// A second-order high-pass section (bilinear transform).
class HighPass {
public:
    HighPass(double cutoff, double q, double rate) {
        const double w = 2.0 * std::numbers::pi * cutoff / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0 = (1.0 + std::cos(w)) / 2.0 / a0;
        b1 = -2.0 * b0;
        a1 = -2.0 * std::cos(w) / a0;
        a2 = (1.0 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b0 * x - a2 * y;
        return y;
    }

private:
    double b0, b1, a1, a2;
    double z1 = 0.0, z2 = 0.0;
};

// Fourth-order Butterworth high-pass: what a small laptop speaker leaves.
std::vector<double> highPassed(const std::vector<double>& x, double cutoff, double rate) {
    HighPass first(cutoff, 0.5412, rate);
    HighPass second(cutoff, 1.3066, rate);
    std::vector<double> y(x.size());
    std::transform(x.begin(), x.end(), y.begin(), [&](double v) { return second(first(v)); });
    return y;
}

double energy(const std::vector<double>& x) {
    return std::inner_product(x.begin(), x.end(), x.begin(), 0.0);
}

double decibels(double ratio) {
    return 20.0 * std::log10(ratio);
}

// Integrated loudness (LUFS) and true peak (dBFS) as EBU R128 measures them.
struct Loudness {
    double lufs;
    double truePeakDb;
};

std::optional<Loudness> loudness(const Audio& a) {
    const auto channels = static_cast<unsigned>(a.info.channels);
    ebur128_state* state = ebur128_init(channels, static_cast<unsigned long>(a.info.samplerate),
                                        EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    if (state == nullptr) {
        return std::nullopt;
    }
    Loudness result{};
    double peak = 0.0;
    bool ok =
        ebur128_add_frames_float(state, a.samples.data(),
                                 static_cast<std::size_t>(a.info.frames)) == EBUR128_SUCCESS &&
        ebur128_loudness_global(state, &result.lufs) == EBUR128_SUCCESS;
    for (unsigned c = 0; ok && c < channels; ++c) {
        double channelPeak = 0.0;
        ok = ebur128_true_peak(state, c, &channelPeak) == EBUR128_SUCCESS;
        peak = std::max(peak, channelPeak);
    }
    ebur128_destroy(&state);
    if (!ok) {
        return std::nullopt;
    }
    result.truePeakDb = decibels(peak);
    return result;
}

std::optional<Audio> loadSound(const char* name) {
    return load(fs::path(TESSALY_SOUND_DIR) / name);
}

struct SoundCase {
    const char* name;
    int channels; // 0: mono or stereo
    int rate;     // 0: 22050 or 44100
    double minSeconds;
    double maxSeconds;
    // Integrated loudness below the main bell's: a quarter bell must not startle
    // someone who set the volume by the hour, and a tap only calls.
    double belowMainBell;
};

constexpr int chimeRate = sounds::kChimeSampleRate;
constexpr auto& changeEnds = sounds::kChimeChangeEnds;

constexpr double mainBellLufs = -20.0;
constexpr double loudnessTolerance = 1.0; // LU
constexpr double truePeakLimitDb = -1.0;
constexpr double smallSpeakerCutoff = 200.0; // Hz
constexpr double smallSpeakerMaxLossDb = 4.0;

const SoundCase soundCases[] = {
    {sounds::kMainBell, 0, 0, 25.0, 35.0, 0.0},
    {sounds::kQuarterBell, 0, 0, 8.0, 12.0, 3.0},
    {sounds::kMainTap, 0, 0, 1.0, 2.0, 6.0},
    {sounds::kQuarterTap, 0, 0, 1.0, 2.0, 9.0},
    // Nothing past the last cut is ever played, so a long tail would be waste.
    {sounds::kChime, 1, chimeRate, static_cast<double>(changeEnds.back()) / chimeRate, 25.0, 0.0},
    {sounds::kStrike, 0, 0, 3.0, 5.0, 0.0},
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundFile : public ::testing::TestWithParam<SoundCase> {
protected:
    static std::optional<Audio> open() { return loadSound(GetParam().name); }
};

TEST_P(SoundFile, HasTheFormatLengthAndLevelThePlayerExpects) {
    const SoundCase& c = GetParam();
    const auto audio = open();
    ASSERT_TRUE(audio) << c.name << ": " << sf_strerror(nullptr);
    const SF_INFO& info = audio->info;

    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    if (c.channels != 0) {
        EXPECT_EQ(info.channels, c.channels);
    } else {
        EXPECT_TRUE(info.channels == 1 || info.channels == 2) << info.channels;
    }
    if (c.rate != 0) {
        EXPECT_EQ(info.samplerate, c.rate);
    } else {
        EXPECT_TRUE(info.samplerate == 22050 || info.samplerate == 44100) << info.samplerate;
    }
    const double seconds = static_cast<double>(info.frames) / info.samplerate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);

    const double level = peak(*audio, 0, info.frames);
    EXPECT_LE(level, minusOneDb);
    EXPECT_GE(level, minus20Db);
}

TEST_P(SoundFile, StartsAndEndsWithoutAClick) {
    const auto audio = open();
    ASSERT_TRUE(audio);
    EXPECT_LE(peak(*audio, 0, 1), minus60Db);
    const sf_count_t end = audio->info.frames;
    EXPECT_LE(peak(*audio, end - frames(*audio, 0.010), end), minus24Db);
}

// Loudness as the ear weighs it, on its own and against the main bell, with room
// left between the samples for the player's resampling.
TEST_P(SoundFile, IsAsLoudAsItsRoleAsksAndPeaksBelowMinusOneDb) {
    const SoundCase& c = GetParam();
    const auto audio = open();
    const auto main = loadSound(sounds::kMainBell);
    ASSERT_TRUE(audio && main);
    const auto measured = loudness(*audio);
    const auto reference = loudness(*main);
    ASSERT_TRUE(measured && reference);
    std::printf("%-12s %7.2f LUFS  true peak %6.2f dBFS\n", c.name, measured->lufs,
                measured->truePeakDb);

    EXPECT_NEAR(measured->lufs, mainBellLufs - c.belowMainBell, loudnessTolerance);
    EXPECT_NEAR(reference->lufs - measured->lufs, c.belowMainBell, loudnessTolerance);
    EXPECT_LE(measured->truePeakDb, truePeakLimitDb);
}

// Small speakers play little below 200 Hz: a sound whose energy lies mostly in
// its lowest partial all but vanishes there.
TEST_P(SoundFile, KeepsItsBodyThroughASmallSpeaker) {
    const auto audio = open();
    ASSERT_TRUE(audio);
    const std::vector<double> x = mono(*audio);
    const double loss =
        10.0 *
        std::log10(energy(x) / energy(highPassed(x, smallSpeakerCutoff, audio->info.samplerate)));
    std::printf("%-12s high-pass loss %.2f dB\n", GetParam().name, loss);
    EXPECT_LE(loss, smallSpeakerMaxLossDb);
}

INSTANTIATE_TEST_SUITE_P(Generated, SoundFile, ::testing::ValuesIn(soundCases),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// 100 ms RMS level in dB, every 10 ms.
struct Envelope {
    static constexpr double window = 0.100;
    static constexpr double hop = 0.010;
    std::vector<double> db;
};

Envelope rmsEnvelope(const std::vector<double>& x, int rate) {
    const auto window = static_cast<std::size_t>(Envelope::window * rate);
    const auto hop = static_cast<std::size_t>(Envelope::hop * rate);
    Envelope e;
    for (std::size_t start = 0; start + window <= x.size(); start += hop) {
        double sum = 0.0;
        for (std::size_t n = start; n < start + window; ++n) {
            sum += x[n] * x[n];
        }
        e.db.push_back(10.0 * std::log10(sum / static_cast<double>(window) + 1e-20));
    }
    return e;
}

// A real bowl's modes are close doublets whose beating makes its level waver.
// Gentle, uneven wavering is the bowl's life; a deep, regular wobble (one doublet
// of equal halves dominating) is what makes a bell sound synthetic. After the
// strike's first second, wherever the bell is within 40 dB of its loudest, its
// level stays within 6 dB, peak to trough, of its own 2-second moving average.
TEST(MainBell, BeatsGentlyRatherThanWobbling) {
    const auto audio = loadSound(sounds::kMainBell);
    ASSERT_TRUE(audio);
    const Envelope envelope = rmsEnvelope(mono(*audio), audio->info.samplerate);
    const std::vector<double>& db = envelope.db;
    ASSERT_FALSE(db.empty());
    const double loudest = *std::max_element(db.begin(), db.end());
    const auto first = static_cast<std::size_t>(1.0 / Envelope::hop);
    const auto half = static_cast<std::size_t>(1.0 / Envelope::hop); // of the 2 s average

    double above = -1e9;
    double below = 1e9;
    double judged = 0.0; // seconds
    for (std::size_t j = first + half; j + half < db.size(); ++j) {
        if (db[j] < loudest - 40.0) {
            continue;
        }
        const double average =
            std::accumulate(db.begin() + static_cast<std::ptrdiff_t>(j - half),
                            db.begin() + static_cast<std::ptrdiff_t>(j + half + 1), 0.0) /
            static_cast<double>(2 * half + 1);
        above = std::max(above, db[j] - average);
        below = std::min(below, db[j] - average);
        judged += Envelope::hop;
    }
    // A bell that dies within a few seconds would pass vacuously.
    ASSERT_GE(judged, 10.0);
    std::printf("main bell: level wavers %.2f dB peak to trough\n", above - below);
    EXPECT_LE(above - below, 6.0);
}

class Chime : public ::testing::Test {
protected:
    void SetUp() override {
        clock = loadSound(sounds::kChime);
        ASSERT_TRUE(clock);
        ASSERT_EQ(clock->info.samplerate, chimeRate);
        ASSERT_GE(clock->info.frames, changeEnds.back());
        // A stroke opens with a burst of high partials that the bells still
        // ringing have long lost: onsets are found above 2.5 kHz.
        bright = highPassed(mono(*clock), 2500.0, chimeRate);
    }

    // The strokes in frames [begin, end): 5 ms frames whose level jumps to at
    // least twice the loudest of the 50 ms before, and no more than 40 dB below
    // the loudest stroke of the recording.
    std::vector<sf_count_t> strokes(sf_count_t begin, sf_count_t end) const {
        const auto frame = static_cast<std::size_t>(0.005 * chimeRate);
        std::vector<double> level;
        for (std::size_t start = 0; start + frame <= bright.size(); start += frame) {
            double sum = 0.0;
            for (std::size_t n = start; n < start + frame; ++n) {
                sum += bright[n] * bright[n];
            }
            level.push_back(std::sqrt(sum / static_cast<double>(frame)));
        }
        const double floor = 0.01 * *std::max_element(level.begin(), level.end());
        constexpr std::size_t lookBack = 10;
        constexpr std::size_t refractory = 20; // one stroke, however it rings in
        std::vector<sf_count_t> found;
        std::size_t last = 0;
        for (std::size_t j = static_cast<std::size_t>(begin) / frame;
             j < level.size() && static_cast<sf_count_t>(j * frame) < end; ++j) {
            if (static_cast<sf_count_t>(j * frame) < begin || level[j] < floor ||
                (!found.empty() && j < last + refractory)) {
                continue;
            }
            double before = 0.0;
            for (std::size_t k = j >= lookBack ? j - lookBack : 0; k < j; ++k) {
                before = std::max(before, level[k]);
            }
            if (level[j] >= 2.0 * before) {
                found.push_back(static_cast<sf_count_t>(j * frame));
                last = j;
            }
        }
        return found;
    }

    std::optional<Audio> clock;
    std::vector<double> bright;
};

// Each change ends in a rest in which the bells ring on, quietly enough by the
// cut that stopping there does not click, yet not cut dead or faded to nothing.
TEST_F(Chime, IsSilentJustBeforeEachCut) {
    for (const sf_count_t end : changeEnds) {
        SCOPED_TRACE(end);
        const double level = peak(*clock, end - frames(*clock, 0.010), end);
        EXPECT_LE(level, minus24Db);
        EXPECT_GE(level, minus60Db) << "the bells should ring on across the rest";
    }
}

// Each change is rung as a ringer rings it: four clear strokes at an even beat,
// each louder than what rang just before it, the fourth note held and a rest
// after it, so the next change (or the cut) comes at least three beats later.
TEST_F(Chime, EachChangeStrikesFourNotesAtAnEvenBeatThenRests) {
    sf_count_t begin = 0;
    for (std::size_t c = 0; c < changeEnds.size(); ++c) {
        const sf_count_t end = changeEnds[c];
        SCOPED_TRACE("change ending at " + std::to_string(end));
        const std::vector<sf_count_t> at = strokes(begin, end);
        ASSERT_EQ(at.size(), 4U);
        const double beat = static_cast<double>(at[3] - at[0]) / 3.0;
        for (std::size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE("note " + std::to_string(k + 1));
            if (k > 0) {
                EXPECT_NEAR(static_cast<double>(at[k] - at[k - 1]), beat, 0.05 * beat);
            }
            const double before = peak(*clock, at[k] - frames(*clock, 0.010), at[k]);
            const double stroke = peak(*clock, at[k], at[k] + static_cast<sf_count_t>(beat / 2));
            EXPECT_GE(stroke, minus20Db);
            EXPECT_GE(stroke, 1.5 * before);
        }
        const std::vector<sf_count_t> next = c + 1 < changeEnds.size()
                                                 ? strokes(end, changeEnds[c + 1])
                                                 : std::vector<sf_count_t>{end};
        ASSERT_FALSE(next.empty());
        EXPECT_GE(static_cast<double>(next.front() - at[3]), 3.0 * beat);
        begin = end;
    }
}

class BellSynth : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_regular_file(tool)) << tool;
        std::string pattern = (fs::temp_directory_path() / "bellsynth-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    // Empty `outdir` runs the tool with no argument at all.
    int run(const std::string& outdir) const {
        // Appended piece by piece: GCC 12 warns falsely on `"'" + string`.
        std::string command;
        command.append("'").append(tool.string()).append("'");
        if (!outdir.empty()) {
            command.append(" '").append(outdir).append("'");
        }
        command.append(" 2>/dev/null");
        return std::system(command.c_str());
    }

    const fs::path tool = fs::path(TESSALY_BINARY_DIR) / "bellsynth";
    fs::path root;
};

// The build must not depend on when or how often it runs: the same bytes every
// time, and the build folder's copies are exactly what the tool makes.
TEST_F(BellSynth, WritesTheSameBytesOnEveryRun) {
    ASSERT_EQ(run((root / "first").string()), 0);
    ASSERT_EQ(run((root / "second").string()), 0);
    for (const char* name : sounds::kAll) {
        SCOPED_TRACE(name);
        const std::string first = contents(root / "first" / name);
        EXPECT_FALSE(first.empty());
        // Not EXPECT_EQ: printing two differing megabyte strings helps no one.
        EXPECT_TRUE(first == contents(root / "second" / name)) << "differs between runs";
        EXPECT_TRUE(first == contents(fs::path(TESSALY_SOUND_DIR) / name))
            << "differs from the build folder's copy";
    }
}

// The build relies on the exit status to notice a sound that was not written.
TEST_F(BellSynth, FailsWhenItCannotWrite) {
    EXPECT_NE(run(""), 0);
    const fs::path file = root / "not-a-folder";
    std::ofstream(file) << "x";
    EXPECT_NE(run(file.string()), 0);
    EXPECT_NE(run((file / "below").string()), 0);
}

} // namespace
