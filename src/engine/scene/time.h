#pragma once

#include <cstdint>

namespace Velkor {

/// Game time, in seconds. It moves once a frame and stands still in the background; Clock has real time.
namespace Time {

inline constexpr float FixedDeltaTime = 0.02f;
/// A longer frame counts as this long.
inline constexpr float MaximumDeltaTime = 1.0f / 3;

/// The length of this frame, or of the fixed step while one runs.
float DeltaTime();
/// Since the stage began.
float Now();
std::int64_t FrameCount();

}  // namespace Time
}  // namespace Velkor
