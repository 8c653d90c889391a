/*
 * Computes short percussive sounds from a pitch and a ring factor. Each instrument mixes decaying
 * sines, a gliding sine or filtered noise into one buffer, and all of them go through Add, which
 * applies the envelope and makes room for the longest layer. FindInstrument hands out the
 * instrument functions by name.
 */
#include "synth/instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace Velkor::Synth {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
// Strike drops partials above this, and AddNoise caps its band here.
constexpr double HighestPartialHertz = 12000;
/// After this many time constants a decay is 52 dB down.
constexpr double AudibleDecays = 6;

/// One mode of a struck body.
struct Partial {
    // Multiplies the struck pitch; ratios that are not whole numbers sound less like a string and
    // more like a bar or bell.
    double Ratio;
    double Level;
    // The time constant of the decay, before the ring factor stretches it.
    double DecaySeconds;
};

// Never shortens, so a brief layer cannot cut off a longer one that is already in the buffer.
void Lengthen(Samples& sound, double seconds) {
    sound.resize(std::max(sound.size(), static_cast<size_t>(seconds * SampleRate)));
}

// Starts at zero, which avoids a click, and rises to 63% of the decay curve after one attack time.
double Envelope(double time, double attackSeconds, double decaySeconds) {
    return (1 - std::exp(-time / attackSeconds)) * std::exp(-time / decaySeconds);
}

/// Adds `wave(time)` under an envelope.
template <class Wave>
void Add(Samples& sound, double level, double attackSeconds, double decaySeconds, Wave wave) {
    const double seconds = decaySeconds * AudibleDecays;
    Lengthen(sound, seconds);
    const auto count = static_cast<size_t>(seconds * SampleRate);
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        sound[i] += static_cast<float>(level * Envelope(time, attackSeconds, decaySeconds) * wave(time));
    }
}

Samples Strike(double hertz, double ring, double attackSeconds, std::initializer_list<Partial> partials) {
    Samples sound;
    for (const Partial& partial : partials) {
        const double pitch = hertz * partial.Ratio;
        // A bell at 3000 Hz loses its 5.4 partial, at 16200 Hz, but keeps the 2.76 one, at 8280
        // Hz.
        if (pitch > HighestPartialHertz) continue;
        Add(sound, partial.Level, attackSeconds, partial.DecaySeconds * ring,
            [pitch](double time) { return std::sin(Turn * pitch * time); });
    }
    return sound;
}

/// A sine that slides from `startRatio` times its pitch onto the pitch.
void AddGlide(Samples& sound, double hertz, double startRatio, double glideSeconds, double decaySeconds) {
    Add(sound, 1, 0.002, decaySeconds, [=](double time) {
        // This is the integral of the extra pitch, so the frequency starts at exactly startRatio
        // times the pitch. With 0.45, it has reached about 0.8 of the pitch after one glide time.
        const double lag = (startRatio - 1) * glideSeconds * (1 - std::exp(-time / glideSeconds));
        return std::sin(Turn * hertz * (time + lag));
    });
}

/// Noise in a broad band around `hertz`. Its seed is fixed, so every build makes the same files.
void AddNoise(Samples& sound, double hertz, double level, double attackSeconds, double decaySeconds) {
    const double smoothing = 1 - std::exp(-Turn * std::min(hertz, HighestPartialHertz) / SampleRate);
    // Stronger smoothing leaves quieter noise, so the gain grows as the band gets lower.
    const double makeUp = 2 / std::sqrt(smoothing);
    auto seed = static_cast<uint32_t>(hertz);
    double once = 0;
    double twice = 0;
    double rumble = 0;
    Add(sound, level * makeUp, attackSeconds, decaySeconds, [&](double) {
        // Relies on 32-bit unsigned wraparound. The state carries over between samples, so Add
        // must call this once per sample, in order.
        seed = seed * 1664525u + 1013904223u;
        // The division maps the seed to the range from -1 up to, but not including, 1.
        once += smoothing * (static_cast<double>(seed) / 0x80000000u - 1 - once);
        twice += smoothing * (once - twice);
        // A slower follower picks up the low end, and subtracting it turns the low-pass into a
        // band.
        rumble += smoothing * 0.5 * (twice - rumble);
        return twice - rumble;
    });
}

