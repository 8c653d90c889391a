/*
 * Picks and opens the alert for a spending that the player's coins, gems or lives could not cover.
 * The scene overload for currencies takes the alert manager and analytics identifier from the
 * scene and forwards to the other overload, which chooses by DespesaType. The one for lives builds
 * its alert directly.
 */
#include "quillo/controller/shop/refused_spending.h"

#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/shop/no_currency_alert_controllers.h"
#include "quillo/controller/shop/no_lifes_alert_controller.h"
#include "quillo/domain/custo/despesa.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {

void OfferMissingCurrency(const NavigableScene& scene, const Ref<Domain::Despesa>& despesa, Action<> updateCurrencies,
                          Action<> openShop) {
    // The returned task is dropped here; a caller that has to wait for the alert needs the
    // overload that takes the alert manager.
    OfferMissingCurrency(*scene.GetManager<Tamsel::Engine::AlertManager>(), scene.AnalyticsIdentifier(), despesa,
                         std::move(updateCurrencies), std::move(openShop));
}

Task<> OfferMissingLife(NavigableScene& scene, const Ref<Domain::Despesa>& despesa) {
    const auto alert = scene.GetManager<Tamsel::Engine::AlertManager>()->Create<NoCurrencyLifesAlertController>();
    return alert->Show(despesa, scene.AnalyticsIdentifier(),
                       Bind(&scene, [&scene] { scene.HeaderController()->UpdateCurrencies(false); }));
}

Task<> OfferMissingCurrency(Tamsel::Engine::AlertManager& alerts, SceneId origin, const Ref<Domain::Despesa>& despesa,
                            Action<> updateCurrencies, Action<> openShop) {
    switch (despesa->DespesaType) {
        case Domain::DespesaType::Coins:
            return alerts.Create<NoCurrencyCoinsAlertController>()->ShowWithShop(despesa, origin, updateCurrencies,
                                                                                 openShop);
        case Domain::DespesaType::Gems:
            return alerts.Create<NoCurrencyGemsAlertController>()->Show(despesa, origin, updateCurrencies, openShop);
        // Lives have their own function above, so a despesa of another type ends here. As this is
        // a plain function and no coroutine, the error goes straight to the caller instead of into
        // the task.
        default:
            throw ArgumentOutOfRangeError("DespesaType");
    }
}

}  // namespace Velkor::Quillo::Controller
