/*
 * Builds short one-off sequences for the ladder: a bar that fills, a glow, a slide and a completed
 * step. Callers supply the targets, and a completion callback where the method takes one.
 */
#include "quillo/vfx/ladder_vfx.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(ChallengerProgressionVfx, (BaseVfx));
FIELD_TABLE(LadderSceneVfx, (BaseVfx), SlideTC_);
FIELD_TABLE(ProgressionStepVfx, (BaseVfx));

void ChallengerProgressionVfx::GoToNextStep(const Handle<Slider>& slider, float value, float duration,
                                            Action<> onComplete) {
    const Tween fill = Tweens::Property(slider, &Slider::Value, &Slider::SetValue, value, duration);
    // Linear easing keeps the bar at one speed for the whole duration.
    NewMainSequence(onComplete).Append(fill.SetEase(EaseType::Linear));
}

void ChallengerProgressionVfx::ShowGlow(const AnyObject& rect) {
    DoScaleBounceOvershoot(NewMainSequence(), rect, Vector3(1), {.Duration = 0.3f});
}

void LadderSceneVfx::SlideToNext(const AnyObject& rect, Vector2 position, Action<> onComplete) {
    // Inserting at the delay makes the slide start 0.3 s in by default and end at 0.8 s, when the
    // callback is due.
    NewMainSequence(onComplete).Insert(SlideTC_.Delay, Tweens::AnchoredPosition(rect, position, SlideTC_.Duration));
}

void ProgressionStepVfx::ShowStepComplete(const AnyObject& step, const AnyObject& stamp) {
    constexpr float Seconds = 0.5f;
    const Sequence main = NewMainSequence();
    DoScaleBounceOvershoot(main, step, Vector3(1), {.Duration = Seconds});
    // Inserted at 0, the stamp's tween runs beside the bounce instead of after it.
    main.Insert(0, Tweens::Scale(stamp, 0.f, Seconds));
}

}  // namespace Velkor::Quillo::Vfx
