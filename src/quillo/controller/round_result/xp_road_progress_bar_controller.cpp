/*
 * Plays a prize on the bar as a chain of callbacks, one round for each entry of
 * ProgressaoPorLevel. PrepareAnimation loads the entry at CurrentPremioIndex_, StartAnimation
 * fills the bar, and CheckLevelUpAnimation either ends the chain or moves to the next entry by way
 * of the level-up effect. Init must come first, since it supplies the audio manager that each
 * round uses. IsAnimating_ stays set from the first fill to EndAnimation and keeps the button
 * closed to taps in between.
 */
#include "quillo/controller/round_result/xp_road_progress_bar_controller.h"

#include "base/field_table.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/player/player_level.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/view/round_result/xp_panel_views.h"

namespace Velkor::Quillo::Controller {

using Engine::SoundEffects;

FIELD_TABLE(XpRoadProgressBarController, (View::DynamicContentBar), LevelText_, XpRoadButtonController_,
            (BgFill_, Optional), XpRoadProgressBarView_, FeedbackController_);

namespace {

constexpr float RewardXpDelaySeconds = 1;

}  // namespace

void XpRoadProgressBarController::Init(const Ref<Service::IAccountService>& accountService,
                                       const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida,
                                       const Handle<Engine::IAudioManager>& audioManager, Action<> openXpRoad) {
    AudioManager_ = audioManager;
    XpRoadButtonController_->Init(std::move(openXpRoad), audioManager);
    XpRoadButtonController_->SetInteractable(false);
    SetDoubleRewardedBg(0);
    // The order of the tests matters: the null check and PossuiPremiosDeXp come before the
    // progress is dereferenced.
    if (premiacaoRecebida && premiacaoRecebida->PossuiPremiosDeXp() &&
        premiacaoRecebida->ProgressaoPremiacaoProgressaoXp->PossuiMudanca()) {
        PremiacaoRecebida_ = premiacaoRecebida;
        CurrentPremioIndex_ = 0;
        return PrepareAnimation();
    }
    const auto& level = *accountService->PlayerLocal()->Level;
    LevelText_->SetNumber(level.CurrentLevel);
    // Start and end are equal, so the bar stands still at the player's present XP.
    Setup(level.XpPercent(), level.XpPercent(), level.Xp, level.Xp, level.XpNextLevel);
}

void XpRoadProgressBarController::AnimateXpPrize(const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida,
                                                 Action<> onLevelUpAnimationEnded, bool isRewardXp) {
    // With nothing to play the callback runs at once, so whatever the caller has waiting on the
    // end still happens.
    if (!premiacaoRecebida->ProgressaoPremiacaoProgressaoXp->PossuiMudanca()) return onLevelUpAnimationEnded();
    PremiacaoRecebida_ = premiacaoRecebida;
    OnLevelUpAnimationEnded_ = std::move(onLevelUpAnimationEnded);
    // A second prize, such as the doubled XP, starts from its own first entry; the index left by
    // the previous one could lie past the end of the new list.
    CurrentPremioIndex_ = 0;
    PrepareAnimation();
    if (isRewardXp) {
        CallAfter(RewardXpDelaySeconds, Bind(this, &XpRoadProgressBarController::StartXpRewardAnimation));
    } else {
        XpRoadProgressBarView_->StartXpCollect(XpInfo().XpCompleto,
                                               Bind(this, &XpRoadProgressBarController::StartAnimation));
    }
}

void XpRoadProgressBarController::SetInteractableIfPossible(bool interactable) {
    // A request to enable during a fill is refused and not remembered; EndAnimation enables the
    // button itself.
    XpRoadButtonController_->SetInteractable(interactable && !IsAnimating_);
}

void XpRoadProgressBarController::SetDoubleRewardedBg(float percentage) {
    if (!BgFill_) return;
    // Only the axis along the bar is scaled: 0.4 gives (0.4, 1) on a horizontal bar and (1, 0.4)
    // on a vertical one.
    BgFill_->SetAnchorMax(Orientation_ == View::Orientation::Horizontal ? Vector2(percentage, 1)
                                                                        : Vector2(1, percentage));
}

// Valid only once a prize has been stored; Init without XP to play stores none.
const Domain::PremiacaoProgressaoXpInfo& XpRoadProgressBarController::XpInfo() const {
    return *PremiacaoRecebida_->ProgressaoPremiacaoProgressaoXp->ProgressaoPorLevel.at(CurrentPremioIndex_);
}

void XpRoadProgressBarController::PrepareAnimation() {
    const auto& info = XpInfo();
    LevelText_->SetNumber(info.LevelInicial);
    Setup(info.PorcentagemInicial(), info.PorcentagemFinal(), info.XpInicial, info.XpFinal, info.XpCompleto);
}

void XpRoadProgressBarController::StartXpRewardAnimation() {
    AudioManager_->PlaySound(SoundEffects::RecebimentoXp);
    StartAnimation();
}

void XpRoadProgressBarController::StartAnimation() {
    AudioManager_->PlaySound(SoundEffects::BarraVerdeSubidaRanking);
    IsAnimating_ = true;
    XpRoadButtonController_->SetInteractable(false);
    Animate(Bind(this, &XpRoadProgressBarController::CheckLevelUpAnimation));
}

void XpRoadProgressBarController::CheckLevelUpAnimation() {
    // With two entries, the first fill ends at index 0: 0 + 1 is less than 2, so the level-up
    // plays and the index becomes 1. The second fill ends with 1 + 1 = 2, which closes the chain
    // without a level-up effect.
    if (CurrentPremioIndex_ + 1 >= PremiacaoRecebida_->ProgressaoPremiacaoProgressaoXp->ProgressaoPorLevel.size())
        return EndAnimation();
    AudioManager_->PlaySound(SoundEffects::SubidaDeRanking);
    FeedbackController_->ShowFeedback(1);
    // Read before the index moves on, as LevelFinal belongs to the entry just filled.
    LevelText_->SetNumber(XpInfo().LevelFinal);
    ++CurrentPremioIndex_;
    XpRoadProgressBarView_->LevelUpAnim(Bind(this, &XpRoadProgressBarController::CheckNextLeveXp));
}

void XpRoadProgressBarController::CheckNextLeveXp() {
    // The doubled XP that the background foretold was that of the level just filled, which the bar now leaves.
    SetDoubleRewardedBg(0);
    PrepareAnimation();
    StartAnimation();
}

void XpRoadProgressBarController::EndAnimation() {
    // Runs while IsAnimating_ is still set, so the bar takes taps only after the callback has
    // returned.
    OnLevelUpAnimationEnded_();
    IsAnimating_ = false;
    XpRoadButtonController_->SetInteractable(true);
}

}  // namespace Velkor::Quillo::Controller
