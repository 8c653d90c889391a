#pragma once

#include "base/callback.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {
class Despesa;
}

namespace Velkor::Quillo::Controller {

class NavigableScene;

/// Opens the alert for the coins or the gems that an entry fee was short of, with its way to the shop.
void OfferMissingCurrency(const NavigableScene& scene, const Ref<Domain::Despesa>& despesa, Action<> updateCurrencies,
                          Action<> openShop);

}  // namespace Velkor::Quillo::Controller
