#pragma once

#include <vector>

#include "base/event.h"
#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/service/service_types.h"
#include "tamsel/plugins/iap/i_base_shop_service.h"

namespace Velkor::Quillo::Domain {
class Despesa;
class Product;
class Purchase;
class ShopProductList;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// The game's shop: its catalogue, and purchases through the platform's store.
class IQuilloShopService : public virtual Tamsel::Plugins::IBaseShopService {
public:
    virtual bool ProductsReady() const = 0;

    /// Loads the catalogue first when that has not succeeded yet.
    virtual Task<ServiceResponse<Ref<Domain::ShopProductList>>> GetProducts() = 0;
    /// For a refused spending: the pack that covers it and the next larger one, or infinite lives. Empty when the
    /// catalogue has no pack of that currency.
    virtual Task<ServiceResponse<std::vector<Ref<Domain::Product>>>> GetProductsForDespesa(
        Ref<Domain::Despesa> despesa) = 0;
    /// The purchase's `Status` tells the outcome, also in a response that is not ok.
    virtual Task<ServiceResponse<Ref<Domain::Purchase>>> Purchase(Ref<Domain::Product> product,
                                                                  Domain::SceneAnalyticsIdentifier purchaseOrigin,
                                                                  Domain::PurchaseSource purchaseSource) = 0;

    /// A purchase was applied to the player. The flag is set for a silent one, which the store reported on its own.
    Event<const Ref<Domain::Purchase>&, bool> OnPurchaseCompleted;
};

}  // namespace Velkor::Quillo::Service
