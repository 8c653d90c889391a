#pragma once

#include <optional>
#include <vector>

#include "base/reflected.h"
#include "engine/math/color.h"

namespace Velkor {

/// A point of a curve. Without tangents the curve passes through it smoothly; one tangent serves both sides.
struct Keyframe {
    REFLECTED(Keyframe);

    float Time = 0;
    float Value = 0;
    std::optional<float> InTangent = std::nullopt;
    std::optional<float> OutTangent = std::nullopt;
};

/// A function drawn through keys in order of time, level beyond its ends. Without keys it gives back its argument.
/// In assets: `[[0, 0], [0.3, 1.2], [1, 1]]`.
struct AnimationCurve {
    REFLECTED(AnimationCurve);

    std::vector<Keyframe> Keys;

    static AnimationCurve EaseInOut();

    float Evaluate(float time) const;

private:
    float SmoothSlope(std::size_t index) const;
};

struct GradientKey {
    REFLECTED(GradientKey);

    float Time = 0;
    Color Value;
};

/// Colours along 0..1, blended linearly. In assets: `[[0, sun], [1, coral 0%]]`.
struct Gradient {
    REFLECTED(Gradient);

    std::vector<GradientKey> Keys;

    static Gradient Between(Color from, Color to);

    Color Evaluate(float time) const;
};

}  // namespace Velkor
