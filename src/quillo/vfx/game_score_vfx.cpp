/*
 * Turns the timing fields of two entrances into fades, moves and bounces. The delays in those
 * fields, not the order of the calls, decide when a part appears. Some tweens go straight on the
 * shared MainSeq_, while the particle bursts bypass it and play as soon as their method is called.
 */
#include "quillo/vfx/game_score_vfx.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(GameScoreVfx, (EntryVfx), CardShowTC_, CardPopTC_, RibbonWinTC_, RibbonLoseTC_, BottomButtonsTC_,
            PfxVictory_, PfxLoss_);
FIELD_TABLE(ResponseItemVfx, (EntryVfx), CardPlayerTC_, VersusTextTC_, CardOpponentTC_);

namespace {

constexpr float RibbonFadeSeconds = 1;

}  // namespace

void GameScoreVfx::SetCardAnim(const AnyObject& card, Vector2 finalPosition, const Handle<CanvasGroup>& group,
                               Vector3 scale) {
    // Only the delay comes from CardShowTC_, so the fade starts with the slide but keeps its own
    // length.
    FadeIn(group, {Motion::Entrance, CardShowTC_.Delay});
    MoveIn(card, finalPosition, CardShowTC_, EaseType::OutCirc);
    DoScaleBounceOvershoot(MainSeq_, card, scale, CardPopTC_);
}

void GameScoreVfx::ShowWinRibbon(const AnyObject& ribbon) {
    PopIn(ribbon, RibbonWinTC_);
    // Starts at the call and does not wait for the ribbon's delay.
    PfxVictory_->Play();
}

void GameScoreVfx::ShowLoseRibbon(const AnyObject& ribbon, Vector2 finalPosition, const Handle<CanvasGroup>& group,
                                  Vector3 rotation) {
    FadeIn(group, {RibbonFadeSeconds, RibbonLoseTC_.Delay});
    MoveIn(ribbon, finalPosition, RibbonLoseTC_);
    DoRotateBounceOnce(MainSeq_, ribbon, rotation, RibbonLoseTC_);
    PfxLoss_->Play();
}

void GameScoreVfx::ShowDrawRibbon(const Handle<CanvasGroup>& group) {
    // Shares the losing ribbon's delay, so retuning RibbonLoseTC_ shifts the draw as well.
    FadeIn(group, {RibbonFadeSeconds, RibbonLoseTC_.Delay});
}

void ResponseItemVfx::Setup(Action<> onComplete) {
    EntryVfx::Setup(onComplete);
    KillAllSequencesOnFinish_ = true;
}

void ResponseItemVfx::SlideOpponentCard(const AnyObject& rect, const Handle<CanvasGroup>& group, Vector2 position) {
    MoveIn(rect, position, CardOpponentTC_);
    FadeIn(group, CardOpponentTC_);
}

void ResponseItemVfx::SlideVersusText(const AnyObject& rect, const Handle<CanvasGroup>& group, Vector2 position) {
    MoveIn(rect, position, VersusTextTC_);
    FadeIn(group, VersusTextTC_);
}

}  // namespace Velkor::Quillo::Vfx
