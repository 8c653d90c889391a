/*
 * Renders a recipe to samples and stores samples as a WAV file. Mixdown sums the tracks into one
 * growing buffer, adds the room's echoes, then either folds the overhang into a loop or trims and
 * fades an effect, and scales the result last. The helpers change that buffer in place, and their
 * order matters: the echoes must exist before the fold or the trim, and both of these can move the
 * peak.
 */
#include "synth/mixdown.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>

namespace Velkor::Synth {
namespace {

constexpr double RoomTailSeconds = 0.8;
constexpr double FadeOutSeconds = 0.012;
/// An effect is over once it stays under this share of its peak; callers wait for a clip's full length.
constexpr float SilenceShare = 0.008f;

size_t SampleAt(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

float PeakOf(const Samples& sound) {
    float peak = 0;
    for (const float sample : sound) peak = std::max(peak, std::abs(sample));
    return peak;
}

void MixIn(Samples& mix, const Samples& sound, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (size_t i = 0; i < sound.size(); ++i) mix[start + i] += sound[i] * gain;
}

void PlayTrack(Samples& mix, const Recipe& recipe, const Track& track) {
    std::map<int, Samples> rendered;
    // CheckTracks has made sure that nothing is left over: a line of 8 steps in a loop of 32 plays
    // 4 times.
    const int passes = recipe.Loops ? recipe.Steps() / track.Line.Steps : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (const Note& note : track.Line.Notes) {
            // A degree is rendered once per track and reused. The key can leave out Shift, which
            // is the same for the whole recipe.
            Samples& sound = rendered[note.Degree];
            if (sound.empty()) sound = track.Voice(HertzOfDegree(note.Degree + recipe.Shift), track.Ring);
            const int step = pass * track.Line.Steps + note.Step;
            const bool offBeat = step % 2 == 1;
            // Swing is a share of a step: at 0.5 with steps of 0.07 s, step 3 starts at 3.5 * 0.07
            // = 0.245 s.
            const double start = (step + (offBeat ? recipe.Swing : 0)) * recipe.StepSeconds;
            // A player leans on the beat; without that a loop sounds like a machine.
            const float touch = recipe.Loops && offBeat ? 0.8f : 1;
            MixIn(mix, sound, SampleAt(start), note.Level * track.Gain * touch);
        }
    }
}

/// A small wooden room: damped echoes whose periods share no factor.
void AddRoom(Samples& sound, float amount) {
    constexpr size_t Periods[] = {1117, 1361, 1619, 1949, 2311};
    constexpr float Feedback = 0.68f;
    constexpr float Damping = 0.45f;
    sound.resize(sound.size() + SampleAt(RoomTailSeconds));
    // The echo lines all read this copy; reading sound would feed one line's output into the next.
    const Samples dry = sound;
    for (const size_t period : Periods) {
        Samples echo(period);
        float damped = 0;
        for (size_t i = 0, slot = 0; i < dry.size(); ++i, slot = slot + 1 == period ? 0 : slot + 1) {
            // The slot still holds what was written one period ago. Smoothing it dulls each
            // repeat, and Feedback below 1 lets the repeats die away.
            damped += (1 - Damping) * (echo[slot] - damped);
            echo[slot] = dry[i] + damped * Feedback;
            sound[i] += damped * amount / std::size(Periods);
        }
    }
}

void FoldIntoLoop(Samples& sound, size_t length) {
    // Reads start at length and writes stay below it, so no folded sample is folded again. With a
    // length of 100, sample 250 lands on 50. A shorter sound skips the loop and is padded with
    // silence.
    for (size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length);
}

void EndInSilence(Samples& sound, std::optional<double> seconds) {
    const float silence = PeakOf(sound) * SilenceShare;
    while (!sound.empty() && std::abs(sound.back()) < silence) sound.pop_back();
    // A set length overrides the trim, by cutting or padding. The fade comes afterwards so that a
    // cut still ends at zero.
    if (seconds) sound.resize(SampleAt(*seconds));
    const size_t fade = std::min(sound.size(), SampleAt(FadeOutSeconds));
    for (size_t i = 0; i < fade; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

struct WavHeader {
    char Riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t RiffBytes = 0;
    char Format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t FormatBytes = 16;
    uint16_t Encoding = 1;
    uint16_t Channels = 1;
    uint32_t Rate = SampleRate;
    uint32_t BytesPerSecond = SampleRate * sizeof(int16_t);
    uint16_t BytesPerSample = sizeof(int16_t);
    uint16_t Bits = 16;
    char Data[4] = {'d', 'a', 't', 'a'};
    uint32_t DataBytes = 0;
};
// WriteWav writes the header's bytes as they lie in memory, so the struct may have no padding and
// the machine must store the low byte first.
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

}  // namespace

Samples Mixdown(const Recipe& recipe) {
    Samples mix;
    for (const Track& track : recipe.Tracks) PlayTrack(mix, recipe, track);
    if (recipe.Room > 0) AddRoom(mix, recipe.Room);
    if (recipe.Loops) {
        FoldIntoLoop(mix, SampleAt(recipe.Steps() * recipe.StepSeconds));
    } else {
        EndInSilence(mix, recipe.Seconds);
    }
    const float gain = recipe.Peak / PeakOf(mix);
    for (float& sample : mix) sample *= gain;
    return mix;
}

void WriteWav(const std::filesystem::path& file, const Samples& sound) {
    std::vector<int16_t> pcm(sound.size());
    std::ranges::transform(sound, pcm.begin(), [](float sample) {
        return static_cast<int16_t>(std::clamp(sample, -1.f, 1.f) * INT16_MAX);
    });
    WavHeader header;
    header.DataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    header.RiffBytes = header.DataBytes + sizeof(WavHeader) - 8;

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(pcm.data()), header.DataBytes);
    // Closing flushes the buffer, so a failed last write still shows in the check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Velkor::Synth
