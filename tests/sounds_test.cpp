// The bell sounds are made by bellsynth at build time. These tests hold them to
// what the player and the listener need: a format the player reads, lengths that
// fit each use, no clipping, no clicks, sounds that ring out to silence, a chime
// that rings the hour's Westminster phrase, can be cut after any change without
// a click and is rung at a ringer's even beat, loudness balanced across the set
// (EBU R128), enough body left on small speakers, a main bell whose level wavers
// gently while its fundamental beats deeply, bowls led by their note, tower
// bells struck with a clang and a ringer's differing strokes, and a room that
// does not colour what it carries.

#include "core/SoundFiles.h"

#include <ebur128.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <stdlib.h> // mkdtemp

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <complex>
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

// Hann-windowed amplitude of x[begin, end) at `hz`: a steady sine of amplitude
// A reads A.
double amplitudeAt(const std::vector<double>& x, double rate, std::size_t begin, std::size_t end,
                   double hz) {
    end = std::min(end, x.size());
    if (begin >= end) {
        return 0.0;
    }
    const auto length = static_cast<double>(end - begin);
    const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi * hz / rate);
    std::complex<double> turn = 1.0;
    std::complex<double> sum{};
    double weights = 0.0;
    for (std::size_t n = begin; n < end; ++n) {
        const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi *
                                              (static_cast<double>(n - begin) + 0.5) / length);
        sum += w * x[n] * turn;
        turn *= step;
        weights += w;
    }
    return 2.0 * std::abs(sum) / weights;
}

// The strongest partial between `lowHz` and `highHz`, as amplitudeAt reads it,
// on a grid fine enough that no peak falls between its points.
double strongestBetween(const std::vector<double>& x, double rate, std::size_t begin,
                        std::size_t end, double lowHz, double highHz) {
    const double step = 0.25 * rate / static_cast<double>(std::max<std::size_t>(end - begin, 1));
    double strongest = 0.0;
    for (double hz = lowHz; hz <= highHz; hz += step) {
        strongest = std::max(strongest, amplitudeAt(x, rate, begin, end, hz));
    }
    return strongest;
}

// Energy of x[begin, end).
double energyBetween(const std::vector<double>& x, std::size_t begin, std::size_t end) {
    end = std::min(end, x.size());
    double sum = 0.0;
    for (std::size_t n = begin; n < end; ++n) {
        sum += x[n] * x[n];
    }
    return sum;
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

// A sound's file name as a test's name: letters, digits and underscores only.
std::string testName(const char* file) {
    std::string name = file;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return std::isalnum(c) == 0; }, '_');
    return name;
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
    // Past the last cut the bells ring out, and no longer than that needs.
    {sounds::kChime, 1, chimeRate, static_cast<double>(changeEnds.back()) / chimeRate + 1.0, 25.0,
     0.0},
    // Long enough for the hour's last stroke to ring out.
    {sounds::kStrike, 0, 0, 12.0, 20.0, 0.0},
    {sounds::kDeepBowl, 0, 0, 20.0, 40.0, 0.0},
    {sounds::kBrightBowl, 0, 0, 8.0, 20.0, 0.0},
    {sounds::kTempleGong, 0, 0, 15.0, 30.0, 0.0},
    {sounds::kTingsha, 0, 0, 5.0, 15.0, 0.0},
    {sounds::kTowerBell, 0, 0, 10.0, 20.0, 0.0},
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

