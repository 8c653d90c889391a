/*
 * Draws numbers from one 64-bit state, which NextBits() advances by a fixed step and then
 * scrambles, so the same seed and the same sequence of calls repeat the results.
 */
#include "base/random.h"

#include <random>

namespace Velkor {

Random::Random() {
    std::random_device device;
    State_ = static_cast<std::uint64_t>(device()) << 32 | device();
}

Random& Random::Shared() {
    static Random random;
    return random;
}

// SplitMix64. The standard library's distributions differ between implementations, so they are not used either.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = State_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Next(int minimum, int limit) {
    if (limit <= minimum) return minimum;
    // Widened before subtracting, since the difference can overflow an int: from -2147483648 to
    // 2147483647 the width is 4294967295.
    const auto width = static_cast<std::uint64_t>(static_cast<std::int64_t>(limit) - minimum);
    return static_cast<int>(minimum + static_cast<std::int64_t>(NextBits() % width));
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::Range(float minimum, float maximum) {
    // Narrowing to float can round a draw just below 1 up to 1, which makes `maximum` reachable.
    return std::lerp(minimum, maximum, static_cast<float>(NextDouble()));
}

}  // namespace Velkor
