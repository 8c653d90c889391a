/*
 * Builds the tweens that bring in the time display, the opponent and the duda timer. The first two
 * classes open a new sequence on each call, so their calls don't share a timeline. DudaTimerVfx
 * puts its motions into one shared sequence, which Setup must have started first.
 */
#include "quillo/vfx/time_show_vfx.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(TimeShowVfx, (TweenVfx));
FIELD_TABLE(TimeShowOpponentVfx, (TweenVfx));
FIELD_TABLE(DudaTimerVfx, (BaseVfx));

namespace {

// Grows the target past its size to 1.2, dips to 0.95 and settles at 1. The three steps take 0.8 +
// 0.2 + 0.1 = 1.1 s, after whatever wait the sequence already holds.
void AppendScaleBounce(const Sequence& sequence, const AnyObject& target) {
    sequence.Append(Tweens::Scale(target, 1.2f, 0.8f))
        .Append(Tweens::Scale(target, 0.95f, 0.2f))
        .Append(Tweens::Scale(target, 1.f, 0.1f))
        .SetEase(EaseType::OutCirc);
}

}  // namespace

void TimeShowVfx::FadeIn(const Handle<CanvasGroup>& group, float delay) {
    NewSequence().Insert(delay, FadeTo(group, 1, 0.5f));
}

void TimeShowOpponentVfx::FadeIn(const Handle<CanvasGroup>& group, float delay) {
    NewSequence().Insert(delay, FadeTo(group, 1, 0.2f));
}

void TimeShowOpponentVfx::ScaleBounce(const AnyObject& rect, float delay) {
    AppendScaleBounce(NewSequence().AppendInterval(delay), rect);
}

// Each part goes in at time 0, so motions overlap and every delay counts from the same start. The
// part is inserted while it holds only its wait; the caller then appends the motion to the
// returned sequence.
Sequence DudaTimerVfx::After(float delay) {
    const Sequence part = NewMainSequence().AppendInterval(delay);
    MainSequence_.Insert(0, part);
    return part;
}

void DudaTimerVfx::ScaleBounce(const AnyObject& target, float delay) {
    AppendScaleBounce(After(delay), target);
}

void DudaTimerVfx::Shake(const AnyObject& target, float delay) {
    const Sequence shake = After(delay).SetEase(EaseType::OutCirc);
    for (const float degrees : {-20, 19, -12, 10, -4, 3, 0, 0}) shake.Append(Tweens::Angle(target, degrees, 0.12f));
}

void DudaTimerVfx::JumpBounce(const AnyObject& target, float delay) {
    After(delay).Append(Tweens::Jump(target, {0, 0}, /*height=*/40, /*jumps=*/1, 0.4f));
}

void DudaTimerVfx::Swipe(const AnyObject& target, float delay) {
    After(delay).Append(Tweens::AnchoredY(target, -670, 1));
}

// The rays are visible for 0.3 + 0.5 + 0.3 = 1.1 s, less than the 1.5 s turn in RotateRays, so
// with equal delays they vanish while still turning.
void DudaTimerVfx::FadeInOutRays(const Handle<CanvasGroup>& group, float delay) {
    After(delay).Append(FadeTo(group, 1, 0.3f)).AppendInterval(0.5f).Append(FadeTo(group, 0, 0.3f));
}

void DudaTimerVfx::RotateRays(const AnyObject& target, float delay) {
    After(delay).Append(Tweens::Angle(target, -70, 1.5f));
}

void DudaTimerVfx::ShowDudaText(const AnyObject& rect, const Handle<CanvasGroup>& group, float delay) {
    After(delay)
        .Append(FadeTo(group, 1, 0.3f))
        .Join(Tweens::AnchoredY(rect, 35, 0.8f))
        .Append(Tweens::AnchoredY(rect, -10, 0.3f))
        .Append(Tweens::AnchoredY(rect, 0, 0.3f))
        .SetEase(EaseType::OutCirc);
}

}  // namespace Velkor::Quillo::Vfx
