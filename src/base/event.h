#pragma once

#include <cstddef>
#include <memory>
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
        std::vector<Listener>& listeners = Own();
        std::erase_if(listeners, [](const Listener& each) { return each.IsOwnerGone(); });
        if (listener) listeners.push_back(std::move(listener));
    }

    /// Removes the last equal listener, if there is one.
    void Remove(const Listener& listener) {
        if (!Contains(listener)) return;
        std::vector<Listener>& listeners = Own();
        for (std::size_t i = listeners.size(); i-- > 0;) {
            if (listeners[i] != listener) continue;
            listeners.erase(listeners.begin() + i);
            return;
        }
    }

    bool Contains(const Listener& listener) const {
        if (!Listeners_) return false;
        for (const Listener& each : *Listeners_) {
            if (each == listener) return true;
        }
        return false;
    }

    void Clear() { Listeners_.reset(); }
    bool IsEmpty() const { return !Listeners_ || Listeners_->empty(); }

    void Invoke(Args... args) const {
        if (!Listeners_) return;
        // Held so that a change meanwhile makes a list of its own, and this one outlives the event if need be.
        const std::shared_ptr<const std::vector<Listener>> listeners = Listeners_;
        for (const Listener& listener : *listeners) listener(args...);
    }

private:
    /// The list to change, which no dispatch under way holds.
    std::vector<Listener>& Own() {
        if (!Listeners_) {
            Listeners_ = std::make_shared<std::vector<Listener>>();
        } else if (Listeners_.use_count() > 1) {
            Listeners_ = std::make_shared<std::vector<Listener>>(*Listeners_);
        }
        return *Listeners_;
    }

    /// Shared with the dispatches under way and with copies of the event, and so changed only when no other holds it:
    /// a dispatch, in every frame for some, need not copy it.
    std::shared_ptr<std::vector<Listener>> Listeners_;
};

}  // namespace Velkor
