/*
 * Plays the motions of the collectibles as main sequences of BaseVfx, so that the callback given
 * to Setup waits for them. CollectibleDisplayVfx fills one timeline, which PrepareAnim must open
 * first, while the other classes make a new one for each motion.
 */
#include "quillo/vfx/collectible_vfx.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(CollectiblePrizeIconVfx, (BaseVfx), IconTC_);
FIELD_TABLE(CollectibleDisplayVfx, (BaseVfx), PositionTC_, FadeTC_);
FIELD_TABLE(CollectibleHolderVfx, (BaseVfx), ScrollTC_);
FIELD_TABLE(EquippedFeedbackVfx, (BaseVfx), ShowTC_, HoldTC_, HideTC_);

void CollectiblePrizeIconVfx::ShowIcon(const AnyObject& rect) {
    DoScaleBounceOvershoot(NewMainSequence(), rect, Vector3(1), IconTC_);
}

void CollectibleDisplayVfx::Move(const AnyObject& rect, Vector2 position) {
    MainSeq_.Insert(PositionTC_.Delay, Tweens::AnchoredPosition(rect, position, PositionTC_.Duration));
}

void CollectibleDisplayVfx::Resize(const AnyObject& rect, Vector2 size) {
    // Shares PositionTC_ with Move, so that place and size change in step.
    MainSeq_.Insert(PositionTC_.Delay, Tweens::SizeDelta(rect, size, PositionTC_.Duration));
}

void CollectibleDisplayVfx::Fade(const Handle<CanvasGroup>& group, float value) {
    MainSeq_.Insert(FadeTC_.Delay, FadeTo(group, value, FadeTC_.Duration));
}

void CollectibleHolderVfx::AnimScroll(const AnyObject& rect, float value) {
    NewMainSequence().Append(Tweens::AnchoredY(rect, value, ScrollTC_.Duration));
}

void EquippedFeedbackVfx::ShowFeedback(const AnyObject& rect, const Handle<CanvasGroup>& group, Action<> onComplete) {
    // With the default timings the feedback is in place at 0.3 seconds, holds until 1.5 and has
    // faded at 1.66.
    ShowFeedbackSeq_ = NewMainSequence(onComplete)
                           .Insert(ShowTC_.Delay, Tweens::AnchoredPosition(rect, {0, 0}, ShowTC_.Duration))
                           .Insert(ShowTC_.Delay, FadeTo(group, 1, ShowTC_.Duration))
                           .AppendInterval(HoldTC_.Duration)
                           .Append(FadeTo(group, 0, HideTC_.Duration));
}

void EquippedFeedbackVfx::HideFeedback(const Handle<CanvasGroup>& group) {
    // Both sequences drive the group's alpha, so the old one has to stop before the new fade
    // begins.
    ShowFeedbackSeq_.Kill();
    NewMainSequence().Insert(HideTC_.Delay, FadeTo(group, 0, HideTC_.Duration));
}

}  // namespace Velkor::Quillo::Vfx
