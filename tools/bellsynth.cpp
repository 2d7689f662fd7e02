// bellsynth OUTDIR: writes the clock's bell sounds into OUTDIR.
//
// We ship no recordings, so every sound is synthesised here at build time, by
// modal synthesis. A struck bell or bowl is a set of vibration modes, each a
// slowly decaying sine. Where each mode lies follows from the shape of the
// object; how strongly it starts follows from the strike: the mallet presses on
// the rim for a short while, and the spectrum of that contact force sets each
// mode's start. No real bowl or bell is perfectly round, so every mode is a
// close doublet, two components a fraction of a hertz to a few hertz apart,
// whose beating gives the slow, uneven shimmer of a ringing bowl. A small
// synthetic room takes off the dryness, and each sound is brought to its
// integrated loudness (EBU R128) so that the bells sit level with each other.
//
// Every imperfection comes from fixed seeds, so every run writes the same bytes.

#include "core/SoundFiles.h"

#include <ebur128.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Samples = std::vector<double>;
constexpr double twoPi = 2.0 * std::numbers::pi;

double unit(std::mt19937& rng) {
    return static_cast<double>(rng()) / 4294967296.0;
}

// Uniform in [-1, 1).
double symmetric(std::mt19937& rng) {
    return 2.0 * unit(rng) - 1.0;
}

double dbToGain(double db) {
    return std::pow(10.0, db / 20.0);
}

