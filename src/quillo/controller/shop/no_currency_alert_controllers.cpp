/*
 * Opens an alert when a spending is refused, loads the products that would cover it and carries
 * out the purchase or the rewarded ad. The base class runs Init(), then LoadProducts(), and hands
 * the answer to the derived OnProductsReceived(), which fills the cards. The coins alert also
 * offers an ad, and its reward passes through CollectReward(). Spendings the opener has not yet
 * synchronised, held in DespesasParaSincronizar_, go to the server before a purchase or a reward;
 * once taken they are dropped and the opener is told.
 */
#include "quillo/controller/shop/no_currency_alert_controllers.h"

#include <utility>

#include "base/field_table.h"
#include "engine/render/canvas_group.h"
#include "quillo/controller/ads/ads_scene_data.h"
#include "quillo/controller/shop/purchase_handler.h"
#include "quillo/controller/shop/shop_card_controllers.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/premio/premio.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/shop/i_quillo_shop_service.h"
#include "quillo/view/widgets/alert_views.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

namespace {

constexpr float UnavailableOfferAlpha = 0.4f;

}  // namespace

FIELD_TABLE(BaseNoCurrencyAlertController, (BaseShopAlertController));

Task<> BaseNoCurrencyAlertController::Init(Despesa despesaNaoRealizada, SceneId origin, Action<> onClose) {
    PurchaseHandler_ = New<PurchaseHandler>(this, origin, Domain::PurchaseSource::NoCurrencyAlert);
    Open(origin, std::move(onClose));
    return LoadProducts(std::move(despesaNaoRealizada));
}

Task<> BaseNoCurrencyAlertController::LoadProducts(Despesa despesa) {
    const Ref<IQuilloShopService> shop = GetService<IQuilloShopService>();
    // Products that are already there get an empty guard, hence no loading indicator.
    ScopeGuard loading =
        shop->ProductsReady() ? ScopeGuard() : LoadingManager_->ShowScoped(ContainerLoadingController_);
    const auto response = co_await shop->GetProductsForDespesa(despesa);
    loading.Release();
    // The player may have closed the alert during the wait; showing products or a retry would then
    // act on a destroyed or hidden alert.
    if (IsDestroyed() || Hidden()) co_return;
    if (!response.Ok) {
        // The retry runs LoadProducts() again with the same spending, captured by value because
        // this coroutine will have ended.
        co_return ContainerLoadingController_->ShowRetry(response,
                                                         Bind(this, [this, despesa] { LoadProducts(despesa); }));
    }
    ProductsArea_->SetActive(true);
    OnProductsReceived(response.Data);
}

Task<> BaseNoCurrencyAlertController::Comprar(Product product, Action<> callback) {
    const Action<bool> onEnded = Bind(this, [this, callback] {
        if (!Hidden()) callback();
    });
    // The optional decides, not the size of the list: an empty list that was set still takes the
    // synchronising path.
    if (!DespesasParaSincronizar_) return PurchaseHandler_->RealizaCompra(product, onEnded);
    return PurchaseHandler_->SincronizaDespesaERealizaCompra(
        *DespesasParaSincronizar_, product, onEnded,
        Bind(this, &BaseNoCurrencyAlertController::OnDespesasSincronizadas));
}

void BaseNoCurrencyAlertController::OnDespesasSincronizadas() {
    // Cleared first, so that a later purchase or reward no longer sends these spendings; the
    // callback is taken out before it runs, so it is not kept either.
    DespesasParaSincronizar_.reset();
    std::exchange(OnSincronizadas_, nullptr)();
}

void BaseNoCurrencyAlertController::ShowPacks(const std::vector<Product>& produtos, ConsumableShopCardController& left,
                                              ConsumableShopCardController& right, const Action<>& onPurchaseEnded) {
    const auto buy = Bind(this, [this, onPurchaseEnded](const Product& product) { Comprar(product, onPurchaseEnded); });
    // Shows at most two packs. One product fills the left card and hides the right one; with
    // three, the third is ignored; with none, both cards disappear.
    left.SetActive(!produtos.empty());
    right.SetActive(produtos.size() > 1);
    if (!produtos.empty()) left.Init(0, AudioManager_, produtos[0], buy);
    if (produtos.size() > 1) right.Init(1, AudioManager_, produtos[1], buy);
}

