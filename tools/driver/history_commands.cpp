#include "driver/session.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Drive {
namespace {

void CountMatches(Session&, Arguments& arguments) {
    const auto tracker =
        Tamsel::Engine::BaseApplication::Instance()->GetService<Quillo::Service::IQuilloAnalyticsService>();
    tracker->EventsCount()->Partidas = static_cast<int>(arguments.Number());
}

const bool Registered = RegisterCommands({
    {"count matches", "N", "have the game believe that the player has created that many, as some offers demand",
     CountMatches},
});

}  // namespace
}  // namespace Velkor::Drive