// A sound rings out to silence: it never stops on a ringing bell, at its end or
// anywhere before it. A level that falls 20 dB within 5 ms is a chop, not a decay.
TEST_P(SoundFile, RingsOutToSilenceWithoutAChop) {
    const auto audio = open();
    ASSERT_TRUE(audio);
    const sf_count_t end = audio->info.frames;
    EXPECT_LE(peak(*audio, end - frames(*audio, 0.010), end), minus60Db);

    const std::vector<double> x = mono(*audio);
    const auto frame = static_cast<std::size_t>(frames(*audio, 0.005));
    double before = 0.0;
    for (std::size_t start = 0; start + frame <= x.size(); start += frame) {
        double sum = 0.0;
        for (std::size_t n = start; n < start + frame; ++n) {
            sum += x[n] * x[n];
        }
        const double level = std::sqrt(sum / static_cast<double>(frame));
        if (before > minus60Db) {
            ASSERT_GE(decibels(level / before), -20.0)
                << "at " << static_cast<double>(start) / audio->info.samplerate << " s";
        }
        before = level;
    }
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
                             return testName(info.param.name);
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

// Where tower bells are struck in frames [begin, end) of `bright`, a recording
// high-passed above the bells' long-ringing partials: 5 ms frames whose level
// jumps to at least twice the loudest of the 50 ms before, and no more than
// 40 dB below the loudest stroke of the recording.
std::vector<sf_count_t> strokeOnsets(const std::vector<double>& bright, int rate, sf_count_t begin,
                                     sf_count_t end) {
    const auto frame = static_cast<std::size_t>(0.005 * rate);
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

// A stroke opens with a burst of high partials that the bells still ringing
// have long lost: onsets are found above 2.5 kHz.
constexpr double onsetCutoff = 2500.0; // Hz

class Chime : public ::testing::Test {
protected:
    void SetUp() override {
        clock = loadSound(sounds::kChime);
        ASSERT_TRUE(clock);
        ASSERT_EQ(clock->info.samplerate, chimeRate);
        ASSERT_GE(clock->info.frames, changeEnds.back());
        bright = highPassed(mono(*clock), onsetCutoff, chimeRate);
    }

    std::vector<sf_count_t> strokes(sf_count_t begin, sf_count_t end) const {
        return strokeOnsets(bright, chimeRate, begin, end);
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

// The four quarter bells, each known by its note (the prime) and its nominal, an
// octave above, which leads a tower bell's sound. Either alone can mislead: the
// bells are tuned to one scale, so one bell's tierce or quint lies on another's
// nominal or prime.
struct ChimeBell {
    const char* note;
    double hz;
};
constexpr std::array<ChimeBell, 4> chimeBells{
    {{"B3", 246.94}, {"E4", 329.63}, {"F#4", 369.99}, {"G#4", 415.30}}};

// The hour's phrase, one change in each span between cuts: changes 2, 3, 4 and
// 5 of the Westminster quarters, so that half past rings 2 and 3 and the hour
// resolves to E4 before its strokes.
const std::array<std::array<std::string, 4>, 4> hoursPhrase{{{"E4", "G#4", "F#4", "B3"},
                                                             {"E4", "F#4", "G#4", "E4"},
                                                             {"G#4", "E4", "F#4", "B3"},
                                                             {"B3", "F#4", "G#4", "E4"}}};

// The bell just struck is the one whose prime and nominal grew the most over the
// stroke.
TEST_F(Chime, RingsChangesTwoToFiveOneInEachSpan) {
    const std::vector<double> x = mono(*clock);
    const auto window = static_cast<std::size_t>(0.300 * chimeRate);
    const auto gap = static_cast<std::size_t>(0.015 * chimeRate);
    sf_count_t begin = 0;
    for (std::size_t c = 0; c < changeEnds.size(); ++c) {
        SCOPED_TRACE("span " + std::to_string(c + 1));
        const std::vector<sf_count_t> at = strokes(begin, changeEnds[c]);
        ASSERT_EQ(at.size(), 4U);
        std::array<std::string, 4> heard;
        for (std::size_t k = 0; k < 4; ++k) {
            const auto onset = static_cast<std::size_t>(at[k]);
            const std::size_t beforeEnd = onset > gap ? onset - gap : 0;
            const std::size_t beforeBegin = beforeEnd > window ? beforeEnd - window : 0;
            double grown = -1.0;
            for (const ChimeBell& bell : chimeBells) {
                double growth = 0.0;
                for (const double partial : {bell.hz, 2.0 * bell.hz}) {
                    growth +=
                        amplitudeAt(x, chimeRate, onset + gap, onset + gap + window, partial) -
                        amplitudeAt(x, chimeRate, beforeBegin, beforeEnd, partial);
                }
                if (growth > grown) {
                    grown = growth;
                    heard[k] = bell.note;
                }
            }
        }
        EXPECT_EQ(heard, hoursPhrase[c]);
        begin = changeEnds[c];
    }
}

// Past the last cut the bells ring on and die away: no new stroke, and a level
// that only falls, save the gentle waver of the bells' beating.
TEST_F(Chime, RingsOutAfterTheLastCut) {
    EXPECT_TRUE(strokes(changeEnds.back(), clock->info.frames).empty());
    const std::vector<double> x = mono(*clock);
    const Envelope envelope =
        rmsEnvelope(std::vector<double>(x.begin() + changeEnds.back(), x.end()), chimeRate);
    ASSERT_FALSE(envelope.db.empty());
    const auto second = static_cast<std::size_t>(1.0 / Envelope::hop);
    for (std::size_t j = second; j < envelope.db.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_LE(envelope.db[j], envelope.db[j - second] + 1.0);
    }
}

// A tower bell is struck with iron: the stroke opens with a bright clang, energy
// above 4 kHz in its first 30 ms, that dies within a fifth of a second while
// the bell's partials ring on.
struct StrikeCase {
    const char* name;
    bool chime; // several strokes, found as the chime's are; else one, at the start
};

void PrintTo(const StrikeCase& c, std::ostream* os) {
    *os << c.name;
}

class TowerBellStrike : public ::testing::TestWithParam<StrikeCase> {};

TEST_P(TowerBellStrike, OpensWithABrightClangThatDiesFast) {
    const auto audio = loadSound(GetParam().name);
    ASSERT_TRUE(audio);
    const int rate = audio->info.samplerate;
    const std::vector<double> x = mono(*audio);
    const std::vector<double> clang = highPassed(x, 4000.0, rate);
    const std::vector<sf_count_t> onsets =
        GetParam().chime
            ? strokeOnsets(highPassed(x, onsetCutoff, rate), rate, 0, audio->info.frames)
            : std::vector<sf_count_t>{0};
    ASSERT_FALSE(onsets.empty());
    const auto ms = [rate](double milliseconds) {
        return static_cast<std::size_t>(milliseconds * rate / 1000.0);
    };
    double share = 1e9;
    double fall = 1e9;
    for (const sf_count_t at : onsets) {
        SCOPED_TRACE("stroke at " + std::to_string(static_cast<double>(at) / rate) + " s");
        // The onsets are found to a 5 ms frame.
        const std::size_t from = static_cast<std::size_t>(at) > ms(5) ? at - ms(5) : 0;
        const double opening = energyBetween(clang, from, from + ms(35));
        const double shareDb = 10.0 * std::log10(opening / energyBetween(x, from, from + ms(35)));
        const double fallDb =
            10.0 * std::log10(energyBetween(clang, from + ms(200), from + ms(235)) / opening);
        EXPECT_GE(shareDb, -20.0);
        EXPECT_LE(fallDb, -20.0);
        share = std::min(share, shareDb);
        fall = std::min(fall, -fallDb);
    }
    std::printf("%-14s above 4 kHz: at least %.1f dB of the opening, falls at least %.1f dB\n",
                GetParam().name, share, fall);
}

INSTANTIATE_TEST_SUITE_P(Generated, TowerBellStrike,
                         ::testing::Values(StrikeCase{sounds::kChime, true},
                                           StrikeCase{sounds::kStrike, false},
                                           StrikeCase{sounds::kTowerBell, false}),
                         [](const ::testing::TestParamInfo<StrikeCase>& info) {
                             return testName(info.param.name);
                         });

// A bowl is known by its note, its lowest mode; the modes above it give the
// bowl its colour, and a small bowl struck with a stick has them strong. (The
// deep bowl is left out: below 200 Hz its note would vanish on a small speaker,
// so its second mode is made to sing as strongly as the note.)
struct BowlCase {
    const char* name;
    double fundamental;    // Hz
    double maxSecondBelow; // dB the second mode may lie under the fundamental
};

void PrintTo(const BowlCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr double secondModeRatio = 2.828; // of a ring bending in its plane

class Bowl : public ::testing::TestWithParam<BowlCase> {};

TEST_P(Bowl, LeadsWithItsNoteAndKeepsItsSecondModeNearIt) {
    const BowlCase& c = GetParam();
    const auto audio = loadSound(c.name);
    ASSERT_TRUE(audio);
    const double rate = audio->info.samplerate;
    const std::vector<double> x = mono(*audio);
    // The first two seconds, as the ear first takes the bowl in.
    const auto end = static_cast<std::size_t>(2.0 * rate);
    const double note =
        strongestBetween(x, rate, 0, end, 0.99 * c.fundamental, 1.01 * c.fundamental);
    const double second = strongestBetween(x, rate, 0, end, 0.96 * secondModeRatio * c.fundamental,
                                           1.04 * secondModeRatio * c.fundamental);
    const double below = decibels(note / second);
    std::printf("%-16s second mode %.1f dB under the note\n", c.name, below);
    EXPECT_GE(below, 0.0) << "the second mode leads";
    EXPECT_LE(below, c.maxSecondBelow);
}

INSTANTIATE_TEST_SUITE_P(Generated, Bowl,
                         ::testing::Values(BowlCase{sounds::kQuarterBell, 587.33, 8.0},
                                           BowlCase{sounds::kMainBell, 146.83, 30.0},
                                           BowlCase{sounds::kBrightBowl, 880.00, 30.0}),
                         [](const ::testing::TestParamInfo<BowlCase>& info) {
                             return testName(info.param.name);
                         });

// A large bowl's slow "wah": its fundamental's doublet, struck well off its
// axes, beats deeply. Measured on the fundamental alone, its level taken every
// 10 ms over the first 10 s with the decay's straight line (in dB) taken out.
struct BeatCase {
    const char* name;
    double fundamental; // Hz
};

void PrintTo(const BeatCase& c, std::ostream* os) {
    *os << c.name;
}

class LargeBowl : public ::testing::TestWithParam<BeatCase> {};

TEST_P(LargeBowl, FundamentalBeatsAtLeast8DbDeepInTheFirst10Seconds) {
    const auto audio = loadSound(GetParam().name);
    ASSERT_TRUE(audio);
    const double rate = audio->info.samplerate;
    const std::vector<double> x = mono(*audio);
    const auto window = static_cast<std::size_t>(0.100 * rate);
    const auto hop = static_cast<std::size_t>(0.010 * rate);
    const auto last = static_cast<std::size_t>(10.0 * rate);
    ASSERT_GE(x.size(), last);
    // Shifted down to 0 Hz and averaged over 100 ms: the fundamental's envelope,
    // free of the modes hundreds of hertz above it.
    const double w = 2.0 * std::numbers::pi * GetParam().fundamental / rate;
    std::vector<double> times;
    std::vector<double> db;
    for (std::size_t start = hop * 10; start + window <= last; start += hop) {
        std::complex<double> sum{};
        for (std::size_t n = start; n < start + window; ++n) {
            sum += x[n] * std::polar(1.0, -w * static_cast<double>(n));
        }
        times.push_back(static_cast<double>(start) / rate);
        db.push_back(decibels(std::abs(sum) / static_cast<double>(window) + 1e-12));
    }
    const double count = static_cast<double>(times.size());
    const double meanT = std::accumulate(times.begin(), times.end(), 0.0) / count;
    const double meanDb = std::accumulate(db.begin(), db.end(), 0.0) / count;
    double sxy = 0.0;
    double sxx = 0.0;
    for (std::size_t j = 0; j < times.size(); ++j) {
        sxy += (times[j] - meanT) * (db[j] - meanDb);
        sxx += (times[j] - meanT) * (times[j] - meanT);
    }
    const double slope = sxy / sxx;
    double above = -1e9;
    double below = 1e9;
    for (std::size_t j = 0; j < times.size(); ++j) {
        const double residual = db[j] - (meanDb + slope * (times[j] - meanT));
        above = std::max(above, residual);
        below = std::min(below, residual);
    }
    std::printf("%-16s fundamental beats %.1f dB peak to trough\n", GetParam().name, above - below);
    EXPECT_GE(above - below, 8.0);
}

INSTANTIATE_TEST_SUITE_P(Generated, LargeBowl,
                         ::testing::Values(BeatCase{sounds::kMainBell, 146.83},
                                           BeatCase{sounds::kDeepBowl, 110.00}),
                         [](const ::testing::TestParamInfo<BeatCase>& info) {
                             return testName(info.param.name);
                         });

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

    // `bellsynth OPTION FILE`: one of the pieces the sounds are made of.
    std::optional<Audio> piece(const std::string& option) const {
        const fs::path file = root / "piece.wav";
        std::string command;
        command.append("'").append(tool.string()).append("' ").append(option);
        command.append(" '").append(file.string()).append("' 2>/dev/null");
        if (std::system(command.c_str()) != 0) {
            return std::nullopt;
        }
        return load(file);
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

// The room every sound is heard in must not colour the bells: its response to
// an impulse, direct sound and tail together, read every hertz from 100 Hz to
// 3 kHz, swings with a standard deviation of at most 1.5 dB. Yet it is a room:
// the tail is there to hear.
TEST_F(BellSynth, RoomDoesNotColourTheBells) {
    const auto room = piece("--room");
    ASSERT_TRUE(room);
    ASSERT_EQ(room->info.channels, 1);
    const double rate = room->info.samplerate;
    const std::vector<double> h = mono(*room);
    std::vector<double> db;
    for (double hz = 100.0; hz <= 3000.0; hz += 1.0) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi * hz / rate);
        std::complex<double> turn = 1.0;
        std::complex<double> sum{};
        for (const double v : h) {
            sum += v * turn;
            turn *= step;
        }
        db.push_back(decibels(std::abs(sum)));
    }
    const double mean = std::accumulate(db.begin(), db.end(), 0.0) / static_cast<double>(db.size());
    double variance = 0.0;
    for (const double v : db) {
        variance += (v - mean) * (v - mean);
    }
    const double deviation = std::sqrt(variance / static_cast<double>(db.size()));
    const double tailDb = 10.0 * std::log10(energyBetween(h, 1, h.size()) / (h[0] * h[0]));
    std::printf("room: response %.2f dB standard deviation, %.1f to %.1f dB; tail %.1f dB\n",
                deviation, *std::min_element(db.begin(), db.end()),
                *std::max_element(db.begin(), db.end()), tailDb);
    EXPECT_LE(deviation, 1.5);
    EXPECT_GE(tailDb, -30.0);
}

// A ringer's strokes on one bell differ: the force shapes the brightness as
// well as the level, and the hammer never lands twice on the same spot. The
// tool gives every stroke the chime rings on E4, each alone and dry, one
// channel each: over the half second before the next note no two are the same
// waveform, and of two openings (the first 30 ms, where the blow is heard) a
// clearly louder one is the brighter.
TEST_F(BellSynth, StrokesOfOneBellDifferAsARingersDo) {
    const auto strokes = piece("--strokes");
    ASSERT_TRUE(strokes);
    const auto count = static_cast<std::size_t>(strokes->info.channels);
    ASSERT_GE(count, 3U);
    const double rate = strokes->info.samplerate;
    const auto length = static_cast<std::size_t>(0.5 * rate);
    const auto opening = static_cast<std::size_t>(0.03 * rate);
    ASSERT_GE(static_cast<std::size_t>(strokes->info.frames), length);
    std::vector<std::vector<double>> stroke(count, std::vector<double>(length));
    for (std::size_t n = 0; n < length; ++n) {
        for (std::size_t c = 0; c < count; ++c) {
            stroke[c][n] = strokes->samples[n * count + c];
        }
    }
    struct Heard {
        double level;      // of the opening, dB
        double brightness; // share of the opening's energy above 2 kHz, dB
    };
    std::vector<Heard> heard;
    for (const auto& s : stroke) {
        const double all = energyBetween(s, 0, opening);
        heard.push_back(
            {10.0 * std::log10(all),
             10.0 * std::log10(energyBetween(highPassed(s, 2000.0, rate), 0, opening) / all)});
    }
    double most = 0.0;
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = a + 1; b < count; ++b) {
            SCOPED_TRACE("strokes " + std::to_string(a + 1) + " and " + std::to_string(b + 1));
            const double correlation =
                std::inner_product(stroke[a].begin(), stroke[a].end(), stroke[b].begin(), 0.0) /
                std::sqrt(energy(stroke[a]) * energy(stroke[b]));
            most = std::max(most, correlation);
            EXPECT_LE(correlation, 0.95);
            if (std::abs(heard[a].level - heard[b].level) >= 1.0) {
                EXPECT_EQ(heard[a].level > heard[b].level,
                          heard[a].brightness > heard[b].brightness)
                    << heard[a].level << " dB at " << heard[a].brightness << " dB bright, "
                    << heard[b].level << " dB at " << heard[b].brightness << " dB bright";
            }
        }
    }
    std::printf("%zu strokes of E4: correlation at most %.3f\n", count, most);
}

} // namespace
