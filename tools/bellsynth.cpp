// bellsynth OUTDIR: writes the clock's bell sounds into OUTDIR.
//
// We ship no recordings, so every sound is synthesised here at build time. A bell
// is modelled by its vibration modes: a few inharmonic partials, each decaying at
// its own rate, excited by a short burst of filtered noise from the mallet. The
// only randomness comes from fixed seeds, so every run writes the same bytes.

#include "core/SoundFiles.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using Samples = std::vector<double>;
constexpr double twoPi = 2.0 * std::numbers::pi;

// One vibration mode. No real bell is perfectly round, so each mode is split in
// two a fraction of a hertz apart; their beating is the slow waver of a ringing bell.
struct Partial {
    double ratio; // frequency relative to the struck note
    double gain;
    double decay; // seconds for the amplitude to fall to 1/e
    double beat;  // Hz between the two halves of the split mode
};

struct Bell {
    std::vector<Partial> partials;
    double attack;    // seconds; a soft mallet takes a while to excite the modes
    double noiseGain; // loudness of the strike transient
    double noiseLow;  // band of the strike noise, Hz
    double noiseHigh;
    double noiseDecay; // seconds
};

// A thick-walled bowl struck with a felt mallet: the free-edge modes of a bowl lie
// far from the harmonic series.
const Bell bowl{.partials = {{1.00, 1.00, 5.0, 0.45},
                             {2.76, 0.55, 4.0, 0.70},
                             {5.40, 0.30, 2.4, 0.90},
                             {8.90, 0.14, 1.3, 0.60},
                             {13.1, 0.06, 0.7, 0.80}},
                .attack = 0.006,
                .noiseGain = 0.35,
                .noiseLow = 250.0,
                .noiseHigh = 2500.0,
                .noiseDecay = 0.010};

// A small, thin bell struck with a wooden stick: brighter and shorter.
const Bell smallBell{.partials = {{1.00, 1.00, 2.6, 0.35},
                                  {2.71, 0.60, 1.7, 0.55},
                                  {5.15, 0.35, 0.9, 0.75},
                                  {8.40, 0.15, 0.45, 0.50}},
                     .attack = 0.002,
                     .noiseGain = 0.6,
                     .noiseLow = 1000.0,
                     .noiseHigh = 6000.0,
                     .noiseDecay = 0.006};

// A tower bell, partials named by ringers: hum, prime (the note), tierce, quint,
// nominal and the upper ones. The minor-third tierce is what makes it a church bell.
const Bell towerBell{.partials = {{0.502, 0.45, 1.6, 0.30},
                                  {1.000, 0.70, 1.2, 0.45},
                                  {1.190, 0.55, 1.0, 0.60},
                                  {1.505, 0.25, 0.6, 0.40},
                                  {2.000, 0.60, 0.7, 0.80},
                                  {2.630, 0.25, 0.35, 0.50},
                                  {3.030, 0.15, 0.25, 0.70}},
                     .attack = 0.003,
                     .noiseGain = 0.4,
                     .noiseLow = 800.0,
                     .noiseHigh = 5000.0,
                     .noiseDecay = 0.006};

double unit(std::mt19937& rng) {
    return static_cast<double>(rng()) / 4294967296.0;
}

// Raised cosine from 0 to 1 over `length` seconds: no step, so no click.
double ramp(double t, double length) {
    return t >= length ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// Adds one strike of `bell` at sample `at`. `damping` scales every decay time:
// below 1 a hand on the bell mutes it, above 1 a bigger bell rings longer.
void strike(Samples& out, double rate, std::size_t at, const Bell& bell, double note, double gain,
            double damping, std::mt19937& rng) {
    if (at >= out.size()) {
        return;
    }
    const std::size_t room = out.size() - at;
    for (const Partial& p : bell.partials) {
        const double f = note * p.ratio;
        if (f + p.beat > 0.45 * rate) {
            continue; // would alias
        }
        const double tau = p.decay * damping;
        const double phaseA = twoPi * unit(rng);
        const double phaseB = twoPi * unit(rng);
        const double wA = twoPi * (f - p.beat / 2);
        const double wB = twoPi * (f + p.beat / 2);
        // Past 12 time constants the mode is more than 100 dB down.
        const auto length = std::min(room, static_cast<std::size_t>(12 * tau * rate));
        for (std::size_t n = 0; n < length; ++n) {
            const double t = static_cast<double>(n) / rate;
            const double env = gain * p.gain * std::exp(-t / tau) * ramp(t, bell.attack);
            // Unequal halves: the beat wavers rather than pulsing to silence.
            out[at + n] +=
                env * (0.55 * std::sin(wA * t + phaseA) + 0.45 * std::sin(wB * t + phaseB));
        }
    }

    // The mallet's contact: white noise band-passed by two one-pole sections.
    const double high = 1.0 - std::exp(-twoPi * bell.noiseHigh / rate);
    const double low = 1.0 - std::exp(-twoPi * bell.noiseLow / rate);
    double smooth = 0.0;
    double floor = 0.0;
    const auto length = std::min(room, static_cast<std::size_t>(10 * bell.noiseDecay * rate));
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / rate;
        smooth += high * (2.0 * unit(rng) - 1.0 - smooth);
        floor += low * (smooth - floor);
        const double env = ramp(t, 0.001) * std::exp(-t / bell.noiseDecay);
        out[at + n] += gain * bell.noiseGain * env * (smooth - floor);
    }
}

// Fades the first millisecond in and the last `fade` seconds out.
void fadeEnds(Samples& s, double rate, double fade) {
    const auto in = std::min(s.size(), static_cast<std::size_t>(0.001 * rate));
    for (std::size_t n = 0; n < in; ++n) {
        s[n] *= ramp(static_cast<double>(n) / rate, 0.001);
    }
    const auto out = std::min(s.size(), static_cast<std::size_t>(fade * rate));
    for (std::size_t n = 0; n < out; ++n) {
        s[s.size() - 1 - n] *= ramp(static_cast<double>(n) / rate, fade);
    }
}

