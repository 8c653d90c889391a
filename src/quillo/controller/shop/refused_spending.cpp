#include "quillo/controller/shop/refused_spending.h"

#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/shop/no_currency_alert_controllers.h"
#include "quillo/domain/custo/despesa.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {

void OfferMissingCurrency(const NavigableScene& scene, const Ref<Domain::Despesa>& despesa, Action<> updateCurrencies,
                          Action<> openShop) {
    OfferMissingCurrency(*scene.GetManager<Tamsel::Engine::AlertManager>(), scene.AnalyticsIdentifier(), despesa,
                         std::move(updateCurrencies), std::move(openShop));
}

Task<> OfferMissingCurrency(Tamsel::Engine::AlertManager& alerts, SceneId origin, const Ref<Domain::Despesa>& despesa,
                            Action<> updateCurrencies, Action<> openShop) {
    switch (despesa->DespesaType) {
        case Domain::DespesaType::Coins:
            return alerts.Create<NoCurrencyCoinsAlertController>()->ShowWithShop(despesa, origin, updateCurrencies,
                                                                                 openShop);
        case Domain::DespesaType::Gems:
            return alerts.Create<NoCurrencyGemsAlertController>()->Show(despesa, origin, updateCurrencies, openShop);
        default:
            throw ArgumentOutOfRangeError("DespesaType");
    }
}

}  // namespace Velkor::Quillo::Controller
