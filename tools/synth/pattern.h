#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Velkor::Synth {

constexpr int StepsPerBar = 8;

struct Note {
    int Step = 0;
    /// Position in the game's one scale, C major pentatonic: C0 is 0, D0 is 1, C1 is 5.
    int Degree = 0;
    float Level = 1;
};

/// Notes on a grid of equal steps.
struct Pattern {
    std::vector<Note> Notes;
    int Steps = 0;
};

using Phrases = std::map<std::string, Pattern, std::less<>>;

/// Reads the pattern language of assets/sounds/README.md. Throws on a mistake, a note outside the key included.
Pattern ParsePattern(std::string_view text, const Phrases& phrases);

double HertzOfDegree(int degree);

}  // namespace Velkor::Synth
