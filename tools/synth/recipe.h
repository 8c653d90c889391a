#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "synth/instruments.h"
#include "synth/pattern.h"

namespace Velkor::Synth {

/// One instrument's line in a recipe.
struct Track {
    Instrument Voice = nullptr;
    Pattern Line;
    float Gain = 1;
    double Ring = 1;
};

/// How one clip is made. The keys are described in assets/sounds/README.md.
struct Recipe {
    std::string Name;
    std::vector<Track> Tracks;
    double StepSeconds = 0.07;
    double Swing = 0;
    int Shift = 0;
    float Peak = 0.5f;
    float Room = 0;
    bool Loops = false;
    std::optional<double> Seconds;

    int Steps() const;
};

/// The recipes of one file, with each series spelled out. Errors give the file and the line.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

}  // namespace Velkor::Synth
