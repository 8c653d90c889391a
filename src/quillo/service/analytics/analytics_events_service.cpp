/*
 * Turns a catalogue row and the facts known at the moment into one analytics event and sends it to
 * the dispatcher, keeping failures away from the caller.
 */
#include "quillo/service/analytics/analytics_events_service.h"

#include "base/logging.h"
#include "quillo/service/analytics/event_definition.h"

namespace Velkor::Quillo::Service {

using namespace Tamsel::Analytics;

namespace {

Ref<AnalyticsEvent> Build(const EventDefinition& definition, const Facts& facts, std::string_view nameSuffix) {
    AnalyticsParameters parameters;
    for (const AnalyticsKey* key : definition.Parameters.Keys()) {
        parameters.Add(std::string(key->Name), facts.ValueOf(*key));
    }
    // Backend turns attribution off and BI on, Attribution does the reverse, and
    // AttributionAndBackend leaves both on.
    return New<AnalyticsEvent>(std::string(definition.Name).append(nameSuffix), std::move(parameters))
        ->ToAttribution(definition.Route != Routing::Backend)
        ->ToBi(definition.Route != Routing::Attribution)
        ->ToSessionRecorder(false);
}

}  // namespace

void AnalyticsEventsService::LoadAnalytics() {
    analyticsService_ = GetService<IAnalyticsService>();
}

void AnalyticsEventsService::Track(const EventDefinition& definition, const Facts& facts, std::string_view nameSuffix) {
    try {
        // Build runs inside the try because ValueOf throws for a listed key without a fact; the
        // whole event is then dropped and logged.
        analyticsService_->TrackEvent(Build(definition, facts, nameSuffix));
    } catch (const std::exception& error) {
        Logger::Instance()->E(TypeName(), definition.Builder, Describe(error), {});
    }
}

}  // namespace Velkor::Quillo::Service