// Raised cosine from 0 to 1 over `length` (any unit): no step, so no click.
double ramp(double t, double length) {
    return t >= length ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// One vibration mode as heard: a doublet around `frequency`, its halves `split`
// hertz apart. `balance` is the weaker half's amplitude against the stronger's.
struct Mode {
    double frequency;
    double gain;    // start amplitude for a unit impulse at the strike point
    double decay;   // seconds for the amplitude to fall to 1/e
    double split;   // Hz between the doublet's halves
    double balance; // 0: a single component, 1: two equal halves
    // Phase of each half at the listener: every mode radiates from its own lobes
    // and reaches the ear over its own paths, so the modes do not all peak together.
    std::array<double, 2> phase;
};

// The force of a mallet on the rim over its contact time, sampled and scaled to
// unit impulse. A felt or wooden tip is a stiffening spring that gives back less
// than it took: the force rises quickly and lets go slowly, roughly as
// u^1.2 (1-u)^3 over the contact. The softer the mallet, the longer the contact
// and the sooner its spectrum falls off: a soft mallet brings out the low modes,
// a hard stick the high ones.
Samples contactForce(double seconds, double rate) {
    const auto length = std::max<std::size_t>(2, static_cast<std::size_t>(seconds * rate) + 1);
    Samples force(length);
    double sum = 0.0;
    for (std::size_t n = 0; n < length; ++n) {
        const double u = (static_cast<double>(n) + 0.5) / static_cast<double>(length);
        force[n] = std::pow(u, 1.2) * std::pow(1.0 - u, 3.0);
        sum += force[n];
    }
    for (double& f : force) {
        f /= sum;
    }
    return force;
}

// Adds the modes' ringing after a strike whose contact force is `force`, starting
// at sample `at`. A mode leaves the contact with the force's spectrum at its own
// frequency, amplitude and phase both, and builds up over the contact time.
void ring(Samples& out, double rate, std::size_t at, const std::vector<Mode>& modes,
          const Samples& force, double gain) {
    if (at >= out.size()) {
        return;
    }
    const std::size_t room = out.size() - at;
    const double contact = static_cast<double>(force.size());
    for (const Mode& m : modes) {
        for (int half = 0; half < 2; ++half) {
            const double sign = half == 0 ? -1.0 : 1.0;
            const double f = m.frequency + sign * m.split / 2.0;
            const double amplitude = gain * m.gain * (half == 0 ? 1.0 : m.balance);
            if (f > 0.45 * rate || amplitude <= 0.0) {
                continue; // above the band, or a half the strike missed
            }
            // The halves lose energy at slightly different rates too, so the
            // beating's depth drifts as the mode decays.
            const double tau = m.decay * (1.0 - sign * 0.03);
            const std::complex<double> pole =
                std::polar(std::exp(-1.0 / (tau * rate)), twoPi * f / rate);
            // The force's spectrum at this mode, as seen once the contact is over.
            std::complex<double> start{};
            std::complex<double> turn = 1.0;
            for (std::size_t k = force.size(); k-- > 0;) {
                start += force[k] * turn;
                turn *= pole;
            }
            // Past 14 time constants the component is more than 120 dB down.
            const auto length = std::min(room, static_cast<std::size_t>(14.0 * tau * rate));
            std::complex<double> z = start * std::polar(amplitude, m.phase[half]);
            // Stepped back to the contact's start; the build-up ramp covers the contact.
            for (std::size_t k = 1; k < force.size(); ++k) {
                z /= pole;
            }
            double* dst = out.data() + at;
            for (std::size_t n = 0; n < length; ++n) {
                dst[n] += ramp(static_cast<double>(n), contact) * z.imag();
                z *= pole;
            }
        }
    }
}

// A bowl rings like a thin ring bending in its plane: mode n (n = 2, 3, ...)
// has n wavelengths round the rim and a frequency proportional to
// n(n^2-1)/sqrt(n^2+1), about 1 : 2.83 : 5.42 : 8.77 : 12.9 : 17.6 ...
struct Bowl {
    double fundamental;   // Hz, mode n = 2
    double decay;         // seconds, mode n = 2
    double decayExponent; // higher modes: decay falls as frequency^-exponent
    double radiation;     // higher modes radiate better: gain grows as frequency^radiation
    double strikeAngle;   // radians between the strike point and the fundamental's axis
    double detune;        // largest relative mistuning of a mode, hand-made
    double splitPerMode;  // Hz of doublet split per step of n, on average
    double highest;       // Hz; modes above are left out
    unsigned seed;        // this bowl's own imperfections
};

double ringRatio(int n) {
    const double x = n;
    return x * (x * x - 1.0) / std::sqrt(x * x + 1.0);
}

// `handDamping`: seconds; a hand on the bowl adds a loss of 1/handDamping to every
// mode. Zero leaves the bowl free.
std::vector<Mode> bowlModes(const Bowl& bowl, double handDamping) {
    std::mt19937 rng(bowl.seed);
    std::vector<Mode> modes;
    for (int n = 2;; ++n) {
        const double ratio = ringRatio(n) / ringRatio(2);
        // The fundamental defines the note; the others are off by a little.
        const double mistune = n == 2 ? 0.0 : bowl.detune * symmetric(rng);
        const double frequency = bowl.fundamental * ratio * (1.0 + mistune);
        if (frequency > bowl.highest) {
            break;
        }
        double decay = bowl.decay * std::pow(ratio, -bowl.decayExponent);
        if (handDamping > 0.0) {
            decay = 1.0 / (1.0 / decay + 1.0 / handDamping);
        }
        // The strike point lies off both axes of each doublet: the halves are
        // excited as cos(n theta) and sin(n theta) of the angle between them.
        const double c = std::abs(std::cos(n * bowl.strikeAngle));
        const double s = std::abs(std::sin(n * bowl.strikeAngle));
        const double split = bowl.splitPerMode * (n - 1) * (0.7 + 0.6 * unit(rng));
        modes.push_back({.frequency = frequency,
                         .gain = std::pow(ratio, bowl.radiation) * std::max(c, s),
                         .decay = decay,
                         .split = split,
                         .balance = std::min(c, s) / std::max(c, s),
                         .phase = {twoPi * unit(rng), twoPi * unit(rng)}});
    }
    return modes;
}

// A tower bell's partials, named as ringers name them, relative to the strike
// note (the prime). The minor-third tierce is what makes it a church bell.
struct Partial {
    double ratio;
    double gain;
    double decay; // seconds, for a bell whose prime is at `TowerBell::reference`
};

const std::array<Partial, 18> towerPartials{{
    {0.500, 0.30, 1.50}, // hum
    {1.000, 0.40, 1.10}, // prime
    {1.195, 0.50, 0.95}, // tierce
    {1.505, 0.18, 0.60}, // quint
    {2.000, 1.00, 0.85}, // nominal
    {2.515, 0.55, 0.50}, // deciem
    {2.665, 0.35, 0.45}, // undeciem
    {3.010, 0.50, 0.40}, // twelfth
    {4.040, 0.45, 0.30}, // upper octave
    {4.550, 0.30, 0.24},
    {5.310, 0.28, 0.20},
    {5.960, 0.22, 0.16},
    {6.620, 0.15, 0.13},
    {7.330, 0.12, 0.11},
    {8.080, 0.10, 0.09},
    {9.050, 0.08, 0.08},
    {10.10, 0.06, 0.07},
    {11.20, 0.05, 0.06},
}};

struct TowerBell {
    double reference; // Hz of the prime for which the table's decays hold
    double sizeExponent;
    double sustain; // scales every decay: how freely the bell is hung and how thick it is
    double split;   // Hz, largest doublet split; tower bells are cast rounder than bowls
    double balance;
};

std::vector<Mode> towerModes(const TowerBell& bell, double prime, unsigned seed) {
    std::mt19937 rng(seed);
    // A bigger bell (lower note) rings longer.
    const double size = std::pow(bell.reference / prime, bell.sizeExponent);
    std::vector<Mode> modes;
    for (const Partial& p : towerPartials) {
        modes.push_back({.frequency = prime * p.ratio * (1.0 + 0.002 * symmetric(rng)),
                         .gain = p.gain,
                         .decay = p.decay * size * bell.sustain,
                         .split = bell.split * (0.2 + 0.8 * unit(rng)),
                         .balance = bell.balance * (0.5 + 0.5 * unit(rng)),
                         .phase = {twoPi * unit(rng), twoPi * unit(rng)}});
    }
    return modes;
}

// Fades the last `fade` seconds out.
void fadeOut(Samples& s, double rate, double fade) {
    const auto length = std::min(s.size(), static_cast<std::size_t>(fade * rate));
    for (std::size_t n = 0; n < length; ++n) {
        s[s.size() - 1 - n] *= ramp(static_cast<double>(n) / rate, fade);
    }
}

// A small room: a few early reflections and a short diffuse tail from a
// four-line feedback delay network, its walls absorbing the highs first.
void addRoom(Samples& s, double rate, double reverbTime, double wet) {
    struct Tap {
        double delay;
        double gain;
    };
    constexpr std::array<Tap, 4> early{
        {{0.0053, 0.30}, {0.0091, -0.22}, {0.0137, 0.17}, {0.0179, -0.12}}};
    constexpr std::array<double, 4> lineSeconds{0.0297, 0.0371, 0.0411, 0.0437};
    const double absorb = 1.0 - std::exp(-twoPi * 4500.0 / rate);

    std::array<std::vector<double>, 4> lines;
    std::array<std::size_t, 4> positions{};
    std::array<double, 4> feedback{};
    std::array<double, 4> lowpass{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto length = static_cast<std::size_t>(lineSeconds[i] * rate);
        lines[i].assign(length, 0.0);
        // -60 dB after `reverbTime`, however long this line is.
        feedback[i] = std::pow(10.0, -3.0 * static_cast<double>(length) / rate / reverbTime);
    }
    const auto earliest = static_cast<std::size_t>(early.back().delay * rate) + 1;
    Samples out(s.size(), 0.0);
    for (std::size_t n = 0; n < s.size(); ++n) {
        double reflections = 0.0;
        for (const Tap& tap : early) {
            const auto d = static_cast<std::size_t>(tap.delay * rate);
            if (n >= d) {
                reflections += tap.gain * s[n - d];
            }
        }
        const double input = n >= earliest ? s[n - earliest] : 0.0;
        std::array<double, 4> o{};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double read = lines[i][positions[i]];
            lowpass[i] += absorb * (read - lowpass[i]);
            o[i] = lowpass[i];
        }
        // Hadamard mixing: lossless, every line feeds every other.
        const std::array<double, 4> mixed{
            0.5 * (o[0] + o[1] + o[2] + o[3]), 0.5 * (o[0] - o[1] + o[2] - o[3]),
            0.5 * (o[0] + o[1] - o[2] - o[3]), 0.5 * (o[0] - o[1] - o[2] + o[3])};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i][positions[i]] = input + feedback[i] * mixed[i];
            positions[i] = (positions[i] + 1) % lines[i].size();
        }
        out[n] = s[n] + wet * (reflections + 0.5 * (o[0] - o[1] + o[2] - o[3]));
    }
    s = std::move(out);
}

