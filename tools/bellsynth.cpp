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
#include <map>
#include <numbers>
#include <numeric>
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
// hertz apart, each started with its own amplitude for a unit impulse at the
// strike point (signed: a half struck near its node's far side starts inverted).
struct Mode {
    double frequency;
    std::array<double, 2> amplitude; // lower half, upper half
    double decay;                    // seconds for the amplitude to fall to 1/e
    double split;                    // Hz between the doublet's halves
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
            const double amplitude = gain * m.amplitude[static_cast<std::size_t>(half)];
            if (f > 0.45 * rate || amplitude == 0.0) {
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
            std::complex<double> z =
                start * amplitude * std::polar(1.0, m.phase[static_cast<std::size_t>(half)]);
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
    double fundamental;      // Hz, mode n = 2
    double decay;            // seconds, mode n = 2
    double decayExponent;    // higher modes: decay falls as frequency^-exponent
    double radiation;        // higher modes radiate better: gain grows as frequency^radiation
    double strikeAngle;      // radians between the strike point and the fundamental's axis
    double detune;           // largest relative mistuning of a mode, hand-made
    double splitPerMode;     // Hz of doublet split per step of n, on average
    double fundamentalSplit; // Hz of the fundamental's split: its beat is the bowl's "wah"
    double highest;          // Hz; modes above are left out
    unsigned seed;           // this bowl's own imperfections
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
        // The lower half is the one whose axis lies nearer the strike. Each
        // doublet's axes lie where the bowl's own unevenness put them, the
        // fundamental's at `strikeAngle` from the strike.
        const double angle =
            n == 2 ? bowl.strikeAngle : bowl.strikeAngle + std::numbers::pi * unit(rng) / n;
        const double c = std::abs(std::cos(n * angle));
        const double s = std::abs(std::sin(n * angle));
        const double gain = std::pow(ratio, bowl.radiation);
        const double spread = 0.7 + 0.6 * unit(rng);
        const double split = n == 2 && bowl.fundamentalSplit > 0.0
                                 ? bowl.fundamentalSplit
                                 : bowl.splitPerMode * (n - 1) * spread;
        modes.push_back({.frequency = frequency,
                         .amplitude = {gain * std::max(c, s), gain * std::min(c, s)},
                         .decay = decay,
                         .split = split,
                         .phase = {twoPi * unit(rng), twoPi * unit(rng)}});
    }
    return modes;
}

// A tower bell's partials, named as ringers name them, relative to the strike
// note (the prime). The minor-third tierce is what makes it a church bell.
// `order` is the number of wavelengths round the rim: it decides how the
// partial's doublet answers a strike a little to one side.
struct Partial {
    double ratio;
    double gain;
    double decay; // seconds, for a bell whose prime is at `TowerBell::reference`
    int order;
};

const std::array<Partial, 18> towerPartials{{
    {0.500, 0.30, 1.50, 2}, // hum
    {1.000, 0.40, 1.10, 2}, // prime
    {1.195, 0.50, 0.95, 3}, // tierce
    {1.505, 0.18, 0.60, 3}, // quint
    {2.000, 1.00, 0.85, 4}, // nominal
    {2.515, 0.55, 0.50, 4}, // deciem
    {2.665, 0.35, 0.45, 5}, // undeciem
    {3.010, 0.50, 0.40, 5}, // twelfth
    {4.040, 0.45, 0.30, 6}, // upper octave
    {4.550, 0.30, 0.24, 6},
    {5.310, 0.28, 0.20, 7},
    {5.960, 0.22, 0.16, 7},
    {6.620, 0.15, 0.13, 8},
    {7.330, 0.12, 0.11, 8},
    {8.080, 0.10, 0.09, 9},
    {9.050, 0.08, 0.08, 9},
    {10.10, 0.06, 0.07, 10},
    {11.20, 0.05, 0.06, 10},
}};

struct TowerBell {
    double reference; // Hz of the prime for which the table's decays hold
    double sizeExponent;
    double sustain; // scales every decay: how freely the bell is hung and how thick it is
    double split;   // Hz, largest doublet split; tower bells are cast rounder than bowls
    double balance; // largest share of a doublet's weaker half
    double clang;   // gain of the strike's high, short-lived modes against the nominal
};

