/*
 * Offers a player short of lives a purchase, a rewarded ad or a way to the events, and tells the
 * opener how it ended. Show() starts from a refused spending; ShowFromTask() and ShowFromHeader()
 * obtain a zero-lives spending themselves and report the closing through a completion source. The
 * player's choices pass through Choose(), which records the option for analytics. Rewards and
 * purchases reach Close() through Accept(), which runs the opener's callback first.
 */
#include "quillo/controller/shop/no_lifes_alert_controller.h"

#include <utility>

#include "base/field_table.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/shop/shop_card_controllers.h"
#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/premio/premio.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/text/i_text_service.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Option = Domain::EmptyLivesModalOptions;

FIELD_TABLE(NoCurrencyLifesAlertController, (BaseNoCurrencyAlertController), TitleText_, ShopCardController_,
            LivesAmount_, EventsButton_, RewardedCardHolder_, EventsCardHolder_);

Task<> NoCurrencyLifesAlertController::Show(Despesa despesa, SceneId origin, Action<> onOfferAccepted) {
    OnOfferAccepted_ = std::move(onOfferAccepted);
    SetupEventsButton();
    SetupString(despesa->SaldoAnterior);
    return Init(despesa, origin, nullptr);
}

Task<> NoCurrencyLifesAlertController::ShowFromTask(SceneId origin, Action<> onOfferAccepted,
                                                    TaskCompletionSource<bool> tsc) {
    OnOfferAccepted_ = std::move(onOfferAccepted);
    const Despesa despesa = GetService<IPlayerService>()->FazerDespesaZeroVidas();
    SetupString(despesa->SaldoAnterior);
    // The lambda reads ChangingContext_ at closing time, so GoToEventsScene() must set the flag
    // before it calls Close().
    co_await Init(despesa, origin, Bind(this, [this, tsc] { tsc.TrySetResult(!ChangingContext_); }));
    // Init() has waited for the shop, and the alert may have been destroyed meanwhile.
    if (!IsDestroyed()) SetupEventsButton();
}

Task<Task<bool>> NoCurrencyLifesAlertController::ShowFromHeader(SceneId origin, Action<> onOfferAccepted) {
    const TaskCompletionSource<bool> closed(DestroyToken());
    co_await ShowFromTask(origin, onOfferAccepted, closed);
    // The task is returned unawaited inside the outer one, so a caller can wait for the set-up
    // without waiting for the close. Copies of the source must share one state, since
    // ShowFromTask() takes it by value.
    co_return closed.GetTask();
}

void NoCurrencyLifesAlertController::SetupString(int saldoDeVidas) {
    // A balance of 0 has a title of its own; 2, for example, goes to the plural text with that
    // number.
    if (saldoDeVidas == 0) return TitleText_->SetTextKey(TextKey::alert_no_currency_0lifes_title);
    TitleText_->SetText(
        GetService<ITextService>()->GetString(PluralVariationTextKey::alert_no_currency_haslifes_title, saldoDeVidas));
}

void NoCurrencyLifesAlertController::OnProductsReceived(const std::vector<Product>& produtos) {
    // Uses the first product only; at() throws std::out_of_range on an empty list. The card's own
    // callback goes unused, and Accept() closes the alert when the purchase ends.
    ShopCardController_->Init(0, AudioManager_, produtos.at(0),
                              Bind(this, [this](const Product& product, const Action<bool>&) { Comprar(product); }));
    SetupRewarded();
}

void NoCurrencyLifesAlertController::SetupRewarded() {
    // With full lives the ad card is hidden and SkippedAd_ stays false, so Close() does not touch
    // the service, which is still unset.
    if (GetService<IPlayerService>()->VidasCheias()) return RewardedCardHolder_->SetActive(false);
    PlayVidasRewardedService_ = GetService<IQuilloAdService>()->GetPlacementService<IPlayVidasRewardedService>();
    const auto reward = GetService<IConfigService>()->Config()->AdsConfig->Rewarded->TimedRewardPlayVidas;
    LivesAmount_->SetText(fmt::format("+{}", reward->Premio->Quantidade));
    Button_->Init(Bind(this, &NoCurrencyLifesAlertController::ShowRewarded), AudioManager_);
    SkippedAd_ = PlayVidasRewardedService_->CanShowOffer(PlayVidasRewardedService_->GetParams(), /*tagEvent=*/true);
    Button_->SetInteractable(SkippedAd_);
}

void NoCurrencyLifesAlertController::SetupEventsButton() {
    EventsCardHolder_->SetActive(GetService<IFeatureService>()->IsFeatureUnlocked(Domain::FeatureType::AbaEventos));
    EventsButton_->Init(Bind(this, &NoCurrencyLifesAlertController::GoToEventsScene),
                        GetManager<Engine::IAudioManager>());
}

void NoCurrencyLifesAlertController::Choose(Option option) {
    EscolheuAlgo_ = true;
    Tracker()->modal_empty_lives(option);
}

void NoCurrencyLifesAlertController::ShowRewarded() {
    // Asked before the state changes, so that a tap during a transition neither counts as a choice
    // nor clears the skipped offer.
    if (!CanOpenAd()) return;
    SkippedAd_ = false;
    Choose(Option::Ad);
    OpenAd(PlayVidasRewardedService_, PlayVidasRewardedService_->GetParams(),
           Bind(this, &NoCurrencyLifesAlertController::CollectReward));
}

Task<> NoCurrencyLifesAlertController::CollectReward(bool didWatch) {
    if (!didWatch) co_return;
    ScopeGuard loading = LoadingManager_->ShowScoped();
    const auto response = co_await GetService<IQuilloAdService>()->CollectReward<IPlayVidasRewardedService>();
    loading.Release();
    if (IsDestroyed()) co_return;
    if (response.Ok) co_return Accept();
    // The ad has been watched, so the retry passes true and repeats only the collection.
    co_await Engine::DemandRetry(*this, response, Bind(this, [this] { return CollectReward(true); }));
}

void NoCurrencyLifesAlertController::Comprar(const Product& product) {
    Choose(Option::Loja);
    // Qualified, because the one-argument Comprar() of this class hides the one of the base.
    BaseNoCurrencyAlertController::Comprar(product, Bind(this, &NoCurrencyLifesAlertController::Accept));
}

void NoCurrencyLifesAlertController::Accept() {
    OnOfferAccepted_();
    Close();
}

void NoCurrencyLifesAlertController::GoToEventsScene() {
    Choose(Option::Arcade);
    GetManager<Tamsel::Engine::SceneManager>()->ReplaceStack(
        New<NavigationSceneData>(NavigationIntent::EventsHall, Origin_));
    ChangingContext_ = true;
    Close();
}

Task<> NoCurrencyLifesAlertController::Close() {
    // Choose() sets the flag as well, so a second Close() does not report again.
    if (!EscolheuAlgo_) Choose(Option::Fechar);
    if (std::exchange(SkippedAd_, false)) PlayVidasRewardedService_->SkippedOffer();
    return BaseNoCurrencyAlertController::Close();
}

}  // namespace Velkor::Quillo::Controller
