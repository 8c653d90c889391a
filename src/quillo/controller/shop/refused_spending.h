#pragma once

#include "base/callback.h"
#include "base/ref.h"
#include "base/task.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"

namespace Velkor::Quillo::Domain {
class Despesa;
}

namespace Velkor::Tamsel::Engine {
class AlertManager;
}

namespace Velkor::Quillo::Controller {

class NavigableScene;

/// Opens the alert for the coins or the gems that an entry fee was short of, with its way to the shop.
void OfferMissingCurrency(const NavigableScene& scene, const Ref<Domain::Despesa>& despesa, Action<> updateCurrencies,
                          Action<> openShop);
/// Opens the alert for the life that a match fell short of; the screen's header then shows the lives that it gave.
Task<> OfferMissingLife(NavigableScene& scene, const Ref<Domain::Despesa>& despesa);
/// The coins' or gems' alert through an alert manager, counted in the analytics of `origin`; ends as the alert does.
Task<> OfferMissingCurrency(Tamsel::Engine::AlertManager& alerts, Domain::SceneAnalyticsIdentifier origin,
                            const Ref<Domain::Despesa>& despesa, Action<> updateCurrencies, Action<> openShop);

}  // namespace Velkor::Quillo::Controller