void BaseNoCurrencyAlertController::BindShopButton(Action<> openShop) {
    const auto leave = [this, openShop] {
        openShop();
        Close();
    };
    // Callers bind the button before Init(), so the audio manager is fetched here and not read
    // from AudioManager_.
    Button_->Init(Bind(this, leave), GetManager<Engine::IAudioManager>());
}

bool BaseNoCurrencyAlertController::CanOpenAd() const {
    return !GetManager<Tamsel::Engine::SceneManager>()->IsTransitioning();
}

void BaseNoCurrencyAlertController::OpenAd(const Ref<IFullScreenAdService>& placement,
                                           const Ref<Domain::IFullScreenAdParams>& params,
                                           Action<bool> onFinished) const {
    const auto scenes = GetManager<Tamsel::Engine::SceneManager>();
    // Checked again although the click handlers ask first: they need the answer earlier because
    // they change their own state before calling this.
    if (!CanOpenAd()) return;
    scenes->LoadOverlay(New<FullScreenAdSceneData>(placement, params, std::move(onFinished)),
                        /*withVisibleOverlay=*/false);
}

// Coins

FIELD_TABLE(NoCurrencyCoinsAlertController, (BaseNoCurrencyAlertController), LeftShopCardController_,
            RightShopCardController_, NoCoinsAlertView_, NoCoinslertCanvasGroup_, CoinsAmount_);

Task<> NoCurrencyCoinsAlertController::ShowWithRewarded(Despesa despesaNaoRealizada, SceneId origin,
                                                        Action<> onCloseCallback) {
    Button_->SetTextKey(TextKey::alert_no_currency_coins_button);
    Tracker()->modal_low_coins();
    return Init(std::move(despesaNaoRealizada), origin, std::move(onCloseCallback));
}

Task<> NoCurrencyCoinsAlertController::ShowWithRewardedAndSincronizarDespesas(std::vector<Despesa> despesas,
                                                                              Despesa despesaNaoRealizada,
                                                                              SceneId origin, Action<> onCloseCallback,
                                                                              Action<> onSincronizadas) {
    // Stored before the alert opens, so that no purchase or reward can start without them.
    DespesasParaSincronizar_ = std::move(despesas);
    OnSincronizadas_ = std::move(onSincronizadas);
    return ShowWithRewarded(std::move(despesaNaoRealizada), origin, std::move(onCloseCallback));
}

Task<> NoCurrencyCoinsAlertController::ShowWithShop(Despesa despesaNaoRealizada, SceneId origin,
                                                    Action<> onCloseCallback, Action<> openShop) {
    // Bound first; when the products arrive, SetupRewarded() replaces this handler with the one
    // for the ad.
    BindShopButton(std::move(openShop));
    return ShowWithRewarded(std::move(despesaNaoRealizada), origin, std::move(onCloseCallback));
}

void NoCurrencyCoinsAlertController::OnProductsReceived(const std::vector<Product>& produtos) {
    ShowPacks(produtos, *LeftShopCardController_, *RightShopCardController_,
              Bind(this, &NoCurrencyCoinsAlertController::Close));
    SetupRewarded();
}

void NoCurrencyCoinsAlertController::SetupRewarded() {
    NoCoinsRewardedService_ = GetService<IQuilloAdService>()->GetPlacementService<INoCoinsRewardedService>();
    const auto reward = GetService<IConfigService>()->Config()->AdsConfig->Rewarded->TimedRewardNoCoins;
    CoinsAmount_->SetText(fmt::format("x{}", reward->Premio->Quantidade));
    Button_->Init(Bind(this, &NoCurrencyCoinsAlertController::ShowRewarded), AudioManager_);
    // True while an ad is on offer that the player has not taken. Close() then reports it as
    // skipped, so it may be true only once NoCoinsRewardedService_ is set.
    SkippedAd_ = NoCoinsRewardedService_->CanShowOffer(NoCoinsRewardedService_->GetParams(), /*tagEvent=*/true);
    Button_->SetInteractable(SkippedAd_);
    if (SkippedAd_) {
        NoCoinsAlertView_->Setup();
    } else {
        NoCoinslertCanvasGroup_->SetAlpha(UnavailableOfferAlpha);
    }
}

