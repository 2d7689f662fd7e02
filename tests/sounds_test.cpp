// The bell sounds are made by bellsynth at build time. These tests hold them to
// what the player and the listener need: a format the player reads, lengths that
// fit each use, no clipping, no clicks, and a chime that can be cut after any
// change without a click.

#include "core/SoundFiles.h"
#include <gtest/gtest.h>

#include <sndfile.h>
#include <stdlib.h> // mkdtemp

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

const std::array<const char*, 6> soundNames = sounds::kAll;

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

struct SoundCase {
    const char* name;
    int channels; // 0: mono or stereo
    int rate;     // 0: 22050 or 44100
    double minSeconds;
    double maxSeconds;
};

// The chime is cut at these frames: a quarter past plays up to the first, the
// full hour up to the last.
constexpr int chimeRate = sounds::kChimeSampleRate;
constexpr std::array<sf_count_t, 4> changeEnds{
    sounds::kChimeChangeEnds[0], sounds::kChimeChangeEnds[1], sounds::kChimeChangeEnds[2],
    sounds::kChimeChangeEnds[3]};

const SoundCase soundCases[] = {
    {sounds::kMainBell, 0, 0, 25.0, 35.0},
    {sounds::kQuarterBell, 0, 0, 8.0, 12.0},
    {sounds::kMainTap, 0, 0, 1.0, 2.0},
    {sounds::kQuarterTap, 0, 0, 1.0, 2.0},
    // Nothing past the last cut is ever played, so a long tail would be waste.
    {sounds::kChime, 1, chimeRate, double(changeEnds.back()) / chimeRate, 25.0},
    {sounds::kStrike, 0, 0, 3.0, 5.0},
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundFile : public ::testing::TestWithParam<SoundCase> {
protected:
    static std::optional<Audio> open() {
        return load(fs::path(TESSALY_SOUND_DIR) / GetParam().name);
    }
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

INSTANTIATE_TEST_SUITE_P(Generated, SoundFile, ::testing::ValuesIn(soundCases),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

class Chime : public ::testing::Test {
protected:
    void SetUp() override {
        clock = load(fs::path(TESSALY_SOUND_DIR) / sounds::kChime);
        ASSERT_TRUE(clock);
        ASSERT_EQ(clock->info.samplerate, chimeRate);
        ASSERT_GE(clock->info.frames, changeEnds.back());
    }
    std::optional<Audio> clock;
};

TEST_F(Chime, IsSilentJustBeforeEachCut) {
    for (const sf_count_t end : changeEnds) {
        SCOPED_TRACE(end);
        EXPECT_LE(peak(*clock, end - frames(*clock, 0.010), end), minus24Db);
    }
}

// Each change is four strokes spread evenly over its span: every quarter of the
// span must open with a stroke clearly louder than what rang just before it.
TEST_F(Chime, EachChangeStrikesFourEvenlySpacedNotes) {
    sf_count_t begin = 0;
    for (const sf_count_t end : changeEnds) {
        const sf_count_t slot = (end - begin) / 4;
        for (sf_count_t k = 0; k < 4; ++k) {
            SCOPED_TRACE("change ending at " + std::to_string(end) + ", note " +
                         std::to_string(k + 1));
            const sf_count_t at = begin + k * slot;
            const double before = peak(*clock, at - frames(*clock, 0.010), at);
            const double stroke = peak(*clock, at, at + slot / 2);
            EXPECT_GE(stroke, minus20Db);
            EXPECT_GE(stroke, 1.5 * before);
        }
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
    for (const char* name : soundNames) {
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
