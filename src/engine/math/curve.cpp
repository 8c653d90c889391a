/*
 * Evaluates curves and gradients by finding the two keys around a time and blending between them:
 * a cubic for curves, a straight line for colours. Both searches need the keys sorted by time.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "base/field_table.h"

namespace Velkor {

FIELD_TABLE(Keyframe, (), Time, Value, InTangent, OutTangent);
FIELD_TABLE(AnimationCurve, (), Keys);
FIELD_TABLE(GradientKey, (), Time, Value);
FIELD_TABLE(Gradient, (), Keys);

// Level at both ends, which reduces the cubic to t * t * (3 - 2 * t): 0.25 gives about 0.156.
AnimationCurve AnimationCurve::EaseInOut() {
    return {{{0, 0, 0.f, 0.f}, {1, 1, 0.f, 0.f}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (Keys.empty()) return time;
    if (time <= Keys.front().Time) return Keys.front().Value;
    if (time >= Keys.back().Time) return Keys.back().Value;

    const size_t next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time) - Keys.begin();
    const Keyframe& from = Keys[next - 1];
    const Keyframe& to = Keys[next];
    // Above zero even where keys share a time, because `from.Time <= time < to.Time`. The slopes
    // are multiplied by it since the cubic runs over 0..1.
    const float span = to.Time - from.Time;
    const float leaving = from.OutTangent.value_or(from.InTangent.value_or(SmoothSlope(next - 1))) * span;
    const float arriving = to.InTangent.value_or(SmoothSlope(next)) * span;
    const float t = (time - from.Time) / span;
    const float rise = to.Value - from.Value;
    return from.Value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

float AnimationCurve::SmoothSlope(size_t index) const {
    const Keyframe& key = Keys[index];
    // At an end the key stands in for its missing neighbour, which leaves the slope of the one
    // segment there. An inner key takes the slope between its neighbours: (0, 0), (1, 1), (3, 4)
    // give 4 / 3 in the middle.
    const Keyframe& before = Keys[index == 0 ? 0 : index - 1];
    const Keyframe& after = Keys[std::min(index + 1, Keys.size() - 1)];
    const bool isInner = &before != &key && &after != &key;
    // A peak or a plateau stays flat, so that the curve does not swing past its keys.
    if (isInner && (key.Value - before.Value) * (after.Value - key.Value) <= 0) return 0;
    return after.Time == before.Time ? 0 : (after.Value - before.Value) / (after.Time - before.Time);
}

Gradient Gradient::Between(Color from, Color to) {
    return {{{0, from}, {1, to}}};
}

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) return Color::White;
    if (time <= Keys.front().Time) return Keys.front().Value;
    if (time >= Keys.back().Time) return Keys.back().Value;
    // Of two keys at the same time the later one wins, which makes a hard edge.
    const auto to = std::ranges::upper_bound(Keys, time, {}, &GradientKey::Time);
    const auto from = to - 1;
    return Lerp(from->Value, to->Value, InverseLerp(from->Time, to->Time, time));
}

}  // namespace Velkor
