#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "base/callback.h"

namespace Velkor {

/// An ordered list of listeners. A dispatch calls those that were listed when it began, so listeners may be added and
/// removed meanwhile; the first one that throws ends it.
template <class... Args>
class Event {
public:
    using Listener = Action<Args...>;

    /// A listener that is added twice is called twice.
    void Add(Listener listener) {
        std::erase_if(listeners_, [](const Listener& each) { return each.IsOwnerGone(); });
        if (listener) listeners_.push_back(std::move(listener));
    }

    /// Removes the last equal listener, if there is one.
    void Remove(const Listener& listener) {
        for (std::size_t i = listeners_.size(); i-- > 0;) {
            if (listeners_[i] != listener) continue;
            listeners_.erase(listeners_.begin() + i);
            return;
        }
    }

    bool Contains(const Listener& listener) const {
        for (const Listener& each : listeners_) {
            if (each == listener) return true;
        }
        return false;
    }

    void Clear() { listeners_.clear(); }
    bool IsEmpty() const { return listeners_.empty(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace Velkor
