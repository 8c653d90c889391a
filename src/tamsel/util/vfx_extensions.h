#pragma once

#include <cmath>
#include <numbers>

/// Graphics and materials have their own SetAlpha.
namespace Velkor::Tamsel::Util::VfxExtensions {

inline float GetEaseOutSineNumber(float x) {
    return std::sin(x * std::numbers::pi_v<float> / 2);
}

}  // namespace Velkor::Tamsel::Util::VfxExtensions
