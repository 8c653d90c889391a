/*
 * Runs the card that offers a life for an ad. ResetVidasTimer is the centre: it asks the service
 * whether the offer stands, and either reports its end or starts a countdown to the next life,
 * whose stop asks again. A tap opens the ad, and its outcome comes back to WatchAdCallback, which
 * renews the offer after a watched ad. SkippedAd_ ties these paths together, telling an untapped
 * offer from a tapped one.
 */
#include "quillo/controller/home/cards/rewarded_life_card_controller.h"

#include "base/field_table.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

FIELD_TABLE(RewardedLifeCardController, (BaseCardController), CountdownTimerController_);

Handle<RewardedLifeCardController> RewardedLifeCardController::Init(
    const Ref<IAccountService>& accountService, const Ref<IPlayVidasRewardedService>& rewardedService,
    const Handle<Engine::IAudioManager>& audioManager, const Ref<IQuilloAnalyticsService>& analyticsService, int index,
    OpenAdAction abreAdScene, Action<> rewardedTimeDuda) {
    AccountService_ = accountService;
    PlayVidasRewardedService_ = rewardedService;
    AnalyticsService_ = analyticsService;
    AbreAdScene_ = std::move(abreAdScene);
    RewardedTimeDuda_ = std::move(rewardedTimeDuda);
    SetupCard(audioManager, CardType::RewardedCard, Bind(this, &RewardedLifeCardController::ShowRewarded),
              /*clickAfterSound=*/true);
    // May call RewardedTimeDuda_ at once, so the services and actions above must be stored first.
    ResetVidasTimer();
    ShowWithEntrySound(index, HomeAnimatedCards);
    return this;
}

void RewardedLifeCardController::ResetVidasTimer() {
    CountdownTimerController_->FullDuda();
    if (!PlayVidasRewardedService_->CanShowOffer(PlayVidasRewardedService_->GetParams(), /*tagEvent=*/true))
        return RewardedTimeDuda_();

    SkippedAd_ = true;
    const TimeSpan untilNextLife = AccountService_->PlayerLocal()->Bank->TempoParaProximaVida();
    // A countdown that is over already would make the offer anew on every frame.
    if (untilNextLife <= TimeSpan()) return;
    CountdownTimerController_->Init(untilNextLife, this);
    CountdownTimerController_->StartTimer();
}

void RewardedLifeCardController::OnTimerStopped() {
    // After a tap the flag is false and the stop is ignored, so no new offer is made while the ad
    // is open.
    if (SkippedAd_) ResetVidasTimer();
}

void RewardedLifeCardController::ShowRewarded() {
    // Cleared before the ad opens, so that destroying the card from then on does not count as a
    // skipped offer.
    SkippedAd_ = false;
    AbreAdScene_(PlayVidasRewardedService_, PlayVidasRewardedService_->GetParams(),
                 Bind(this, &RewardedLifeCardController::WatchAdCallback));
}

void RewardedLifeCardController::WatchAdCallback(bool watched) {
    AnalyticsService_->home_card_clicked(Domain::HomeOfferCardType::Rwd_lives, watched);
    if (watched) ResetVidasTimer();
}

void RewardedLifeCardController::TrySkipAd() {
    // When the application is being reset, the services have gone first.
    if (SkippedAd_ && AnalyticsService_) PlayVidasRewardedService_->SkippedOffer();
}

}  // namespace Velkor::Quillo::Controller
