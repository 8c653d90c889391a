#include "quillo/controller/shop/refused_spending.h"

#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/shop/no_currency_alert_controllers.h"
#include "quillo/domain/custo/despesa.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {

void OfferMissingCurrency(const NavigableScene& scene, const Ref<Domain::Despesa>& despesa, Action<> updateCurrencies,
                          Action<> openShop) {
    const auto alerts = scene.GetManager<Tamsel::Engine::AlertManager>();
    const SceneId origin = scene.AnalyticsIdentifier();
    if (despesa->DespesaType == Domain::DespesaType::Coins) {
        alerts->Create<NoCurrencyCoinsAlertController>()->ShowWithShop(despesa, origin, updateCurrencies, openShop);
    } else if (despesa->DespesaType == Domain::DespesaType::Gems) {
        alerts->Create<NoCurrencyGemsAlertController>()->Show(despesa, origin, updateCurrencies, openShop);
    } else {
        throw ArgumentOutOfRangeError("DespesaType");
    }
}

}  // namespace Velkor::Quillo::Controller
