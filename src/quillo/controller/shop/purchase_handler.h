#pragma once

#include <vector>

#include "base/task.h"
#include "engine/scene/component.h"
#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Domain {
class Despesa;
class Product;
class ShopProductList;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Controller {

class ContainerLoadingController;

/// Hands products to the shop, and turns the outcome into what the player sees next. Whatever sells something makes
/// one as it opens and keeps it; answers that come after the owner has gone are dropped.
class PurchaseHandler : public virtual Object {
public:
    using Product = Ref<Domain::Product>;

    /// The owner is a scene, a tab page or an alert. With a container the product list loads inside that, rather than
    /// behind the full-screen loading.
    PurchaseHandler(const Handle<Component>& owner, SceneId analyticsIdentifier, Domain::PurchaseSource purchaseSource,
                    Handle<ContainerLoadingController> containerLoadingController = nullptr);

    /// Waits through any number of retries. Null when the owner went before the answer came.
    Task<Ref<Domain::ShopProductList>> GetShopProducts();

    /// `callback` hears true when the prize overlay of the bought product closes, and false otherwise. A purchase that
    /// is retried reports twice. `responseOkCallback` runs for any answer that is no failure.
    Task<> RealizaCompra(Product product, Action<bool> callback, Action<> responseOkCallback = nullptr);
    /// The same, but the application is reset once a bought product has been reported.
    Task<> RealizaCompraComResetApp(Product product, Action<bool> callback, Action<> responseOkCallback = nullptr);
    Task<> RealizaCompraSemCallback(Product product) { return RealizaCompra(std::move(product), nullptr); }
    /// Sends the spendings first, since the purchase's answer overwrites the wallet. After `onSincronizadas` they must
    /// never be sent again.
    Task<> SincronizaDespesaERealizaCompra(std::vector<Ref<Domain::Despesa>> despesas, Product product,
                                           Action<bool> callback, Action<> onSincronizadas = nullptr);

private:
    Task<> LoadProducts(TaskCompletionSource<Ref<Domain::ShopProductList>> list);
    Task<> ShowError(const ServiceResponse<>& response, Engine::RetryAction onRetry) const;

    const Handle<Tamsel::Core::IServiceProvider> Services_;
    const Handle<Tamsel::Core::IManagerProvider> Managers_;
    const SceneId AnalyticsIdentifier_;
    const Domain::PurchaseSource PurchaseSource_;
    const Handle<ContainerLoadingController> ContainerLoadingController_;
};

}  // namespace Velkor::Quillo::Controller
