#pragma once

#include "quillo/service/events_hall/i_events_hall_service.h"
#include "quillo/service/game_service.h"

namespace Velkor::Quillo::Service {

/// Builds the events hall anew for each caller, and keeps in the store which events the player has seen.
class EventsHallService : public GameService, public virtual IEventsHallService {
public:
    explicit EventsHallService(const ServiceUtils& serviceUtils);

    Ref<Domain::NotificationTracker> NotificationTracker() const override { return NotificationTracker_; }
    Task<ServiceResponse<Ref<Domain::EventsHall>>> Get() override;
    void SaveEventsHallNotificationTracker() override;
    int GetTotalEventsHallNotificationCount() const override;

private:
    Ref<Domain::NotificationTracker> NotificationTracker_;
};

}  // namespace Velkor::Quillo::Service
