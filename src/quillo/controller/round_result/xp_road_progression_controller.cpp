/*
 * Decides whether the double-XP offer exists, when it becomes visible and what happens after its
 * ad, while the progress bar does the playing. Init settles the offer and hides it if there is
 * none or if the level rose. It then appears either at the end of AnimateXpPrize or when the
 * screen calls ShowDoubleRewardedIfEnabled. A tap opens the ad through the screen's actions, and a
 * watched ad withdraws the offer and asks the screen to collect the XP.
 */
#include "quillo/controller/round_result/xp_road_progression_controller.h"

#include "base/field_table.h"
#include "quillo/controller/round_result/xp_road_progress_bar_controller.h"
#include "quillo/domain/ads/double_xp_rewarded_info.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/view/round_result/xp_panel_views.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

FIELD_TABLE(XpRoadProgressionController, (Component), DoubleXpRewardedButton_, XpRoadProgressBarController_,
            DoubleXpRewardedView_);

Handle<XpRoadProgressionController> XpRoadProgressionController::Init(
    const Tamsel::Core::IServiceProvider& services, const Tamsel::Core::IManagerProvider& managers,
    const Ref<Domain::DoubleXpRewardedInfo>& doubleXpRewardedInfo,
    const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida, Actions actions) {
    const auto audio = managers.GetManager<Engine::IAudioManager>();
    AccountService_ = services.GetService<IAccountService>();
    DoubleXpRewardedInfo_ = doubleXpRewardedInfo;
    Actions_ = std::move(actions);
    // Reads the callback from Actions_, because the parameter has been moved from by now.
    XpRoadProgressBarController_->Init(AccountService_.Lock(), premiacaoRecebida, audio, Actions_.OpenXpRoad);

    SkippedAd_ = DoubleRewardedEnabled_ = false;
    // Without info there is no offer. The screen clears DeveExibir once the doubled XP is
    // collected, so a reloaded screen does not offer it again.
    const bool allowed = doubleXpRewardedInfo && doubleXpRewardedInfo->DeveExibir;
    if (allowed && services.GetService<IFeatureService>()->IsFeatureUnlocked(Domain::FeatureType::RewardedDoubleXp)) {
        DoubleXpRewardedButton_->Init(Bind(this, &XpRoadProgressionController::OpenDoubleXpRewardedAd), audio);
        MakeOffer(services.GetService<IQuilloAdService>()->GetPlacementService<IDoubleXpRewardedService>());
        DidLevelUp_ = premiacaoRecebida->ProgressaoPremiacaoProgressaoXp->SubiuDeNivel();
    }
    SetInteractableIfEnabled(DoubleRewardedEnabled_);
    // After a level-up even an available offer stays hidden, until the screen shows it on return
    // from the XP road.
    if (!DoubleRewardedEnabled_ || DidLevelUp_) HideDoubleRewarded();
    return this;
}

void XpRoadProgressionController::AnimateXpPrize(const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida,
                                                 Action<> onLevelUpAnimationEnded, bool isRewardXp) {
    // Holds its own copy of the callback, as the animation ends long after this call. The offer is
    // shown before the callback, which may open another screen. DidLevelUp_ is read at the end of
    // the animation, not now.
    const Action<> onEnded = Bind(this, [=, this] {
        if (!isRewardXp && !DidLevelUp_) ShowDoubleRewardedIfEnabled();
        onLevelUpAnimationEnded();
    });
    XpRoadProgressBarController_->AnimateXpPrize(premiacaoRecebida, onEnded, isRewardXp);
}

void XpRoadProgressionController::ShowDoubleRewardedIfEnabled() {
    if (!DoubleRewardedEnabled_ && !DidLevelUp_) return;
    DoubleXpRewardedView_->ShowButton();
    // Set anew on each showing, since the bar resets this background to 0 whenever it passes to
    // another level.
    XpRoadProgressBarController_->SetDoubleRewardedBg(
        DoubleXpRewardedInfo_->PorcentagemFinalComRewarded(AccountService_->PlayerLocal()->Level));
    DoubleXpRewardedView_->SetDoubleRewardedXpAmout(DoubleXpRewardedInfo_->Xp);
}

void XpRoadProgressionController::HideDoubleRewarded() {
    DoubleXpRewardedView_->HideButton();
}

void XpRoadProgressionController::SetInteractableIfEnabled(bool interactable) {
    XpRoadProgressBarController_->SetInteractableIfPossible(interactable);
    DoubleXpRewardedButton_->SetInteractable(interactable);
}

void XpRoadProgressionController::CheckSkippAd() {
    if (SkippedAd_) DoubleXpRewardedService_->SkippedOffer();
}

void XpRoadProgressionController::MakeOffer(const Ref<IDoubleXpRewardedService>& placement) {
    DoubleXpRewardedService_ = placement;
    // Kept for OpenDoubleXpRewardedAd, so the ad opens with the very parameters that CanShowOffer
    // was asked about.
    DoubleXpRewardedParams_ = placement->GetParams();
    DoubleXpRewardedButton_->SetText("+" + std::to_string(DoubleXpRewardedInfo_->Xp));
    // An offer counts as skipped from the moment it can be shown; if it cannot, CheckSkippAd has
    // nothing to report.
    SkippedAd_ = DoubleRewardedEnabled_ = placement->CanShowOffer(DoubleXpRewardedParams_, /*tagEvent=*/true);
}

void XpRoadProgressionController::OpenDoubleXpRewardedAd() {
    // Opening the ad is enough to clear this, even if the player then leaves it unwatched.
    SkippedAd_ = false;
    Actions_.AbreAdScene(DoubleXpRewardedService_, DoubleXpRewardedParams_,
                         Bind(this, &XpRoadProgressionController::RewardedWatchedCallback));
}

void XpRoadProgressionController::RewardedWatchedCallback(bool didWatch) {
    // An unwatched ad leaves the offer as it was, and the button can open it again.
    if (!didWatch) return;
    // Neither may bring the offer back when the doubled XP leads to the XP road.
    DoubleRewardedEnabled_ = DidLevelUp_ = false;
    // Blocks a second ad while the reward is being collected. If collecting fails, the screen
    // offers the retry and the button stays disabled.
    DoubleXpRewardedButton_->SetInteractable(false);
    DoubleXpRewardedView_->CollectXpAndHideButton();
    Actions_.PremiarXp();
}

}  // namespace Velkor::Quillo::Controller
