/*
 * Changes what the game's services remember about the player, so that a script can reach states
 * that depend on history without playing through it. Both commands need the game running, as they
 * write to its live services.
 */
#include "driver/session.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Drive {
namespace {

using namespace Quillo::Service;
using Tamsel::Engine::BaseApplication;

void CountMatches(Session&, Arguments& arguments) {
    // Sets the number and adds nothing: `count matches 5` after `count matches 3` leaves 5.
    BaseApplication::Instance()->GetService<IQuilloAnalyticsService>()->EventsCount()->Partidas = arguments.Integer();
}

void ForgetSetupTutorials(Session&, Arguments&) {
    const auto seen = BaseApplication::Instance()->GetService<ITutorialService>()->TriggerTutorials();
    // Only these three flags are cleared.
    seen->FinishedShuffleOne = seen->FinishedShuffleAll = seen->FinishedRespin = false;
}

const bool Registered = RegisterCommands({
    {"count matches", "N", "have the game believe that the player has created that many, as some offers demand",
     CountMatches},
    {"forget setup tutorials", "", "make the tutorials of the categories and the wheel due again",
     ForgetSetupTutorials},
});

}  // namespace
}  // namespace Velkor::Drive
