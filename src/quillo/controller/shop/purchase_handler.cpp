/*
 * Takes a purchase from the request to the shop service through to what the player sees next: a
 * prize overlay, a pending alert, or an error alert that may offer a retry. RealizaCompra is the
 * core; the reset variant wraps its callback, and the spending variant syncs first and then calls
 * it. The product list takes a separate path, where retries share one completion source so that
 * the caller waits on a single task. Services_ is tested after a service call because the owner
 * may have gone during the wait, and the loading display is released before an alert or overlay
 * opens.
 */
#include "quillo/controller/shop/purchase_handler.h"

#include "quillo/controller/alert/pending_purchase_alert_controller.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/shop/product.h"
#include "quillo/domain/shop/purchase.h"
#include "quillo/service/application/i_application_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/shop/i_quillo_shop_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Controller {

using Domain::PurchaseStatus;
using Service::IQuilloShopService;
using Tamsel::Engine::AlertManager;
using Tamsel::Engine::LoadingManager;
using Tamsel::Engine::SceneManager;

// The owner must provide both services and managers, as the one handle is cast to each interface.
PurchaseHandler::PurchaseHandler(const Handle<Component>& owner, SceneId analyticsIdentifier,
                                 Domain::PurchaseSource purchaseSource,
                                 Handle<ContainerLoadingController> containerLoadingController)
    : Services_(owner.As<Tamsel::Core::IServiceProvider>()),
      Managers_(owner.As<Tamsel::Core::IManagerProvider>()),
      AnalyticsIdentifier_(analyticsIdentifier),
      PurchaseSource_(purchaseSource),
      ContainerLoadingController_(std::move(containerLoadingController)) {}

// Hands out the task of the completion source rather than that of LoadProducts, so the result can
// still arrive from a later retry.
Task<Ref<Domain::ShopProductList>> PurchaseHandler::GetShopProducts() {
    const TaskCompletionSource<Ref<Domain::ShopProductList>> list;
    LoadProducts(list);
    return list.GetTask();
}

Task<> PurchaseHandler::LoadProducts(TaskCompletionSource<Ref<Domain::ShopProductList>> list) {
    const auto loadingManager = Managers_->GetManager<LoadingManager>();
    ScopeGuard loading = ContainerLoadingController_ ? loadingManager->ShowScoped(ContainerLoadingController_)
                                                     : loadingManager->ShowScoped();
    const auto response = co_await Services_->GetService<IQuilloShopService>()->GetProducts();
    loading.Release();
    // A gone owner also completes the list, with null, so that the waiter is not left suspended. A
    // failed answer with a live owner leaves it open for the retry.
    if (!Services_ || response.Ok) {
        list.TrySetResult(Services_ ? response.Data : nullptr);
        co_return;
    }
    // The retry carries the same `list`: if the first load fails and the second succeeds, the
    // caller of GetShopProducts sees just the second answer.
    const auto retry = Bind(this, [this, list] { return LoadProducts(list); });
    if (ContainerLoadingController_) {
        ContainerLoadingController_->ShowRetry(response, retry);
    } else {
        ShowError(response, retry);
    }
}

Task<> PurchaseHandler::RealizaCompra(Product product, Action<bool> callback, Action<> responseOkCallback) {
    // The prize belongs in front of the screen that sold the product, and nothing would ask for it again.
    const Handle<Tamsel::Engine::BaseScene> seller = Managers_->GetManager<SceneManager>()->FrontScene();
    ScopeGuard loading = Managers_->GetManager<LoadingManager>()->ShowScoped();
    const auto response =
        co_await Services_->GetService<IQuilloShopService>()->Purchase(product, AnalyticsIdentifier_, PurchaseSource_);
    loading.Release();
    if (!Services_) co_return;

    const PurchaseStatus status = response.Data->Status;
    if (!response.Ok) {
        Engine::RetryAction retry;
        // NativeStoreFailed leaves `retry` empty, which ShowError turns into a skippable alert.
        // Other failures can repeat the whole purchase with the same callbacks.
        if (status != PurchaseStatus::NativeStoreFailed) {
            retry = Bind(this, [=, this] { return RealizaCompra(product, callback, responseOkCallback); });
        }
        co_await ShowError(response, retry);
        co_return callback(false);
    }

    // Runs before the status is told apart, so a pending purchase triggers it as well as a
    // completed one.
    responseOkCallback();
    if (status == PurchaseStatus::Ok) {
        const auto prize = New<PremioSceneData>(product, Action<>([callback] { callback(true); }), /*aboveAll=*/true);
        co_await Managers_->GetManager<SceneManager>()->LoadOverlay(seller, prize, /*withVisibleOverlay=*/true);
    } else if (status == PurchaseStatus::Pending) {
        // Pending counts as not bought for the caller, so a reset or an acquired mark that waits
        // for true does not happen here.
        Managers_->GetManager<AlertManager>()->Create<PendingPurchaseAlertController>()->Show(
            product, [callback] { callback(false); });
    } else {
        callback(false);
    }
}

Task<> PurchaseHandler::RealizaCompraComResetApp(Product product, Action<bool> callback, Action<> responseOkCallback) {
    // Looked up before the purchase starts, so that the wrapper needs nothing from this handler
    // when the outcome arrives.
    const Weak<Service::IApplicationService> application = Services_->GetService<Service::IApplicationService>();
    const auto reportAndReset = [callback, application](bool bought) {
        // The report comes before the reset, so the caller can still act on the outcome in the
        // running application.
        callback(bought);
        if (bought && application) application->ResetApp();
    };
    return RealizaCompra(std::move(product), reportAndReset, std::move(responseOkCallback));
}

Task<> PurchaseHandler::SincronizaDespesaERealizaCompra(std::vector<Ref<Domain::Despesa>> despesas, Product product,
                                                        Action<bool> callback, Action<> onSincronizadas) {
    ScopeGuard loading = Managers_->GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await Services_->GetService<Service::IPlayerService>()->SincronizarDespesas(despesas);
    loading.Release();
    // Comes before the owner test because the spendings were accepted even if the owner has gone;
    // the other order would leave them unmarked and open to being sent twice.
    if (response.Ok) onSincronizadas();
    if (!Services_) co_return;
    if (response.Ok) co_return co_await RealizaCompra(product, callback);
    // The sync failed, so `onSincronizadas` has not run and the retry may send the same list again
    // before it tries the purchase.
    co_await ShowError(response, Bind(this, [=, this] {
                           return SincronizaDespesaERealizaCompra(despesas, product, callback, onSincronizadas);
                       }));
}

// The alert can either be retried or closed, never both.
Task<> PurchaseHandler::ShowError(const ServiceResponse<>& response, Engine::RetryAction onRetry) const {
    const auto alert = Managers_->GetManager<AlertManager>()->CreateAboveAll<Engine::ConnectionErrorAlertController>();
    // Must be worked out before `onRetry` is moved into the call below, since a moved-from action
    // no longer tells whether there was a retry.
    const bool skippable = !onRetry;
    return alert->Show(response, skippable, std::move(onRetry));
}

}  // namespace Velkor::Quillo::Controller
