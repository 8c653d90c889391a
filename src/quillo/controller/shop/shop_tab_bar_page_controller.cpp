/*
 * Runs the shop's page from its first showing to its purchases and rewards. WillShow hides the
 * content and starts LoadProducts, which calls ShowProducts once the list has arrived. All
 * purchases go through the single PurchaseHandler made in WillShow. The ad, the reward and the
 * account conflict open as overlays on the navigation scene, which the page reaches through
 * Navigation().
 */
#include "quillo/controller/shop/shop_tab_bar_page_controller.h"

#include "base/field_table.h"
#include "quillo/controller/ads/ads_scene_data.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/controller/shop/purchase_handler.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/shop/product.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

// SceneId::Shop is the page's analytics identifier. Origin is read from the scene's data once,
// when the context is made, and stays fixed after that.
ShopTabPageContext::ShopTabPageContext(const Handle<NavigationScene>& scene)
    : BaseQuilloTabPageContext(scene, SceneId::Shop), Origin(scene->SceneData()->Origin) {}

FIELD_TABLE(ShopTabBarPageController, (BaseQuilloTabPageController), AdvantagesContainerController_,
            GameModeShopContainerController_, CoinsPackageContainerController_, GemsPackageContainerController_,
            FreeRewardsContainerController_, ContainerLoadingController_, ShopContent_);

// The order matters: the loading controller is initialised before the purchase handler receives
// it, and the handler must exist before LoadProducts uses it.
void ShopTabBarPageController::WillShow() {
    const auto tracker = GetService<IQuilloAnalyticsService>();
    // Clearing comes before LoadProducts, which later gives this same handler a task of its own.
    Navigation().TaskHandler()->Clear();
    ContainerLoadingController_->Init(tracker, GetManager<Engine::IAudioManager>());
    PurchaseHandler_ =
        New<PurchaseHandler>(this, SceneId::Shop, Domain::PurchaseSource::Shop, ContainerLoadingController_);
    // The content stays hidden until ShowProducts, so no section is seen without its products.
    ShopContent_->SetActive(false);
    DefaultHeader().Show(1, /*dropDown=*/true);
    tracker->store_opened();
    // The returned task is not awaited, so WillShow can finish while the products are still
    // loading.
    LoadProducts();
}

Task<> ShopTabBarPageController::LoadProducts() {
    const auto products = co_await PurchaseHandler_->GetShopProducts();
    // Without a list the content stays hidden and the league result below is not asked for.
    if (!products) co_return;
    ShowProducts(*products);
    Navigation().TaskHandler()->Execute(Bind(&Navigation(), &NavigationScene::MostrarLigaResultadoSeHouver));
}

// Relies on PurchaseHandler_ having been set by WillShow. The sections get the page itself for
// looking up services, and callbacks for all that leads out of them.
void ShopTabBarPageController::ShowProducts(const Domain::ShopProductList& products) {
    using Page = ShopTabBarPageController;
    const auto buy = Bind(this, [this](const auto& product, Action<bool> callback) {
        PurchaseHandler_->RealizaCompra(product, callback);
    });
    const auto buyWithReset = Bind(this, [this](const auto& product, Action<bool> callback) {
        PurchaseHandler_->RealizaCompraComResetApp(product, callback);
    });
    // Packs are bought without a result callback, hence a different action type from the two
    // above.
    const auto buyPack = Bind(PurchaseHandler_, &PurchaseHandler::RealizaCompraSemCallback);
    const auto audio = GetManager<Engine::IAudioManager>();

    ShopContent_->SetActive(true);
    // `buy` is copied here, not moved, because the game mode section needs it next.
    AdvantagesContainerController_->Init(*this, products, Navigation().TabBarController(),
                                         Bind(this, &Page::AbreAdScene), Bind(this, &Page::CollectReward), buy,
                                         buyWithReset);
    GameModeShopContainerController_->Init(*this, products.GameModesProducts, buy);
    CoinsPackageContainerController_->Init(audio, products.CoinsProductList, buyPack);
    GemsPackageContainerController_->Init(audio, products.GemsProductList, buyPack);
    FreeRewardsContainerController_->Init(*this, Context()->Origin, Bind(this, &Page::ShowConflict));
    // Has to follow the Init of the advantages, which gives the rewarded card its services and
    // actions.
    AdvantagesContainerController_->ShowRewardedCard();
}

void ShopTabBarPageController::AbreAdScene(const Ref<IFullScreenAdService>& fullScreenAdService,
                                           const Ref<Domain::IFullScreenAdParams>& adParams, Action<bool> onFinish) {
    // onFinish is copied into the scene data so that it is still usable here. If the overlay could
    // not be pushed, nobody else would call it, so the caller is told false at once.
    if (!Navigation().PushOverlay(New<FullScreenAdSceneData>(fullScreenAdService, adParams, onFinish),
                                  /*withVisibleOverlay=*/false))
        onFinish(false);
}

// Asks the ad service for the reward and shows it in an overlay, which receives onComplete. On a
// failed response onComplete is not called here but travels on into the retry.
Task<> ShopTabBarPageController::CollectReward(Action<> onComplete) {
    ScopeGuard loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IQuilloAdService>()->CollectReward<IShopCoinsRewardedService>();
    // Released by hand, since the guard would otherwise keep the loading display up until the
    // coroutine ends, through the whole retry.
    loading.Release();
    // The page may have been destroyed while the request was running, so this check must come
    // before any further use of it.
    if (IsDestroyed()) co_return;
    if (!response.Ok) {
        // The retry runs this whole method again with its own copy of onComplete, including a new
        // loading display.
        co_return co_await Engine::OfferRetry(*this, response,
                                              Bind(this, [this, onComplete] { return CollectReward(onComplete); }));
    }
    Navigation().PushOverlay(
        New<PremioSceneData>(response.Data, PremioSceneType::NoChestAutoHide, onComplete, /*useOverlayDataResult=*/true,
                             /*goldenChest=*/false, DoubleRewardedType::NoDoubleReward, Domain::GameMode::Unknown),
        /*withVisibleOverlay=*/true);
}

void ShopTabBarPageController::ShowConflict(Ref<Domain::PlayerSocialConnect> conflictPlayer,
                                            Domain::LoginType loginType) {
    Navigation().PushOverlay(New<ConflictSceneData>(std::move(conflictPlayer), loginType), /*withVisibleOverlay=*/true);
}

// The base class does nothing on pause and resume, so the shop's header hears of them only through
// these two overrides.
void ShopTabBarPageController::DidPause() {
    HeaderController()->DidPause();
}

void ShopTabBarPageController::DidResume() {
    HeaderController()->DidResume();
}

}  // namespace Velkor::Quillo::Controller