// The decay falls with the root of the pitch: 0.17 s at 440 Hz, 0.085 s at 1760 Hz. The noise of
// the mallet ignores both pitch and ring.
Samples Marimba(double hertz, double ring) {
    // Low bars ring longer than high ones.
    const double body = 0.17 * std::sqrt(440 / hertz);
    Samples sound = Strike(hertz, ring, 0.0015, {{1, 1, body}, {4, 0.22, body / 4}, {9.9, 0.05, body / 12}});
    AddNoise(sound, 1500, 0.06, 0.0005, 0.004);
    return sound;
}

Samples Pluck(double hertz, double ring) {
    // Strong second and third harmonics carry a bass line on a small speaker.
    return Strike(hertz, ring, 0.003,
                  {{1, 1, 0.26}, {2, 0.55, 0.16}, {3, 0.3, 0.1}, {4, 0.14, 0.07}, {5, 0.08, 0.05}, {6, 0.04, 0.03}});
}

Samples Clack(double hertz, double ring) {
    Samples sound = Strike(hertz, ring, 0.0004, {{1, 1, 0.011}, {2.32, 0.45, 0.006}, {4.25, 0.18, 0.003}});
    // From 4000 Hz upwards, three times the pitch meets the cap in AddNoise and the noise band
    // stops rising.
    AddNoise(sound, hertz * 3, 0.25, 0.0003, 0.003);
    return sound;
}

Samples Paper(double hertz, double ring) {
    Samples sound;
    AddNoise(sound, hertz * 2, 1, 0.014 * ring, 0.024 * ring);
    return sound;
}

Samples Plop(double hertz, double ring) {
    Samples sound;
    AddGlide(sound, hertz, 0.45, 0.012, 0.028 * ring);
    return sound;
}

Samples Thud(double hertz, double ring) {
    // The partials leave out ratio 1 because the glide supplies it, falling from 1.7 times the
    // pitch.
    Samples sound = Strike(hertz, ring, 0.003, {{2, 0.3, 0.035}, {3, 0.12, 0.02}});
    AddGlide(sound, hertz, 1.7, 0.018, 0.06 * ring);
    return sound;
}

Samples Bell(double hertz, double ring) {
    // The partials at 1 and 1.003 beat against each other, three times a second at 1000 Hz.
    return Strike(hertz, ring, 0.001,
                  {{1, 0.8, 0.3}, {1.003, 0.2, 0.26}, {2, 0.25, 0.18}, {2.76, 0.16, 0.09}, {5.4, 0.06, 0.04}});
}

Samples Stamp(double hertz, double ring) {
    Samples sound = Strike(hertz, ring, 0.0006, {{3.1, 0.45, 0.018}, {6.7, 0.25, 0.009}});
    AddGlide(sound, hertz, 2.4, 0.009, 0.045 * ring);
    AddNoise(sound, 1300, 0.5, 0.0005, 0.014);
    return sound;
}

constexpr std::pair<std::string_view, Instrument> Instruments[] = {
    {"marimba", Marimba}, {"pluck", Pluck}, {"clack", Clack}, {"paper", Paper},
    {"plop", Plop},       {"thud", Thud},   {"bell", Bell},   {"stamp", Stamp},
};

}  // namespace

// Names must match exactly, case included. An unknown one gives null, which callers must check
// before calling.
Instrument FindInstrument(std::string_view name) {
    for (const auto& [known, instrument] : Instruments) {
        if (known == name) return instrument;
    }
    return nullptr;
}

}  // namespace Velkor::Synth
