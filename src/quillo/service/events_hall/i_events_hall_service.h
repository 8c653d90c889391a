#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class EventsHall;
class NotificationTracker;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Gathers the daily goal, the ladders and the marathon for the events tab, and counts its badge.
class IEventsHallService : public virtual IService {
public:
    virtual Ref<Domain::NotificationTracker> NotificationTracker() const = 0;
    /// Refreshes the three together; the first of them that fails gives the response.
    virtual Task<ServiceResponse<Ref<Domain::EventsHall>>> Get() = 0;
    virtual void SaveEventsHallNotificationTracker() = 0;
    virtual int GetTotalEventsHallNotificationCount() const = 0;
};

}  // namespace Velkor::Quillo::Service
