#pragma once

#include <filesystem>

#include "synth/instruments.h"
#include "synth/recipe.h"

namespace Velkor::Synth {

/// Plays a recipe. An effect ends in silence; the tail of a loop is folded onto its start, so it has no seam.
Samples Mixdown(const Recipe& recipe);

/// Writes 16-bit mono PCM.
void WriteWav(const std::filesystem::path& file, const Samples& sound);

}  // namespace Velkor::Synth
