/*
 * Holds the scalar helpers for blending, damping, wrapping and comparing, and describes the vector
 * types for reflection.
 */
#include "engine/math/vector.h"

#include <algorithm>
#include <cmath>

namespace Velkor {

const TypeInfo& DescribeType(Tag<Vector2>) {
    static const TypeInfo type(TypeKind::Custom, "Vector2", Tag<Vector2>{});
    return type;
}

const TypeInfo& DescribeType(Tag<Vector3>) {
    static const TypeInfo type(TypeKind::Custom, "Vector3", Tag<Vector3>{});
    return type;
}

const TypeInfo& DescribeType(Tag<Vector4>) {
    static const TypeInfo type(TypeKind::Custom, "Vector4", Tag<Vector4>{});
    return type;
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    constexpr float ShortestSmoothSeconds = 0.0001f;
    // The lower bound keeps a smooth time of zero from dividing by zero.
    const float omega = 2 / std::max(smoothTime, ShortestSmoothSeconds);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float push = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    const float nextOffset = (offset + push) * decay;
    // A change of sign means that the step went past the target, so the value lands on it and the
    // velocity is dropped.
    if (offset * nextOffset >= 0) return target + nextOffset;
    velocity = 0;
    return target;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can reach `length` itself: a tiny negative value plus 360 is 360 as a float, and
    // becomes 0.
    return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the turn is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the numbers: 1000 and 1000.0005 are equal, 0 and 1e-7 are not.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

bool Approximately(Vector2 a, Vector2 b) {
    return Approximately(Vector3(a, 0), Vector3(b, 0));
}

bool Approximately(Vector3 a, Vector3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

}  // namespace Velkor
