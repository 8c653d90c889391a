#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "base/callback.h"

// The plural keeps the name Event free for the listener list of the base library.
namespace Velkor::Tamsel::Events {

class EventObservers;
struct EventObserver;

/// A place in a stream. It lasts until it is disposed or its handler's owner is gone; dropping it does not end it.
class Subscription {
public:
    Subscription() = default;

    void Dispose() const;
    bool IsDisposed() const { return !observer_; }

private:
    friend class EventObservers;
    Weak<EventObserver> observer_;
};

/// The subscriptions of one stream, whatever its events are.
class EventObservers : public virtual Object {
public:
    Subscription Add(Action<const void*> onNext, Action<> onCompleted, Detail::CallbackBase handler);
    void Remove(const EventObserver& observer);
    void OnNext(const void* event);
    void OnCompleted();
    void Dispose();

private:
    std::vector<Ref<EventObserver>> observers_;
    bool isDisposed_ = false;
};

/// Events that can be subscribed to. Main thread only.
template <class T>
class EventObservable {
public:
    using Subscriber = Callback<Subscription(Action<T>, Action<>)>;

    explicit EventObservable(Subscriber subscribe) : subscribe_(std::move(subscribe)) {}

    Subscription Subscribe(Action<T> action, Action<> onCompleted = nullptr) const {
        return subscribe_(std::move(action), std::move(onCompleted));
    }

    /// The same events, each passed through a function.
    template <class F, class R = std::invoke_result_t<F&, T>>
    EventObservable<R> Select(F selectFunc) const {
        return EventObservable<R>([parent = *this, selectFunc](Action<R> action, Action<> onCompleted) {
            return parent.Subscribe([action, selectFunc](T event) { action(selectFunc(event)); }, onCompleted);
        });
    }

    /// Gives each subscriber one event and then ends its subscription.
    EventObservable First() const {
        return EventObservable([parent = *this](Action<T> action, Action<> onCompleted) {
            const auto subscription = New<Subscription>();
            const auto deliverOnce = [action, subscription](T event) {
                subscription->Dispose();
                action(event);
            };
            return *subscription = parent.Subscribe(deliverOnce, onCompleted);
        });
    }

private:
    Subscriber subscribe_;
};

/// Publishes events to those who are subscribed at that moment, in the order of their subscription.
/// An error of a handler ends the delivery and reaches the publisher. Copies are the same stream.
template <class T>
class EventStream : public EventObservable<T> {
public:
    EventStream() : EventStream(New<EventObservers>()) {}

    void OnNext(const T& event) const { observers_->OnNext(&event); }
    /// Runs the end handlers and ends the subscriptions.
    void OnCompleted() const { observers_->OnCompleted(); }
    /// Ends the subscriptions silently, and the stream for good.
    void Dispose() const { observers_->Dispose(); }

private:
    explicit EventStream(const Ref<EventObservers>& observers)
        : EventObservable<T>([observers](Action<T> action, Action<> onCompleted) {
              const auto onNext = [action](const void* event) { action(*static_cast<const T*>(event)); };
              return observers->Add(onNext, onCompleted, action);
          }),
          observers_(observers) {}

    Ref<EventObservers> observers_;
};

template <class T>
using IEventObservable = EventObservable<T>;
template <class T>
using IEventStream = EventStream<T>;

}  // namespace Velkor::Tamsel::Events