void normalize(Samples& s, double peakDb) {
    double peak = 0.0;
    for (double v : s) {
        peak = std::max(peak, std::abs(v));
    }
    if (peak > 0.0) {
        const double scale = std::pow(10.0, peakDb / 20.0) / peak;
        for (double& v : s) {
            v *= scale;
        }
    }
}

bool write(const std::filesystem::path& path, const Samples& s, int rate) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::fprintf(stderr, "bellsynth: %s: %s\n", path.string().c_str(), sf_strerror(nullptr));
        return false;
    }
    const auto count = static_cast<sf_count_t>(s.size());
    const bool ok = sf_write_double(file, s.data(), count) == count;
    if (!ok) {
        std::fprintf(stderr, "bellsynth: %s: %s\n", path.string().c_str(), sf_strerror(file));
    }
    return sf_close(file) == 0 && ok;
}

constexpr int bellRate = 44100;
constexpr double bellPeakDb = -3.0;
constexpr double tapPeakDb = -6.0; // the tap is a gentle call, softer than the bell itself

// One free stroke or one muted tap of a single bell.
Samples single(const Bell& bell, double note, double seconds, double fade, double damping,
               double peakDb, unsigned seed) {
    std::mt19937 rng(seed);
    Samples s(static_cast<std::size_t>(seconds * bellRate), 0.0);
    strike(s, bellRate, 0, bell, note, 1.0, damping, rng);
    fadeEnds(s, bellRate, fade);
    normalize(s, peakDb);
    return s;
}

// The chime is cut at these sample positions: a quarter past plays up to the
// first, the full hour up to the last. Each change must be silent before its cut.
constexpr int chimeRate = sounds::kChimeSampleRate;
constexpr std::array<std::size_t, 4> changeEnds{
    sounds::kChimeChangeEnds[0], sounds::kChimeChangeEnds[1], sounds::kChimeChangeEnds[2],
    sounds::kChimeChangeEnds[3]};

Samples westminster() {
    constexpr double gSharp4 = 415.30, fSharp4 = 369.99, e4 = 329.63, b3 = 246.94;
    // The first four of the Westminster changes.
    constexpr std::array<std::array<double, 4>, 4> changes{{{gSharp4, fSharp4, e4, b3},
                                                            {e4, gSharp4, fSharp4, b3},
                                                            {e4, fSharp4, gSharp4, e4},
                                                            {gSharp4, e4, fSharp4, b3}}};
    constexpr double lead = 0.030;  // the first stroke comes just after the cut
    constexpr double fade = 0.250;  // damps the last note before the cut
    constexpr double quiet = 0.012; // true silence just before the cut, wider than 10 ms

    std::mt19937 rng(4004);
    Samples chime(changeEnds.back(), 0.0);
    std::size_t begin = 0;
    for (std::size_t c = 0; c < changes.size(); ++c) {
        // Rendered alone so that no stroke rings past its own change's cut.
        Samples change(changeEnds[c] - begin, 0.0);
        const std::size_t slot = change.size() / 4;
        const auto offset = static_cast<std::size_t>(lead * chimeRate);
        for (std::size_t k = 0; k < 4; ++k) {
            // A ringer's strokes are never quite equal.
            const double gain = 0.9 + 0.1 * unit(rng);
            strike(change, chimeRate, offset + k * slot, towerBell, changes[c][k], gain, 1.0, rng);
        }
        const auto silent = static_cast<std::size_t>(quiet * chimeRate);
        std::fill(change.end() - static_cast<std::ptrdiff_t>(silent), change.end(), 0.0);
        const auto fadeLength = static_cast<std::size_t>(fade * chimeRate);
        for (std::size_t n = 0; n < fadeLength; ++n) {
            change[change.size() - 1 - silent - n] *=
                ramp(static_cast<double>(n) / chimeRate, fade);
        }
        std::copy(change.begin(), change.end(), chime.begin() + static_cast<std::ptrdiff_t>(begin));
        begin = changeEnds[c];
    }
    normalize(chime, bellPeakDb);
    return chime;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bellsynth OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    try {
        std::filesystem::create_directories(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bellsynth: %s\n", e.what());
        return 1;
    }

    constexpr double bowlNote = 130.81;  // C3
    constexpr double smallNote = 587.33; // D5
    constexpr double hourNote = 164.81;  // E3, below the lowest quarter bell
    constexpr double muted = 0.08;

    struct Output {
        const char* name;
        Samples samples;
        int rate;
    };
    const std::array<Output, 6> outputs{{
        {sounds::kMainBell, single(bowl, bowlNote, 30.0, 4.0, 1.0, bellPeakDb, 1001), bellRate},
        {sounds::kQuarterBell, single(smallBell, smallNote, 10.0, 2.5, 1.0, bellPeakDb, 1002),
         bellRate},
        {sounds::kMainTap, single(bowl, bowlNote, 1.5, 0.3, muted, tapPeakDb, 2001), bellRate},
        {sounds::kQuarterTap, single(smallBell, smallNote, 1.5, 0.3, muted * 1.5, tapPeakDb, 2002),
         bellRate},
        {sounds::kChime, westminster(), chimeRate},
        {sounds::kStrike, single(towerBell, hourNote, 4.5, 1.5, 1.4, bellPeakDb, 3001), bellRate},
    }};
    bool ok = true;
    for (const Output& o : outputs) {
        ok = write(dir / o.name, o.samples, o.rate) && ok;
    }
    return ok ? 0 : 1;
}