// Measures with EBU R128: integrated loudness in LUFS and true peak in dBFS.
struct Loudness {
    double lufs;
    double truePeakDb;
};

Loudness measure(const Samples& s, int rate) {
    ebur128_state* state =
        ebur128_init(1, static_cast<unsigned long>(rate), EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    if (state == nullptr) {
        throw std::runtime_error("cannot start the loudness meter");
    }
    Loudness result{};
    double peak = 0.0;
    const bool ok = ebur128_add_frames_double(state, s.data(), s.size()) == EBUR128_SUCCESS &&
                    ebur128_loudness_global(state, &result.lufs) == EBUR128_SUCCESS &&
                    ebur128_true_peak(state, 0, &peak) == EBUR128_SUCCESS;
    ebur128_destroy(&state);
    if (!ok) {
        throw std::runtime_error("loudness measurement failed");
    }
    result.truePeakDb = 20.0 * std::log10(peak);
    return result;
}

// The loudest a sound may peak between its samples: headroom for the player's
// own resampling and for cheap converters.
constexpr double truePeakLimitDb = -1.0;

// Scales `s` to `lufs` integrated loudness. A sound whose true peak would then
// pass the limit is a design fault, not something to hide with a limiter.
// The gates of R128 make loudness not quite proportional to gain for a decaying
// sound (blocks fall in or out of the gate), so the scale is found in a few steps.
void setLoudness(Samples& s, int rate, double lufs, const char* name) {
    Loudness now = measure(s, rate);
    for (int step = 0; step < 6 && std::abs(now.lufs - lufs) > 0.01; ++step) {
        const double gain = dbToGain(lufs - now.lufs);
        for (double& v : s) {
            v *= gain;
        }
        now = measure(s, rate);
    }
    if (std::abs(now.lufs - lufs) > 0.1) {
        throw std::runtime_error(std::string(name) + ": loudness settles at " +
                                 std::to_string(now.lufs) + " LUFS, not " + std::to_string(lufs));
    }
    if (now.truePeakDb > truePeakLimitDb) {
        throw std::runtime_error(std::string(name) + ": true peak " +
                                 std::to_string(now.truePeakDb) + " dBFS at " +
                                 std::to_string(now.lufs) + " LUFS");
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

// Loudness of the set, in LUFS: the main bell sets the level. A quarter bell
// must not startle someone who set the volume by the hour, and a tap only calls.
constexpr double mainBellLufs = -20.0;
constexpr double quarterBellLufs = mainBellLufs - 3.0;
constexpr double tapBelowBell = 6.0;

// The main bell: a large singing bowl, struck on the rim with a felt mallet.
const Bowl largeBowl{.fundamental = 146.83, // D3
                     .decay = 5.2,
                     .decayExponent = 0.40,
                     .radiation = 0.5,
                     .strikeAngle = 0.10,
                     .detune = 0.012,
                     .splitPerMode = 0.45,
                     .highest = 9000.0,
                     .seed = 1001};

// The quarter bell: a small bowl, struck with a leather-covered stick.
const Bowl smallBowl{.fundamental = 587.33, // D5
                     .decay = 2.6,
                     .decayExponent = 0.55,
                     .radiation = 0.6,
                     .strikeAngle = 0.09,
                     .detune = 0.010,
                     .splitPerMode = 0.9,
                     .highest = 14000.0,
                     .seed = 1002};

// The quarter bells: small, hung tight in the clock's frame, so they ring shorter.
const TowerBell chimeBell{
    .reference = 330.0, .sizeExponent = 0.5, .sustain = 0.8, .split = 0.8, .balance = 0.25};
// The hour bell: the tower's biggest, hung free.
const TowerBell hourBell{
    .reference = 330.0, .sizeExponent = 0.5, .sustain = 1.8, .split = 0.6, .balance = 0.25};

// One free stroke of a bowl, or (with a hand on it) a muted tap.
Samples bowlStroke(const Bowl& bowl, double contact, double handDamping, double seconds,
                   double fade) {
    Samples s(static_cast<std::size_t>(seconds * bellRate), 0.0);
    ring(s, bellRate, 0, bowlModes(bowl, handDamping), contactForce(contact, bellRate), 1.0);
    addRoom(s, bellRate, 0.7, 0.35);
    fadeOut(s, bellRate, fade);
    return s;
}

// The hour's single stroke: the tower's biggest bell, a fourth below the lowest
// quarter bell (B3).
Samples hourStroke() {
    constexpr double e3 = 164.81;
    Samples s(static_cast<std::size_t>(4.5 * bellRate), 0.0);
    ring(s, bellRate, 0, towerModes(hourBell, e3, 3001), contactForce(0.0005, bellRate), 1.0);
    addRoom(s, bellRate, 0.9, 0.35);
    fadeOut(s, bellRate, 1.5);
    return s;
}

// The first four of the Westminster changes, rung as a ringer rings them: each
// change at one steady beat, three notes and a held fourth, then a rest while the
// bells ring on. The changes come at a steady period too, the first change's span,
// so each cut falls in the rest after its change.
Samples westminster() {
    constexpr int rate = sounds::kChimeSampleRate;
    constexpr auto& ends = sounds::kChimeChangeEnds;
    constexpr double gSharp4 = 415.30, fSharp4 = 369.99, e4 = 329.63, b3 = 246.94;
    constexpr std::array<std::array<double, 4>, 4> changes{{{gSharp4, fSharp4, e4, b3},
                                                            {e4, gSharp4, fSharp4, b3},
                                                            {e4, fSharp4, gSharp4, e4},
                                                            {gSharp4, e4, fSharp4, b3}}};
    constexpr double lead = 0.030; // the first stroke comes just after the cut
    const double period = static_cast<double>(ends[0]) / rate;
    const double beat = period / 7.0; // four notes, the fourth held for two, a rest of two

    const Samples hammer = contactForce(0.00035, rate);
    std::mt19937 rng(4004);
    Samples chime(static_cast<std::size_t>(ends.back()), 0.0);
    for (std::size_t c = 0; c < changes.size(); ++c) {
        const double start = lead + static_cast<double>(c) * period;
        const std::size_t previousEnd = c == 0 ? 0 : static_cast<std::size_t>(ends[c - 1]);
        if (start * rate < static_cast<double>(previousEnd)) {
            throw std::runtime_error("a change would start before the previous one's cut");
        }
        for (std::size_t k = 0; k < 4; ++k) {
            const double note = changes[c][k];
            // Each bell its own imperfections, the same at every stroke.
            const auto seed = static_cast<unsigned>(4000 + note);
            // A ringer's strokes are never quite equal.
            const double gain = 0.9 + 0.1 * unit(rng);
            const auto at =
                static_cast<std::size_t>((start + static_cast<double>(k) * beat) * rate);
            ring(chime, rate, at, towerModes(chimeBell, note, seed), hammer, gain);
        }
    }
    addRoom(chime, rate, 0.9, 0.35);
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

    struct Output {
        const char* name;
        Samples samples;
        int rate;
        double lufs;
    };
    try {
        // The taps: a wooden stick on the rim while the other hand mutes the bowl.
        std::array<Output, 6> outputs{{
            {sounds::kMainBell, bowlStroke(largeBowl, 0.0022, 0.0, 30.0, 4.0), bellRate,
             mainBellLufs},
            {sounds::kQuarterBell, bowlStroke(smallBowl, 0.0012, 0.0, 10.0, 2.5), bellRate,
             quarterBellLufs},
            {sounds::kMainTap, bowlStroke(largeBowl, 0.0003, 0.15, 1.5, 0.3), bellRate,
             mainBellLufs - tapBelowBell},
            {sounds::kQuarterTap, bowlStroke(smallBowl, 0.0002, 0.10, 1.5, 0.3), bellRate,
             quarterBellLufs - tapBelowBell},
            {sounds::kChime, westminster(), sounds::kChimeSampleRate, mainBellLufs},
            {sounds::kStrike, hourStroke(), bellRate, mainBellLufs},
        }};
        bool ok = true;
        for (Output& o : outputs) {
            setLoudness(o.samples, o.rate, o.lufs, o.name);
            ok = write(dir / o.name, o.samples, o.rate) && ok;
        }
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bellsynth: %s\n", e.what());
        return 1;
    }
}
