#pragma once

#include <utility>
#include <vector>

#include "base/random.h"

namespace Velkor::Quillo::Domain {

/// A copy of the list in a uniformly random order.
template <class T>
std::vector<T> Shuffled(std::vector<T> items) {
    Random::Shared().Shuffle(items);
    return items;
}

/// Removes the head of a queue of things to draw; throws ArgumentOutOfRangeError when there is none.
template <class T>
T TakeFirst(std::vector<T>& queue) {
    T head = std::move(Lists::At(queue, 0));
    queue.erase(queue.begin());
    return head;
}

}  // namespace Velkor::Quillo::Domain
