/*
 * Runs the loading card's slide, the overlay's fades and the endless spin of the refresh
 * indicator. The card and the indicator keep their own MainSeq_, which a new call restarts.
 */
#include "quillo/vfx/loading_vfx.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(BottomLoadingVfx, (BaseVfx), SlideTC_);
FIELD_TABLE(OverlayLoadingVfx, (BaseVfx));
FIELD_TABLE(CardsRefreshVfx, (BaseVfx), LoopTC_);

void BottomLoadingVfx::SlideAndFade(const AnyObject& rect, float y, const Handle<CanvasGroup>& group, float opacity,
                                    Action<> onComplete) {
    Restart(MainSeq_, onComplete)
        .Append(Tweens::AnchoredY(rect, y, SlideTC_.Duration))
        .Join(FadeTo(group, opacity, SlideTC_.Duration));
}

void OverlayLoadingVfx::ShowAnim(const Handle<CanvasGroup>& group, Action<> callback) {
    NewMainSequence(callback).Append(FadeTo(group, 1, Motion::Entrance));
}

void OverlayLoadingVfx::HideAnim(const Handle<CanvasGroup>& group, Action<> callback) {
    NewMainSequence(callback).Append(FadeTo(group, 0, Motion::Entrance));
}

void CardsRefreshVfx::RotateLoop(const AnyObject& rect) {
    // A spin that was killed leaves the indicator at some angle; starting from 0 makes the lap a
    // full 360 degrees.
    rect->GetTransform()->SetAngle(0);
    // Turn::Whole is needed because 0 and 360 are the same orientation, so a shortest turn would
    // not move. Linear easing hides the seam between laps.
    Restart(MainSeq_)
        .Append(Tweens::Angle(rect, 360, LoopTC_.Duration, Tweens::Turn::Whole).SetEase(EaseType::Linear))
        .SetLoops(Tween::Endless);
}

}  // namespace Velkor::Quillo::Vfx