// One stroke on a tower bell, as a ringer gives it: how hard, and where on the
// sound bow the clapper lands (radians off the bell's usual striking point).
struct Blow {
    double force;  // 1 is the ringer's full stroke
    double offset; // radians
};

// An iron clapper or hammer on bronze: its contact is short, and the harder the
// blow the shorter it is, so a hard stroke sounds brighter as well as louder.
Samples clapper(const Blow& blow, double rate) {
    return contactForce(0.00012 / blow.force, rate);
}

// The bell's modes as one blow excites them. The bell's own make (tuning, the
// axes of its doublets, how its modes radiate) comes from `seed`, the same at
// every stroke; the blow decides how each doublet's halves start.
std::vector<Mode> towerModes(const TowerBell& bell, double prime, unsigned seed, const Blow& blow) {
    std::mt19937 rng(seed);
    // A bigger bell (lower note) rings longer.
    const double size = std::pow(bell.reference / prime, bell.sizeExponent);
    std::vector<Mode> modes;
    const auto add = [&](double frequency, double gain, double decay, int order) {
        // At the usual striking point the weaker half starts at `weaker` of the
        // stronger; off that point the balance turns with the mode's order.
        // The halves are one shape turned a quarter wave round the rim, and
        // reach the ear a quarter cycle apart: a blow elsewhere shifts the
        // mode's phase rather than its level.
        const double weaker = bell.balance * (0.5 + 0.5 * unit(rng));
        const double angle = std::atan(weaker) + order * blow.offset;
        const double phase = twoPi * unit(rng);
        modes.push_back({.frequency = frequency,
                         .amplitude = {gain * std::cos(angle), gain * std::sin(angle)},
                         .decay = decay,
                         .split = bell.split * (0.2 + 0.8 * unit(rng)),
                         .phase = {phase, phase + 0.5 * std::numbers::pi}});
    };
    for (const Partial& p : towerPartials) {
        add(prime * p.ratio * (1.0 + 0.002 * symmetric(rng)), p.gain, p.decay * size * bell.sustain,
            p.order);
    }
    // The clang: above the named partials the bell's modes crowd together and
    // die within a few hundredths of a second. They give the stroke its edge,
    // and being of high order they answer every small shift of the clapper.
    double frequency = prime * 12.0;
    for (int order = 11; frequency < 15000.0; ++order) {
        frequency = std::max(frequency, 2000.0) * (1.05 + 0.08 * unit(rng));
        add(frequency, bell.clang * (0.6 + 0.4 * unit(rng)),
            0.045 * std::pow(3000.0 / frequency, 0.5), order);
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

// The room every sound is heard in: the direct sound, then a diffuse tail from
// an eight-line feedback delay network whose walls absorb the highs first.
// Discrete early echoes would comb the spectrum and recolour each bell's
// partials, so there are none; the tail builds up over a few milliseconds and
// stays far enough under the direct sound that the bells keep their own balance.
struct Room {
    double reverbTime = 1.1; // seconds to -60 dB
    double wet = 0.3;        // the tail's level against the direct sound
    double predelay = 0.008; // seconds
};

void addRoom(Samples& s, double rate, const Room& room = {}) {
    constexpr std::size_t count = 8;
    constexpr std::array<double, count> lineSeconds{0.0213, 0.0247, 0.0281, 0.0317,
                                                    0.0353, 0.0389, 0.0431, 0.0473};
    const double absorb = 1.0 - std::exp(-twoPi * 6000.0 / rate);
    const auto predelay = static_cast<std::size_t>(room.predelay * rate);

    std::array<std::vector<double>, count> lines;
    std::array<std::size_t, count> positions{};
    std::array<double, count> feedback{};
    std::array<double, count> lowpass{};
    for (std::size_t i = 0; i < count; ++i) {
        const auto length = static_cast<std::size_t>(lineSeconds[i] * rate);
        lines[i].assign(length, 0.0);
        // -60 dB after `reverbTime`, however long this line is.
        feedback[i] = std::pow(10.0, -3.0 * static_cast<double>(length) / rate / room.reverbTime);
    }
    // Each line hears the input and feeds the output with its own sign, so the
    // lines' first echoes do not line up into one.
    constexpr std::array<double, count> sign{1, -1, 1, 1, -1, 1, -1, -1};
    const double inputGain = 1.0 / std::sqrt(static_cast<double>(count));
    const double outputGain = room.wet * inputGain;
    Samples out(s.size(), 0.0);
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double input = n >= predelay ? inputGain * s[n - predelay] : 0.0;
        std::array<double, count> o{};
        for (std::size_t i = 0; i < count; ++i) {
            const double read = lines[i][positions[i]];
            lowpass[i] += absorb * (read - lowpass[i]);
            o[i] = lowpass[i];
        }
        // Householder mixing: lossless, every line feeds every other.
        const double mean =
            2.0 / static_cast<double>(count) * std::accumulate(o.begin(), o.end(), 0.0);
        double tail = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            lines[i][positions[i]] = sign[i] * input + feedback[i] * (o[i] - mean);
            positions[i] = (positions[i] + 1) % lines[i].size();
            tail += sign[(i + 3) % count] * o[i];
        }
        out[n] = s[n] + outputGain * tail;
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
// Struck well off its fundamental's axes, it gives that doublet's halves nearly
// equal starts, and their slow beat is the bowl's deep "wah".
const Bowl largeBowl{.fundamental = 146.83, // D3
                     .decay = 5.2,
                     .decayExponent = 0.40,
                     .radiation = 0.4,
                     .strikeAngle = 0.25,
                     .detune = 0.012,
                     .splitPerMode = 0.45,
                     .fundamentalSplit = 0.2,
                     .highest = 9000.0,
                     .seed = 1001};

// The quarter bell: a small bowl, struck with a bare wooden stick, whose short
// contact leaves its upper modes nearly as strong as its note.
const Bowl smallBowl{.fundamental = 587.33, // D5
                     .decay = 2.6,
                     .decayExponent = 0.55,
                     .radiation = 0.6,
                     .strikeAngle = 0.09,
                     .detune = 0.010,
                     .splitPerMode = 0.9,
                     .fundamentalSplit = 0.0,
                     .highest = 14000.0,
                     .seed = 1002};

// A deep bowl, wider and thicker than the main one, a fourth below it.
const Bowl deepBowl{.fundamental = 110.00, // A2
                    .decay = 7.5,
                    .decayExponent = 0.1,
                    .radiation = 0.0,
                    .strikeAngle = 0.22,
                    .detune = 0.015,
                    .splitPerMode = 0.35,
                    .fundamentalSplit = 0.22,
                    .highest = 9000.0,
                    .seed = 1003};

// A bright bowl: small and thin-walled, high and clear.
const Bowl brightBowl{.fundamental = 880.00, // A5
                      .decay = 3.8,
                      .decayExponent = 0.5,
                      .radiation = 0.5,
                      .strikeAngle = 0.2,
                      .detune = 0.008,
                      .splitPerMode = 1.1,
                      .fundamentalSplit = 0.0,
                      .highest = 16000.0,
                      .seed = 1004};

// The quarter bells: small, hung tight in the clock's frame, so they ring shorter.
const TowerBell chimeBell{.reference = 330.0,
                          .sizeExponent = 0.5,
                          .sustain = 0.8,
                          .split = 0.8,
                          .balance = 0.25,
                          .clang = 0.65};
// The hour bell: the tower's biggest, hung free.
const TowerBell hourBell{.reference = 330.0,
                         .sizeExponent = 0.5,
                         .sustain = 1.8,
                         .split = 0.6,
                         .balance = 0.25,
                         .clang = 0.2};

// One free stroke of a bowl, or (with a hand on it) a muted tap.
Samples bowlStroke(const Bowl& bowl, double contact, double handDamping, double seconds,
                   double fade) {
    Samples s(static_cast<std::size_t>(seconds * bellRate), 0.0);
    ring(s, bellRate, 0, bowlModes(bowl, handDamping), contactForce(contact, bellRate), 1.0);
    addRoom(s, bellRate);
    fadeOut(s, bellRate, fade);
    return s;
}

// A ringer's strokes are never quite equal: each harder or softer, and the
// hammer landing a little to one side or the other of the last few places it
// landed on that bell (`count`: the bell's strokes so far).
Blow ringersBlow(std::mt19937& rng, int count) {
    constexpr double golden = 0.6180339887;
    const double place = std::fmod(0.5 + golden * count, 1.0);
    return {.force = 0.6 + 0.4 * unit(rng), .offset = 0.4 * (2.0 * place - 1.0)};
}

// One stroke of a tower bell, rung out to silence.
Samples towerStroke(const TowerBell& bell, double prime, unsigned seed, const Blow& blow,
                    double seconds, double fade) {
    Samples s(static_cast<std::size_t>(seconds * bellRate), 0.0);
    ring(s, bellRate, 0, towerModes(bell, prime, seed, blow), clapper(blow, bellRate), 1.0);
    addRoom(s, bellRate);
    fadeOut(s, bellRate, fade);
    return s;
}

// The hour's single stroke: the tower's biggest bell, a fourth below the lowest
// quarter bell (B3). Its partials ring for tens of seconds; the file holds the
// first sixteen, time for the last stroke of the hour to ring out.
Samples hourStroke() {
    constexpr double e3 = 164.81;
    return towerStroke(hourBell, e3, 3001, {.force = 1.0, .offset = 0.0}, 16.0, 5.0);
}

// The Westminster quarters as a clock rings them on the hour: changes 2, 3, 4
// and 5, so that half past (the first two) and the hour (all four) ring their
// traditional phrases and the hour resolves to the tonic before its strokes.
constexpr double gSharp4 = 415.30, fSharp4 = 369.99, e4 = 329.63, b3 = 246.94;
constexpr std::array<std::array<double, 4>, 4> westminsterChanges{{{e4, gSharp4, fSharp4, b3},
                                                                   {e4, fSharp4, gSharp4, e4},
                                                                   {gSharp4, e4, fSharp4, b3},
                                                                   {b3, fSharp4, gSharp4, e4}}};

// Each quarter bell's own imperfections, the same at every stroke.
unsigned chimeBellSeed(double note) {
    return static_cast<unsigned>(4000 + note);
}

// The strokes of the chime, each with its time in seconds, its bell and its blow.
struct Stroke {
    double at;
    double note;
    Blow blow;
};

// The changes are rung as a ringer rings them: each at one steady beat, three
// notes and a held fourth, then a rest while the bells ring on. The changes come
// at a steady period too, the first change's span, so each cut falls in the rest
// after its change.
std::vector<Stroke> westminsterStrokes() {
    constexpr int rate = sounds::kChimeSampleRate;
    constexpr auto& ends = sounds::kChimeChangeEnds;
    constexpr double lead = 0.030; // the first stroke comes just after the cut
    const double period = static_cast<double>(ends[0]) / rate;
    const double beat = period / 7.0; // four notes, the fourth held for two, a rest of two
    std::mt19937 rng(4004);
    std::map<double, int> struck; // strokes so far, by bell
    std::vector<Stroke> strokes;
    for (std::size_t c = 0; c < westminsterChanges.size(); ++c) {
        const double start = lead + static_cast<double>(c) * period;
        const double previousEnd = c == 0 ? 0.0 : static_cast<double>(ends[c - 1]) / rate;
        if (start < previousEnd) {
            throw std::runtime_error("a change would start before the previous one's cut");
        }
        for (std::size_t k = 0; k < 4; ++k) {
            strokes.push_back({.at = start + static_cast<double>(k) * beat,
                               .note = westminsterChanges[c][k],
                               .blow = ringersBlow(rng, struck[westminsterChanges[c][k]]++)});
        }
    }
    return strokes;
}

// The quarter chimes. Past the last cut the bells ring on to silence, so the
// file never ends on a ringing bell.
Samples westminster() {
    constexpr int rate = sounds::kChimeSampleRate;
    constexpr double ringOut = 4.0; // seconds past the last cut
    Samples chime(static_cast<std::size_t>(sounds::kChimeChangeEnds.back() + ringOut * rate), 0.0);
    for (const Stroke& s : westminsterStrokes()) {
        ring(chime, rate, static_cast<std::size_t>(s.at * rate),
             towerModes(chimeBell, s.note, chimeBellSeed(s.note), s.blow), clapper(s.blow, rate),
             s.blow.force);
    }
    addRoom(chime, rate);
    fadeOut(chime, rate, ringOut - 0.5);
    return chime;
}

// Every stroke the chime gives the bell `note`, each alone and dry, in one
// channel each, all starting at the first sample: what a ringer's differing
// strokes sound like before they ring into each other.
std::vector<Samples> strokesOfOneBell(double note, double seconds) {
    constexpr int rate = sounds::kChimeSampleRate;
    std::vector<Samples> strokes;
    for (const Stroke& s : westminsterStrokes()) {
        if (s.note == note) {
            Samples one(static_cast<std::size_t>(seconds * rate), 0.0);
            ring(one, rate, 0, towerModes(chimeBell, s.note, chimeBellSeed(s.note), s.blow),
                 clapper(s.blow, rate), s.blow.force);
            strokes.push_back(std::move(one));
        }
    }
    return strokes;
}

// A temple gong: a broad bronze plate with a raised boss, struck at the boss
// with a soft beater. Its modes are those of a plate, crowded and inharmonic,
// the low ones ringing for many seconds.
Samples templeGong() {
    struct PlateMode {
        double ratio;
        double gain;
        double decay;
    };
    constexpr std::array<PlateMode, 14> plate{{{1.000, 1.00, 9.0},
                                               {1.520, 0.55, 7.0},
                                               {2.130, 0.70, 6.0},
                                               {2.690, 0.45, 5.0},
                                               {3.340, 0.50, 4.2},
                                               {3.910, 0.35, 3.6},
                                               {4.610, 0.40, 3.0},
                                               {5.380, 0.30, 2.5},
                                               {6.240, 0.28, 2.0},
                                               {7.120, 0.22, 1.6},
                                               {8.330, 0.18, 1.2},
                                               {9.710, 0.14, 0.9},
                                               {11.40, 0.10, 0.7},
                                               {13.20, 0.08, 0.5}}};
    constexpr double fundamental = 196.0; // G3
    std::mt19937 rng(5001);
    std::vector<Mode> modes;
    for (const PlateMode& p : plate) {
        const double balance = 0.3 + 0.5 * unit(rng);
        modes.push_back({.frequency = fundamental * p.ratio * (1.0 + 0.004 * symmetric(rng)),
                         .amplitude = {p.gain, p.gain * balance},
                         .decay = p.decay,
                         .split = 0.2 + 0.6 * unit(rng),
                         .phase = {twoPi * unit(rng), twoPi * unit(rng)}});
    }
    Samples s(static_cast<std::size_t>(25.0 * bellRate), 0.0);
    ring(s, bellRate, 0, modes, contactForce(0.0030, bellRate), 1.0);
    addRoom(s, bellRate);
    fadeOut(s, bellRate, 5.0);
    return s;
}

// Tingsha: two small, thick cymbals on one cord, struck edge to edge. Each is a
// little plate of its own; being a pair, never quite alike, their notes beat.
Samples tingsha() {
    struct CymbalMode {
        double ratio;
        double gain;
        double decay;
    };
    constexpr std::array<CymbalMode, 6> cymbal{{{1.000, 1.00, 3.2},
                                                {2.295, 0.45, 1.6},
                                                {3.840, 0.30, 0.9},
                                                {5.580, 0.20, 0.5},
                                                {7.530, 0.12, 0.3},
                                                {9.660, 0.08, 0.2}}};
    constexpr std::array<double, 2> notes{2093.0, 2097.5}; // C7, and its mate a little sharp
    std::mt19937 rng(5002);
    std::vector<Mode> modes;
    for (const double note : notes) {
        for (const CymbalMode& m : cymbal) {
            modes.push_back({.frequency = note * m.ratio * (1.0 + 0.003 * symmetric(rng)),
                             .amplitude = {m.gain, m.gain * (0.2 + 0.3 * unit(rng))},
                             .decay = m.decay,
                             .split = 0.5 + 1.5 * unit(rng),
                             .phase = {twoPi * unit(rng), twoPi * unit(rng)}});
        }
    }
    Samples s(static_cast<std::size_t>(10.0 * bellRate), 0.0);
    ring(s, bellRate, 0, modes, contactForce(0.00008, bellRate), 1.0);
    addRoom(s, bellRate);
    fadeOut(s, bellRate, 2.5);
    return s;
}

// A single tower bell, G3, hung free like the hour bell and rung with a
// steady, unhurried stroke.
Samples towerBell() {
    constexpr double g3 = 196.00;
    return towerStroke(hourBell, g3, 6002, {.force = 0.8, .offset = 0.0}, 14.0, 4.0);
}

// `bellsynth --room FILE`: the room's response to a unit impulse.
Samples roomResponse() {
    Samples s(static_cast<std::size_t>(2.0 * bellRate), 0.0);
    s[0] = 1.0;
    addRoom(s, bellRate);
    return s;
}

int usage() {
    std::fprintf(stderr, "usage: bellsynth OUTDIR\n"
                         "       bellsynth --room FILE\n"
                         "       bellsynth --strokes FILE\n");
    return 2;
}

// The pieces a sound is made of, for measuring them apart: 32-bit float, so
// that nothing is lost under the loudness the sounds are set to.
int writePiece(const std::string& what, const std::filesystem::path& path) {
    std::vector<Samples> channels;
    int rate = bellRate;
    if (what == "--room") {
        channels.push_back(roomResponse());
    } else if (what == "--strokes") {
        channels = strokesOfOneBell(e4, 1.5);
        rate = sounds::kChimeSampleRate;
    } else {
        return usage();
    }
    if (channels.empty()) {
        throw std::runtime_error("nothing to write");
    }
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = static_cast<int>(channels.size());
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    Samples interleaved(channels.size() * channels.front().size());
    for (std::size_t n = 0; n < channels.front().size(); ++n) {
        for (std::size_t c = 0; c < channels.size(); ++c) {
            interleaved[n * channels.size() + c] = channels[c][n];
        }
    }
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        std::fprintf(stderr, "bellsynth: %s: %s\n", path.string().c_str(), sf_strerror(nullptr));
        return 1;
    }
    const auto count = static_cast<sf_count_t>(channels.front().size());
    const bool ok = sf_writef_double(file, interleaved.data(), count) == count;
    return sf_close(file) == 0 && ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3) {
        try {
            return writePiece(argv[1], argv[2]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bellsynth: %s\n", e.what());
            return 1;
        }
    }
    if (argc != 2) {
        return usage();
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
        std::vector<Output> outputs;
        outputs.push_back({sounds::kMainBell, bowlStroke(largeBowl, 0.0022, 0.0, 30.0, 4.0),
                           bellRate, mainBellLufs});
        outputs.push_back({sounds::kQuarterBell, bowlStroke(smallBowl, 0.0006, 0.0, 10.0, 2.5),
                           bellRate, quarterBellLufs});
        outputs.push_back({sounds::kMainTap, bowlStroke(largeBowl, 0.0003, 0.15, 1.5, 0.3),
                           bellRate, mainBellLufs - tapBelowBell});
        outputs.push_back({sounds::kQuarterTap, bowlStroke(smallBowl, 0.0002, 0.10, 1.5, 0.3),
                           bellRate, quarterBellLufs - tapBelowBell});
        outputs.push_back({sounds::kChime, westminster(), sounds::kChimeSampleRate, mainBellLufs});
        outputs.push_back({sounds::kStrike, hourStroke(), bellRate, mainBellLufs});
        // The bells to choose from, each as loud as the main bell.
        outputs.push_back({sounds::kDeepBowl, bowlStroke(deepBowl, 0.0012, 0.0, 35.0, 5.0),
                           bellRate, mainBellLufs});
        outputs.push_back({sounds::kBrightBowl, bowlStroke(brightBowl, 0.0004, 0.0, 15.0, 3.0),
                           bellRate, mainBellLufs});
        outputs.push_back({sounds::kTempleGong, templeGong(), bellRate, mainBellLufs});
        outputs.push_back({sounds::kTingsha, tingsha(), bellRate, mainBellLufs});
        outputs.push_back({sounds::kTowerBell, towerBell(), bellRate, mainBellLufs});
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
