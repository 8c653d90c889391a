#pragma once

#include <glm/glm.hpp>

#include "base/type_info.h"

namespace Velkor {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

// In assets a vector is a list of numbers, or one number for every axis.
const TypeInfo& DescribeType(Tag<Vector2>);
const TypeInfo& DescribeType(Tag<Vector3>);
const TypeInfo& DescribeType(Tag<Vector4>);

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Blends numbers, vectors or colours; `t` may lie outside 0..1.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Blends numbers, vectors or colours, with `t` held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, held to 0..1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);

/// Follows `target` like a critically damped spring that takes about `smoothTime` seconds; `velocity` is its state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Wraps into [0, length), negative values too.
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180] degrees.
float DeltaAngle(float from, float to);

/// Equality up to rounding error; vectors are equal when their squared distance is below 1e-10.
bool Approximately(float a, float b);
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);

}  // namespace Velkor
