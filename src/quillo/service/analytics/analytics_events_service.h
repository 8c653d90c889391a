/*
 * Declares the service that builds events from catalogue rows; LoadAnalytics must run before
 * Track, which sends through the dispatcher it looked up.
 */
#pragma once

#include "quillo/service/analytics/i_analytics_events_service.h"
#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Quillo::Service {

/// The one builder behind every row of the catalogue.
class AnalyticsEventsService : public Tamsel::Service::BaseService, public IAnalyticsEventsService {
public:
    using BaseService::BaseService;

    void LoadAnalytics() override;
    void Track(const EventDefinition& definition, const Facts& facts, std::string_view nameSuffix) override;

private:
    // Unset until LoadAnalytics runs; calling that again looks the dispatcher up anew.
    Ref<Tamsel::Analytics::IAnalyticsService> analyticsService_;
};

}  // namespace Velkor::Quillo::Service
