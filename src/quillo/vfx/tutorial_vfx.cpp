/*
 * Fades the tutorial's parts in one-off sequences and loops the hand's tap in a sequence of its
 * own, so a fade leaves the tap running.
 */
#include "quillo/vfx/tutorial_vfx.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(TutorialVfx, (BaseVfx));

void TutorialVfx::DoFade(const Handle<CanvasGroup>& group, float value, float duration, float delay,
                         Action<> callback) {
    NewMainSequence(callback).Insert(delay, FadeTo(group, value, duration));
}

void TutorialVfx::DoPointerAnim(const AnyObject& pointerUp, const AnyObject& pointerDown) {
    constexpr float PressSeconds = 0.5f;
    constexpr float ReleaseSeconds = 1;
    // The pose is set before the sequence is built. The last two steps return to this same pose,
    // so the endless loop repeats without a jump.
    pointerDown->SetActive(false);
    pointerUp->SetActive(true);
    const Sequence tap = Restart(PointerAnimMainSeq_);
    DoSetActive(tap, pointerDown, true, PressSeconds);
    DoSetActive(tap, pointerUp, false, PressSeconds);
    DoSetActive(tap, pointerDown, false, ReleaseSeconds);
    DoSetActive(tap, pointerUp, true, ReleaseSeconds);
    tap.SetLoops(Tween::Endless);
}

}  // namespace Velkor::Quillo::Vfx
