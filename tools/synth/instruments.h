#pragma once

#include <string_view>
#include <vector>

namespace Velkor::Synth {

constexpr int SampleRate = 44100;

/// Mono sound, full scale at 1.
using Samples = std::vector<float>;

/// Renders one note. `ring` stretches the instrument's natural decay: 1 leaves it as it is.
using Instrument = Samples (*)(double hertz, double ring);

/// Null when no instrument has that name.
Instrument FindInstrument(std::string_view name);

}  // namespace Velkor::Synth
