#pragma once

#include <concepts>
#include <type_traits>

#include "tamsel/event/event_stream.h"

namespace Velkor::Tamsel::Events {

/// Something that a domain object announces without knowing who listens.
class IDomainEvent : public virtual Object {};

/// One stream for each kind of domain event, for the life of the process. Delivery is synchronous.
class DomainEventsStream {
public:
    /// `GetStream<IOnMissionCompleted>().Subscribe(Bind(this, &Handler::OnMissionCompleted))`
    template <std::derived_from<IDomainEvent> T>
    static EventObservable<Ref<T>> GetStream() {
        return StreamOf<T>();
    }

    /// The stream must be named, `Raise<IOnMissionCompleted>(event)`, so that the event's own class never picks it.
    template <std::derived_from<IDomainEvent> T>
    static void Raise(const std::type_identity_t<Ref<T>>& domainEvent) {
        StreamOf<T>().OnNext(domainEvent);
    }

private:
    template <class T>
    static const EventStream<Ref<T>>& StreamOf() {
        static const EventStream<Ref<T>> stream;
        return stream;
    }
};

}  // namespace Velkor::Tamsel::Events
