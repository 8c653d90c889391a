/*
 * Turns a time between 0 and 1 into eased progress. EvaluateEase first settles the ends, the
 * flashes and the eases without a shape, then splits the rest by enum position into a shape and a
 * form. EaseIn knows the in form alone; the out and in-out forms are mirrored from it.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/vector.h"

namespace Velkor {
namespace {

/// The shapes that come in three forms each (in, out, in-out), in the order of `EaseType`.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
constexpr int FormsPerShape = 3;

// Four pieces of one parabola that meet at height 1: at t = 1 / 2.75 the first arc gives 1, and
// the second gives 0.25 + 0.75.
float BounceOut(float t) {
    constexpr float Stiffness = 7.5625f;
    constexpr float Span = 2.75f;
    const auto arc = [t](float centre, float low) { return Stiffness * std::pow(t - centre / Span, 2.f) + low; };
    if (t < 1 / Span) return arc(0, 0);
    if (t < 2 / Span) return arc(1.5f, 0.75f);
    if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Shape shape, float t, float overshoot, float period) {
    if (t <= 0) return 0;
    switch (shape) {
        case Shape::Sine:
            return 1 - std::cos(t * Pi / 2);
        case Shape::Quad:
            return t * t;
        case Shape::Cubic:
            return t * t * t;
        case Shape::Quart:
            return t * t * t * t;
        case Shape::Quint:
            return t * t * t * t * t;
        case Shape::Expo:
            return std::exp2(10 * (t - 1));
        case Shape::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Shape::Elastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / period);
        case Shape::Back:
            // Negative while t is below overshoot / (overshoot + 1), about 0.63 for the default,
            // which is the swing backwards.
            return t * t * ((overshoot + 1) * t - overshoot);
        case Shape::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

/// There, back and there again.
float Flash(float t, EaseType eachWay) {
    // At t = 0.5, ways is 1.5 and the eased time is 0.5 on the way back; it reaches 0 at t = 2/3.
    const float ways = t * 3;
    return EvaluateEase(eachWay, ways < 1 ? ways : std::abs(ways - 2));
}

}  // namespace

float EvaluateEase(EaseType ease, float t, float overshoot) {
    // Holding outside times to the ends also keeps the root in the circ shape from going negative.
    if (t <= 0 || t >= 1) return Clamp01(t);
    if (ease == EaseType::Flash) return Flash(t, EaseType::Linear);
    if (ease == EaseType::InFlash) return Flash(t, EaseType::InQuad);
    if (ease == EaseType::OutFlash) return Flash(t, EaseType::OutQuad);
    if (ease == EaseType::InOutFlash) return Flash(t, EaseType::InOutQuad);
    if (ease < EaseType::InSine || ease > EaseType::InOutBounce) return t;

    constexpr float ElasticPeriod = 0.3f;
    // Relies on the order of both enums: OutCubic has index 7, so shape 7 / 3 = 2 is Cubic and
    // form 7 % 3 = 1 is out.
    const int index = static_cast<int>(ease) - static_cast<int>(EaseType::InSine);
    const auto shape = static_cast<Shape>(index / FormsPerShape);
    if (index % FormsPerShape == 0) return EaseIn(shape, t, overshoot, ElasticPeriod);
    if (index % FormsPerShape == 1) return 1 - EaseIn(shape, 1 - t, overshoot, ElasticPeriod);

    // Each half is squeezed to half the height; the wider swing makes up for that.
    const auto half = [&](float time) { return EaseIn(shape, 2 * time, overshoot * 1.525f, ElasticPeriod * 1.5f) / 2; };
    // With InOutQuad, 0.25 gives 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? half(t) : 1 - half(1 - t);
}

}  // namespace Velkor
