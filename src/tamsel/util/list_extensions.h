#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/format.h"
#include "base/random.h"
#include "base/strings.h"

/// The random operations draw from the shared generator, so they belong to the main thread.
namespace Velkor::Tamsel::Util::ListExtensions {

/// The elements joined with commas, or "empty".
template <class T>
std::string Print(const std::vector<T>& list) {
    if (list.empty()) return "empty";
    return Strings::Join(Lists::Select(list, [](const T& item) { return Strings::From(item); }), ", ");
}

template <class T>
T RandomElement(const std::vector<T>& list) {
    return Random::Shared().Pick(list);
}

template <class T>
void ShuffleInPlace(std::vector<T>& list) {
    Random::Shared().Shuffle(list);
}

template <class T>
std::vector<T> Shuffle(std::vector<T> list) {
    ShuffleInPlace(list);
    return list;
}

/// Each element with its position.
template <class T>
std::vector<std::pair<T, int>> WithIndex(const std::vector<T>& list) {
    std::vector<std::pair<T, int>> pairs;
    for (const T& item : list) pairs.emplace_back(item, Lists::Count(pairs));
    return pairs;
}

}  // namespace Velkor::Tamsel::Util::ListExtensions
