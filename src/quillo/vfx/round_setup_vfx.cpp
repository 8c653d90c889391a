/*
 * Fades in the setup screen's buttons and Blot, and moves a category's reel. The Setup methods
 * make the buttons transparent, so they must run before the effects that reveal them.
 */
#include "quillo/vfx/round_setup_vfx.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(RoundSetupVfx, (TweenVfx), ReshufleBtnCanvas_, StartBtnCanvas_, BlotCanvas_);
FIELD_TABLE(RoundSetupItemVfx, (TweenVfx), RerollButton_);

void RoundSetupVfx::Setup() {
    TweenVfx::Setup();
    ReshufleBtnCanvas_->SetAlpha(0);
    StartBtnCanvas_->SetAlpha(0);
}

void RoundSetupVfx::ShowAllButtons() {
    NewSequence()
        .Append(FadeTo(ReshufleBtnCanvas_, 1, Motion::Entrance))
        .Join(FadeTo(StartBtnCanvas_, 1, Motion::Entrance));
}

void RoundSetupVfx::ShowBlot() {
    BlotCanvas_->SetAlpha(0);
    // A sequence of its own, so that the buttons' fade plays on.
    Tweens::NewSequence(this).Append(FadeTo(BlotCanvas_, 1, Motion::Entrance));
}

void RoundSetupItemVfx::Setup() {
    TweenVfx::Setup();
    RerollButton_->SetAlpha(0);
}

void RoundSetupItemVfx::MoveToNextCategory(const AnyObject& holder, float x, int categoryIndex, bool withDelay,
                                           Action<> onAnimationComplete, Action<> onMoveComplete) {
    constexpr float StaggerSeconds = 0.2f;
    constexpr float WindUp = 50;
    constexpr float Overshoot = 10;
    // Stays off for the whole move, so a tap cannot reroll a reel in motion.
    RerollButton_->SetInteractable(false);
    // For x = 300 the holder backs up to 50, runs to -310 and settles at -300. With a delay, index
    // 2 waits 2 * 0.2 = 0.4 s, and the sequence lasts 3 s in all. The easing bends the timeline as
    // a whole, not the single steps.
    NewSequence()
        .AppendInterval(withDelay ? static_cast<float>(categoryIndex) * StaggerSeconds : 0)
        .Append(FadeTo(RerollButton_, 0, 0.2f))
        .Append(Tweens::AnchoredX(holder, WindUp, 0.2f))
        .Append(Tweens::AnchoredX(holder, -x - Overshoot, 2))
        .Append(Tweens::AnchoredX(holder, -x, 0.1f))
        .AppendCallback(onMoveComplete)
        .Append(FadeTo(RerollButton_, 1, 0.1f))
        .SetEase(EaseType::OutQuad)
        .OnComplete(Bind(this, [this, onAnimationComplete] {
            // Runs before the button is enabled again, so the button still ignores taps during the
            // callback.
            onAnimationComplete();
            RerollButton_->SetInteractable(true);
        }));
}

}  // namespace Velkor::Quillo::Vfx
