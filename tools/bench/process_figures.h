#pragma once

#include <chrono>
#include <cstdint>

namespace Velkor::Bench {

/// What this process holds in memory now.
std::int64_t ResidentKilobytes();
/// The processor time of all of this process's threads so far.
std::chrono::nanoseconds ProcessorTime();
/// How long ago the operating system started this process, to the nearest tick of its clock.
std::chrono::duration<double> SinceProcessStart();

}  // namespace Velkor::Bench
