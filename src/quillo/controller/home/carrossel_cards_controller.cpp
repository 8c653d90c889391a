/*
 * Adds promotional cards to the home carousel. CreateCarrossel asks the home service for the next
 * item, CreateCard maps the item's type to one of four templates, and the finished card is
 * appended to HomeCardList_, one at most per call. Services and managers are fetched from the
 * scene when a card is made, so Init must have stored the scene first. Cards report back through
 * the stored actions and through OutcomeTracker, which turns a result into an analytics event.
 */
#include "quillo/controller/home/carrossel_cards_controller.h"

#include "base/field_table.h"
#include "quillo/controller/shop/purchase_handler.h"
#include "quillo/controller/shop/shop_card_controllers.h"
#include "quillo/controller/tab_bar/base_quillo_tab_page_controller.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/shop/product.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/home/i_home_service.h"
#include "quillo/service/home/reward_card_carrossel_manager.h"
#include "quillo/service/offer/no_ads_card_carrossel_manager.h"
#include "quillo/service/social/i_invite_friends_service.h"
#include "quillo/service/social/social_cards.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::HomeOfferCardType;
using Engine::IAudioManager;
using Tamsel::Engine::AlertManager;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(CarrosselCardsController, (Component), ConectarFacebookControllerTemplate_,
            ConvidarAmigosControllerTemplate_, SmallRewardedLifeCardControllerTemplate_,
            SmallNoAdsCardControllerTemplate_);

Handle<CarrosselCardsController> CarrosselCardsController::Init(const Handle<NavigableScene>& scene,
                                                                OpenAdAction abreAdScene, Action<> refreshHome,
                                                                ShowConflictAction showConflict,
                                                                SceneId sceneAnalyticsIdentifier) {
    Scene_ = scene;
    // These actions are kept as members and copied into the cards, because later calls may build
    // further cards that need them.
    AbreAdScene_ = std::move(abreAdScene);
    RefreshHome_ = std::move(refreshHome);
    ShowConflict_ = std::move(showConflict);
    SceneAnalyticsIdentifier_ = sceneAnalyticsIdentifier;
    // The page owns it, so that answers that come after a change of tab are dropped.
    PurchaseHandler_ = New<PurchaseHandler>(GetComponentInParent<BaseQuilloTabPageController>(),
                                            sceneAnalyticsIdentifier, Domain::PurchaseSource::HomeCard);
    ForgetCards();
    return this;
}

// True when the missions feature is unlocked or at least previewed; with neither, no promotion is
// added.
bool CarrosselCardsController::ShowsPromotions() const {
    const auto features = Scene_->GetService<IFeatureService>();
    return features->FeatureShouldShowPreview(Domain::FeatureType::Missoes) ||
           features->IsFeatureUnlocked(Domain::FeatureType::Missoes);
}

Task<CarrosselCardsController::Cards> CarrosselCardsController::CreateCarrossel() {
    // Leaves before SelectNextCarrosselCard is called, so no item is picked that would not be
    // shown.
    if (!ShowsPromotions()) co_return HomeCardList_;
    const auto card = co_await CreateCard(Scene_->GetService<IHomeService>()->SelectNextCarrosselCard());
    // A null card means that this item cannot be offered now; the list then keeps its earlier
    // cards.
    if (card) HomeCardList_.push_back(card);
    co_return HomeCardList_;
}

// Tests the manager's runtime type; a type outside these four gives null. Just the no-ads card has
// to wait for data, and the whole method is a coroutine for its sake.
Task<Handle<BaseCardController>> CarrosselCardsController::CreateCard(Ref<Domain::CarrosselItemManager> item) {
    if (item.Is<RewardCardCarrosselManager>()) co_return InitializeRewardedCard();
    if (item.Is<NoAdsCardCarrosselManager>()) co_return co_await InitializeNoAdsCard();
    if (item.Is<ConvidarAmigosCarrosselManager>()) co_return InitializeSocialCard();
    if (item.Is<ConectarFacebookCarrosselManager>()) co_return InitializeFacebookConnectCard();
    co_return nullptr;
}

Handle<BaseCardController> CarrosselCardsController::InitializeRewardedCard() {
    const auto placement = Scene_->GetService<IQuilloAdService>()->GetPlacementService<IPlayVidasRewardedService>();
    // RefreshHome_ serves as the action for an offer that has ended. The card logs its own
    // outcome, so it gets no OutcomeTracker.
    return Instantiate(SmallRewardedLifeCardControllerTemplate_, this)
        ->Init(Scene_->GetService<IAccountService>(), placement, Scene_->GetManager<IAudioManager>(),
               Scene_->GetService<IQuilloAnalyticsService>(), CardsIdx(), AbreAdScene_, RefreshHome_);
}

Task<Handle<BaseCardController>> CarrosselCardsController::InitializeNoAdsCard() {
    const auto products = co_await PurchaseHandler_->GetShopProducts();
    // Tested before Instantiate, since this component may have been destroyed during the wait, and
    // a missing list or product leaves nothing to sell. In each case no card object is left
    // behind.
    if (!products || IsDestroyed() || !products->NoAdsPermanenteProduct) co_return nullptr;

    const auto buy = Bind(this, [this](const Ref<Domain::Product>& product, Action<bool> callback) {
        return PurchaseHandler_->RealizaCompraComResetApp(product, callback);
    });
    const auto card = Instantiate(SmallNoAdsCardControllerTemplate_, this);
    card->Init(CardsIdx(), Scene_->GetManager<IAudioManager>(), products->NoAdsPermanenteProduct, buy,
               OutcomeTracker(HomeOfferCardType::Iap_noads));
    co_return card;
}

Handle<BaseCardController> CarrosselCardsController::InitializeSocialCard() {
    return Instantiate(ConvidarAmigosControllerTemplate_, this)
        ->Init(CardsIdx(), Scene_->GetService<IInviteFriendsService>(), Scene_->GetService<IQuilloAnalyticsService>(),
               Scene_->GetManager<LoadingManager>(), Scene_->GetManager<AlertManager>(),
               Scene_->GetManager<IAudioManager>(), SceneAnalyticsIdentifier_,
               OutcomeTracker(HomeOfferCardType::Friends));
}

Handle<BaseCardController> CarrosselCardsController::InitializeFacebookConnectCard() {
    // RefreshHome_ is passed as successConnected, so a connected player triggers the refresh
    // instead of the card just hiding itself.
    return Instantiate(ConectarFacebookControllerTemplate_, this)
        ->Init(Scene_->GetManager<LoadingManager>(), Scene_->GetManager<AlertManager>(),
               Scene_->GetManager<IAudioManager>(), Scene_->GetService<ISocialService>(), CardsIdx(), ShowConflict_,
               RefreshHome_, OutcomeTracker(HomeOfferCardType::Facebook));
}

// The card type is captured by value, so each card logs under its own kind: a share that fails and
// is given up sends Friends with false.
Action<bool> CarrosselCardsController::OutcomeTracker(HomeOfferCardType cardType) {
    return Bind(this, [this, cardType](bool completed) {
        Scene_->GetService<IQuilloAnalyticsService>()->home_card_clicked(cardType, completed);
    });
}

}  // namespace Velkor::Quillo::Controller
