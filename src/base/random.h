#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/lists.h"

namespace Velkor {

/// A generator that gives the same numbers for the same seed everywhere. Not for secrets, and not thread-safe.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed) : State_(seed) {}

    /// The main thread's generator. Tests and the driver assign a seeded one to it.
    static Random& Shared();

    /// From 0 up to, but without, `limit`.
    int Next(int limit) { return Next(0, limit); }
    /// From `minimum` up to, but without, `limit`; an empty range gives `minimum`.
    int Next(int minimum, int limit);
    /// From 0 up to, but without, 1.
    double NextDouble();
    /// Both ends included.
    float Range(float minimum, float maximum);
    bool Chance(double probability) { return NextDouble() < probability; }
    std::uint64_t NextBits();

    template <class List>
    void Shuffle(List& list) {
        for (int i = Lists::Count(list) - 1; i > 0; --i) std::swap(list[i], list[Next(i + 1)]);
    }

    /// Throws ArgumentOutOfRangeError for an empty list.
    template <class List>
    typename List::value_type Pick(const List& list) {
        return Lists::At(list, Next(Lists::Count(list)));
    }

private:
    std::uint64_t State_;
};

}  // namespace Velkor
