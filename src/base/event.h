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
        std::erase_if(Listeners_, [](const Listener& each) { return each.IsOwnerGone(); });
        if (listener) Listeners_.push_back(std::move(listener));
    }

    /// Removes the last equal listener, if there is one.
    void Remove(const Listener& listener) {
        for (std::size_t i = Listeners_.size(); i-- > 0;) {
            if (Listeners_[i] != listener) continue;
            Listeners_.erase(Listeners_.begin() + i);
            return;
        }
    }

    bool Contains(const Listener& listener) const {
        for (const Listener& each : Listeners_) {
            if (each == listener) return true;
        }
        return false;
    }

    void Clear() { Listeners_.clear(); }
    bool IsEmpty() const { return Listeners_.empty(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = Listeners_;
        for (const Listener& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener> Listeners_;
};

}  // namespace Velkor