void NoCurrencyCoinsAlertController::ShowRewarded() {
    if (!CanOpenAd()) return;
    // Cleared only after CanOpenAd() has passed: a refused tap leaves the offer counted as open,
    // while a started ad is no longer a skipped one.
    SkippedAd_ = false;
    OpenAd(NoCoinsRewardedService_, NoCoinsRewardedService_->GetParams(),
           Bind(this, &NoCurrencyCoinsAlertController::CollectReward));
}

void NoCurrencyCoinsAlertController::CollectReward(bool didWatch) {
    if (!didWatch) return;
    // A missing list and an empty one both go straight to Collect(). With two pending spendings
    // the synchronisation runs first.
    DespesasParaSincronizar_ && !DespesasParaSincronizar_->empty() ? SincronizaDespesaECollect() : Collect();
}

// Two steps, so that a retry resumes at the one that failed and nothing is charged twice.
Task<> NoCurrencyCoinsAlertController::SincronizaDespesaECollect() {
    ScopeGuard loading = LoadingManager_->ShowScoped();
    const auto response = co_await GetService<IPlayerService>()->SincronizarDespesas(*DespesasParaSincronizar_);
    loading.Release();
    // Comes before the IsDestroyed() check: the server has taken the spendings, so the opener must
    // hear of it even when the alert is gone.
    if (response.Ok) OnDespesasSincronizadas();
    if (IsDestroyed()) co_return;
    if (response.Ok) co_return co_await Collect();
    co_await Engine::DemandRetry(*this, response,
                                 Bind(this, &NoCurrencyCoinsAlertController::SincronizaDespesaECollect));
}

Task<> NoCurrencyCoinsAlertController::Collect() {
    ScopeGuard loading = LoadingManager_->ShowScoped();
    const auto response = co_await GetService<IQuilloAdService>()->CollectReward<INoCoinsRewardedService>();
    loading.Release();
    if (IsDestroyed()) co_return;
    if (response.Ok) co_return co_await Close();
    // Repeats the collection alone; the synchronisation has succeeded by now or was not needed.
    co_await Engine::DemandRetry(*this, response, Bind(this, &NoCurrencyCoinsAlertController::Collect));
}

Task<> NoCurrencyCoinsAlertController::Close() {
    // The exchange clears the flag, so calling Close() twice reports one skipped offer.
    if (std::exchange(SkippedAd_, false)) NoCoinsRewardedService_->SkippedOffer();
    return BaseNoCurrencyAlertController::Close();
}

// Gems

FIELD_TABLE(NoCurrencyGemsAlertController, (BaseNoCurrencyAlertController), LeftShopCardController_,
            RightShopCardController_);

Task<> NoCurrencyGemsAlertController::Show(Despesa despesa, SceneId origin, Action<> onOfferAccepted,
                                           Action<> openShop) {
    OnOfferAccepted_ = std::move(onOfferAccepted);
    BindShopButton(std::move(openShop));
    return Init(std::move(despesa), origin, nullptr);
}

void NoCurrencyGemsAlertController::OnProductsReceived(const std::vector<Product>& produtos) {
    // Tells the opener before the alert closes. ShowPacks() passes this through Comprar(), so it
    // does not run if the player closed the alert during the purchase.
    const auto accept = [this] {
        OnOfferAccepted_();
        Close();
    };
    ShowPacks(produtos, *LeftShopCardController_, *RightShopCardController_, Bind(this, accept));
}

}  // namespace Velkor::Quillo::Controller
