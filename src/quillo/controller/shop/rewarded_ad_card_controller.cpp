/*
 * Runs a card that pays a reward for watching an ad and then counts down to the next one.
 * ShowUpdatedCard asks the placement service for an offer, draws the reward and, during the
 * cooldown, starts a timer whose end calls it again. A tap checks the offer once more and opens
 * the ad scene; if the ad was rewarded, ShowUpdatedCard is passed on as the step after collection.
 * SkippedAd_ and ShowingAd_ carry the state between these steps.
 */
#include "quillo/controller/shop/rewarded_ad_card_controller.h"

#include <utility>

#include "base/field_table.h"
#include "quillo/controller/shop/shop_extensions.h"
#include "quillo/controller/tab_bar/tab_bar_controller.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/ads/ads_cooldown.h"
#include "quillo/domain/ads/cooldown.h"
#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/config.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/config/i_config_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

namespace {

constexpr int LastAnimatedCard = 6;

}  // namespace

FIELD_TABLE(RewardedAdCardController, (BaseCardController), CountdownTimerController_, TittleText_, RewardAmountText_,
            TimerText_, ShopCardRewardedView_, InternalButton_, NotificationController_);

void RewardedAdCardController::Init(int index, const Ref<IQuilloAdService>& adService,
                                    const Ref<IConfigService>& configService,
                                    const Handle<Engine::IAudioManager>& audioManager,
                                    const Handle<TabBarController>& tabBar, OpenAdAction abreAdScene,
                                    CollectAction collectAdReward) {
    SetupCard(audioManager, CardType::RewardedCard, Bind(this, &RewardedAdCardController::OnShowAdClicked),
              /*clickAfterSound=*/true);
    QuilloAdService_ = adService;
    ConfigService_ = configService;
    TabBarController_ = tabBar;
    AbreAdScene_ = std::move(abreAdScene);
    CollectAdReward_ = std::move(collectAdReward);
    ShowWithEntrySound(index, LastAnimatedCard);
}

const Domain::Cooldown& RewardedAdCardController::Cooldown() const {
    return *QuilloAdService_->AdsCooldown()->ShopCoinsRewardedCooldown;
}

// More than a query: it refreshes the placement service, asks with event tagging on, and marks a
// granted offer as skipped until a tap takes it.
bool RewardedAdCardController::CanShowCurrentOffer() {
    ShopCoinsRewardedService_ = QuilloAdService_->GetPlacementService<IShopCoinsRewardedService>();
    SkippedAd_ = ShopCoinsRewardedService_->CanShowOffer(ShopCoinsRewardedService_->GetParams(), /*tagEvent=*/true);
    return SkippedAd_;
}

void RewardedAdCardController::ShowUpdatedCard() {
    const bool offered = CanShowCurrentOffer();
    InternalButton_->SetInteractable(offered);
    SetCardClickable(offered);

    const Domain::Premio& reward = *ConfigService_->Config()->AdsConfig->Rewarded->TimedRewardShopCoins->Premio;
    const bool ready = Cooldown().Finished();
    ShopCardRewardedView_->SetRewardedLayout(ShopExtensions::ToViewRewardType(reward.Tipo), ready);
    NotificationController_->Setup(ready ? 1 : 0);
    RewardAmountText_->SetNumber(reward.Quantidade);
    TittleText_->SetTextKey(ShopExtensions::ToRewardTittle(reward.Tipo));
    if (ready) return;

    ShowRemainingTime();
    // The card is its own listener: ticks arrive in OnTimePassed, and the end in OnTimerStopped.
    CountdownTimerController_->Init(Cooldown().RemainingTime(), this);
    CountdownTimerController_->StartTimer();
}

void RewardedAdCardController::OnTimePassed(TimeSpan, bool isNextSecond, TimeSpan) {
    // The label shows whole seconds, so ticks within the same second are ignored.
    if (isNextSecond) ShowRemainingTime();
}

void RewardedAdCardController::ShowRemainingTime() {
    // With 3725 seconds left this reads 01:02:05.
    TimerText_->SetText(Cooldown().RemainingTime().ToString(R"(hh\:mm\:ss)"));
}

void RewardedAdCardController::OnShowAdClicked() {
    if (!ShowingAd_) LoadRewardedAd();
}

void RewardedAdCardController::LoadRewardedAd() {
    // Asked again at the tap, since the answer may have changed after the card was drawn.
    if (!CanShowCurrentOffer()) return;
    // Has to follow the check above, which has just set the flag; otherwise an offer that was
    // taken would be reported as skipped.
    SkippedAd_ = false;
    ShowingAd_ = true;
    AbreAdScene_(ShopCoinsRewardedService_, ShopCoinsRewardedService_->GetParams(),
                 Bind(this, &RewardedAdCardController::OnCloseRewarded));
}

void RewardedAdCardController::OnCloseRewarded(bool didReward) {
    ShowingAd_ = false;
    // An ad closed without a reward collects nothing and leaves both notifications standing.
    if (!didReward) return;
    CollectAdReward_(Bind(this, &RewardedAdCardController::ShowUpdatedCard));
    TabBarController_->HideNotification<ShopTabBarItemController>();
    NotificationController_->OnHideNotification();
}

void RewardedAdCardController::CheckSkippedAd() {
    // The exchange clears the flag, so a second call reports nothing. The flag is set only after
    // the placement service was fetched, so a card that was never updated does not reach the call.
    if (std::exchange(SkippedAd_, false)) ShopCoinsRewardedService_->SkippedOffer();
}

}  // namespace Velkor::Quillo::Controller
