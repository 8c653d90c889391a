/*
 * Holds the subscriber list behind a stream, with events passed as untyped pointers. The list owns
 * its observers, while a Subscription refers to its own weakly. An observer that is disposed of
 * marks itself destroyed, drops its callbacks and leaves the list.
 */
#include "tamsel/event/event_stream.h"

namespace Velkor::Tamsel::Events {

/// One subscription. It counts as destroyed once it has ended.
struct EventObserver : virtual Object {
    Weak<EventObservers> Stream;
    Action<const void*> OnNext;
    Action<> OnCompleted;
    /// The subscriber's own callback, which knows whether its owner is still there.
    Detail::CallbackBase Handler;

    void Dispose() {
        if (IsDestroyed()) return;
        MarkDestroyed();
        OnNext = nullptr;
        OnCompleted = nullptr;
        if (Stream) Stream->Remove(*this);
    }
};

void Subscription::Dispose() const {
    if (const auto observer = observer_.Lock()) observer->Dispose();
}

Subscription EventObservers::Add(Action<const void*> onNext, Action<> onCompleted, Detail::CallbackBase handler) {
    // Observers whose owner is gone are swept out here, when someone new subscribes, and not
    // during delivery.
    std::erase_if(observers_, [](const Ref<EventObserver>& each) { return each->Handler.IsOwnerGone(); });
    const auto observer = New<EventObserver>();
    observer->Stream = this;
    observer->OnNext = std::move(onNext);
    observer->OnCompleted = std::move(onCompleted);
    observer->Handler = std::move(handler);
    observers_.push_back(observer);

    Subscription subscription;
    subscription.observer_ = observer;
    return subscription;
}

void EventObservers::Remove(const EventObserver& observer) {
    std::erase_if(observers_, [&](const Ref<EventObserver>& each) { return each.Get() == &observer; });
}

void EventObservers::OnNext(const void* event) {
    if (isDisposed_) return;
    // The copy lets handlers subscribe or dispose while it is walked; an observer added meanwhile
    // waits for the next event.
    for (const auto& observer : std::vector(observers_)) observer->OnNext(event);
}

void EventObservers::OnCompleted() {
    if (isDisposed_) return;
    for (const auto& observer : std::vector(observers_)) {
        observer->OnCompleted();
        observer->Dispose();
    }
}

void EventObservers::Dispose() {
    isDisposed_ = true;
    // Emptied first, so the Remove that each observer calls back cannot disturb this loop.
    for (const auto& observer : std::exchange(observers_, {})) observer->Dispose();
}

}  // namespace Velkor::Tamsel::Events
