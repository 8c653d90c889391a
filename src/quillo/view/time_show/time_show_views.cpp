/*
 * Plays the entrances of the timer screens in two steps: Setup puts elements in their starting
 * poses, and StartAnim sets off the motions that bring them in. Both screens hold a DudaTimerView
 * and drive it along with their own elements. Setup has to come before each showing, because
 * StartAnim rewinds nothing itself.
 */
#include "quillo/view/time_show/time_show_views.h"

#include "base/field_table.h"
#include "quillo/vfx/time_show_vfx.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(DudaTimerView, (Component), DudaTimerVfx_, TimerPosition_, TimerRotation_, BackgroundFront_,
            BackgroundBack_, DudaTransform_, DudaCanvas_, ShineSwipe_, RaysTransform_, RaysCanvas_);
FIELD_TABLE(TimeShowView, (Component), DudaTimerView_, Title_, PlayerProfile_, TimeShowVfx_);
FIELD_TABLE(TimeShowOpponentView, (Component), DudaTimerView_, TimeShowOpponentVfx_, Overlay_, OpponentProfileCard_);

void DudaTimerView::Setup() {
    constexpr Vector2 BelowItsPlace{0, -180};
    // Stops running motions before the poses are written, or they could go on moving the elements
    // afterwards.
    DudaTimerVfx_->KillSequences();
    TimerPosition_->SetLocalScale(0);
    BackgroundFront_->SetLocalScale(0);
    DudaTransform_->SetAnchoredPosition(BelowItsPlace);
    DudaCanvas_->SetAlpha(0);
    RaysCanvas_->SetAlpha(0);
    RaysTransform_->SetAngle(0);
    ShineSwipe_->SetAnchoredY(0);
}

void DudaTimerView::ShowTimer() {
    // The delays set the order on screen, not the lines: the rays at 0.1 precede the back
    // background at 0.3. Growing and jumping share TimerPosition_ and start together, while the
    // shake turns a transform of its own.
    Vfx::DudaTimerVfx& vfx = *DudaTimerVfx_;
    vfx.Setup();
    vfx.ScaleBounce(BackgroundFront_, /*delay=*/0.1f);
    vfx.ScaleBounce(BackgroundBack_, 0.3f);
    vfx.FadeInOutRays(RaysCanvas_, 0.1f);
    vfx.RotateRays(RaysTransform_, 0.1f);
    vfx.ScaleBounce(TimerPosition_, 0.3f);
    vfx.Shake(TimerRotation_, 0.5f);
    vfx.JumpBounce(TimerPosition_, 0.3f);
    vfx.ShowDudaText(DudaTransform_, DudaCanvas_, 0.5f);
    vfx.Swipe(ShineSwipe_, 0.7f);
}

void TimeShowView::Setup() {
    Title_->SetAlpha(0);
    PlayerProfile_->SetAlpha(0);
    TimeShowVfx_->Setup();
    DudaTimerView_->Setup();
}

void TimeShowView::StartAnim() {
    DudaTimerView_->ShowTimer();
    TimeShowVfx_->FadeIn(Title_, /*delay=*/0.2f);
    // The profile follows the title by 0.8.
    TimeShowVfx_->FadeIn(PlayerProfile_, /*delay=*/1);
}

void TimeShowOpponentView::Setup() {
    OpponentProfileCard_->SetLocalScale(0);
    Overlay_->SetAlpha(0);
    TimeShowOpponentVfx_->Setup();
    DudaTimerView_->Setup();
}

void TimeShowOpponentView::StartAnim() {
    TimeShowOpponentVfx_->FadeIn(Overlay_, /*delay=*/0);
    TimeShowOpponentVfx_->ScaleBounce(OpponentProfileCard_, /*delay=*/0.2f);
    DudaTimerView_->ShowTimer();
}

}  // namespace Velkor::Quillo::View
