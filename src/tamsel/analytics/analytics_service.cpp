/*
 * Passes events to the sinks, holding them back until Enable() is called. The mutex guards the
 * enabled flag and the store of held events, while the sinks are called outside it, so a sink may
 * track an event of its own without a deadlock.
 */
#include "tamsel/analytics/analytics_service.h"

#include <utility>

namespace Velkor::Tamsel::Analytics {

AnalyticsService::AnalyticsService(const Service::ServiceUtils& serviceUtils,
                                   const std::vector<Ref<IAnalyticsSink>>& sinks)
    : BaseService(serviceUtils), sinks_(sinks.rbegin(), sinks.rend()) {}

void AnalyticsService::Enable() {
    const Events delayed = StartDelivering();
    for (auto event = delayed.rbegin(); event != delayed.rend(); ++event) Deliver(*event);
}

void AnalyticsService::TrackEvent(const Ref<AnalyticsEvent>& event) {
    {
        const std::lock_guard lock(mutex_);
        if (!enabled_) {
            // After an Enable() and a TakeDown() there is no store left, so the event is dropped.
            if (delayedEvents_) delayedEvents_->push_back(event);
            return;
        }
    }
    Deliver(event);
}

void AnalyticsService::TakeDown() {
    {
        const std::lock_guard lock(mutex_);
        enabled_ = false;
    }
    for (const Ref<IAnalyticsSink>& sink : sinks_) sink->TakeDown();
}

AnalyticsService::Events AnalyticsService::StartDelivering() {
    const std::lock_guard lock(mutex_);
    if (enabled_) throw InvalidOperationError("Tentando habilitar o AnalyticsService mais de uma vez");
    if (!delayedEvents_) throw InvalidOperationError("Tentando habilitar o AnalyticsService após um TakeDown");
    enabled_ = true;
    // The store is gone for good from here on, which is how an Enable() after a TakeDown() is
    // recognised above.
    return *std::exchange(delayedEvents_, std::nullopt);
}

void AnalyticsService::Deliver(const Ref<AnalyticsEvent>& event) const {
    for (const Ref<IAnalyticsSink>& sink : sinks_) sink->TrackEvent(event);
}

}  // namespace Velkor::Tamsel::Analytics
