/*
 * Animates the letter wheel, its texts, the buttons around it, its sparks and a looping swipe
 * hint. The scene class records where the buttons rest in Setup, and its later slides are measured
 * from there. The wheel keeps separate sequences for the letter swap, the disc and the slow-spin
 * message, so one can be restarted or killed without the others. The sparks use no tween: they are
 * recomputed on update from how far the wheel has turned.
 */
#include "quillo/vfx/letter_selection_vfx.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "engine/scene/time.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(LetterSelectionVfx::FadeConfig, (), UiRect, UiGroup, MoveAmount, HideWhenPowerupsDisabled);
FIELD_TABLE(LetterSelectionVfx, (TweenVfx), Roullete_, InstructionText_, (UiRoot_, Optional), FadeConfigList_);
FIELD_TABLE(RoulleteVfx, (BaseVfx), Disc_, QuestionMarkText_, LetterText_, SlowFeedbackText_, InstructionText_,
            RoulleteFlash_, RoulleteBlast_);
FIELD_TABLE(RoulleteParticlesVfx::ParticleEmissionSetup, (), Particle, MinEmissionRate, MaxEmissionRate,
            ShouldInvertSpeed);
FIELD_TABLE(RoulleteParticlesVfx, (Component), ParticleSetupList_, RoulleteRect_, MinAngularSpeed_, MaxAngularSpeed_);
FIELD_TABLE(TooltipVfx, (TweenVfx), TipRect_, IconHolder_, IconFrame1_, IconFrame2_);

namespace {

constexpr float SceneSeconds = 0.5f;
constexpr float InstructionFadeSeconds = 0.2f;
constexpr float FeedbackFadeSeconds = 0.3f;
constexpr float FeedbackHoldSeconds = 2;
constexpr float TooltipPauseSeconds = 6;

}  // namespace

void LetterSelectionVfx::Setup() {
    TweenVfx::Setup();
    // The buttons must be at rest here, before any slide, because JoinSlide takes these positions
    // as its end points.
    for (FadeConfig& button : FadeConfigList_) button.OriginalPosition = button.UiRect->AnchoredPosition();
    // The small scale and the zero alpha are the starting values from which StartSceneAnimation
    // grows and fades in.
    Roullete_->SetLocalScale(0.3f);
    InstructionText_->SetAlpha(0);
    StartSceneAnimation();
}

void LetterSelectionVfx::StartSceneAnimation() {
    NewSequence()
        .Append(Tweens::Scale(Roullete_, 1.f, SceneSeconds))
        .Join(FadeTo(InstructionText_, 1, SceneSeconds))
        .SetEase(EaseType::OutBounce);
}

void LetterSelectionVfx::EndSceneAnimation(Action<> callback) {
    const float rootWidth = UiRoot_ ? UiRoot_->Width() : Canvas::RootOf(this)->GetTransform()->Width();
    // Moves the wheel just past the left edge if it is anchored and pivoted at the centre. With a
    // root 400 wide and a wheel 200 wide, x becomes -(400 + 200) / 2 = -300, which puts the
    // wheel's right edge at -200, the root's left edge.
    const Sequence exit = NewSequence()
                              .Append(FadeTo(InstructionText_, 0, SceneSeconds))
                              .Join(Tweens::AnchoredX(Roullete_, -(rootWidth + Roullete_->Width()) / 2, SceneSeconds))
                              .OnComplete(callback);
    for (const FadeConfig& button : FadeConfigList_) {
        if (button.UiGroup) exit.Join(FadeTo(button.UiGroup, 0, SceneSeconds));
    }
}

void LetterSelectionVfx::ShowButtons(Action<> onComplete) {
    // The slides join this fade, so all start together, and onComplete waits for the longest of
    // them: 0.5 s if a button slides, otherwise 0.2 s.
    const Sequence show = NewSequence().Append(FadeTo(InstructionText_, 0, InstructionFadeSeconds));
    for (const FadeConfig& button : FadeConfigList_) {
        if (!button.HideWhenPowerupsDisabled) JoinSlide(show, button, true);
    }
    show.OnComplete(onComplete);
}

void LetterSelectionVfx::HideButtons() {
    const Sequence hide = NewSequence().Append(FadeTo(InstructionText_, 1, InstructionFadeSeconds));
    // Takes the whole list, including the flagged buttons that ShowButtons leaves out.
    for (const FadeConfig& button : FadeConfigList_) JoinSlide(hide, button, false);
}

void LetterSelectionVfx::JoinSlide(const Sequence& sequence, const FadeConfig& button, bool show) {
    // A button without a group is neither faded nor moved.
    if (!button.UiGroup) return;
    const Vector2 away = button.OriginalPosition + button.MoveAmount;
    // Snaps to the starting end first, so a slide that was cut short cannot shift the next one.
    // With a rest at y = 0 and the default MoveAmount, showing runs from -32 to 0 and hiding from
    // 0 to -32. The alpha is not snapped.
    button.UiRect->SetAnchoredPosition(show ? away : button.OriginalPosition);
    sequence.Join(Tweens::AnchoredPosition(button.UiRect, show ? button.OriginalPosition : away, SceneSeconds))
        .Join(FadeTo(button.UiGroup, show ? 1 : 0, SceneSeconds));
}

void RoulleteVfx::ShowSortedLetter() {
    NewMainSequence()
        .Append(FadeTo(QuestionMarkText_, 0, 0.3f))
        .Join(FadeTo(LetterText_, 1, 0.5f))
        .SetEase(EaseType::OutSine);
}

void RoulleteVfx::DoOvershoot(float angle, float tension) {
    // A tension of 0 gives 5 s, 5 gives 3 s, and 10 or more gives the minimum of 1 s. Negative
    // tensions stay at 5 s.
    const float seconds = std::clamp(5 - 0.4f * tension, 1.f, 5.f);
    Restart(OvershootSeq_).Append(Tweens::Angle(Disc_, angle, seconds).SetEase(EaseType::OutBack));
}

void RoulleteVfx::ShowSlowFeedbackText() {
    // The steps run one after another: four fades of 0.3 s and a hold of 2 s, 3.2 s in all.
    Restart(SlowFeedbackTextSeq_)
        .Append(FadeTo(InstructionText_, 0, FeedbackFadeSeconds))
        .Append(FadeTo(SlowFeedbackText_, 1, FeedbackFadeSeconds))
        .AppendInterval(FeedbackHoldSeconds)
        .Append(FadeTo(SlowFeedbackText_, 0, FeedbackFadeSeconds))
        .Append(FadeTo(InstructionText_, 1, FeedbackFadeSeconds));
}

void RoulleteVfx::HideSlowFeedbackText() {
    // Reuses the message's own sequence, so the steps still waiting there cannot bring the
    // instruction back. Both texts end up hidden.
    Restart(SlowFeedbackTextSeq_)
        .Append(FadeTo(SlowFeedbackText_, 0, FeedbackFadeSeconds))
        .Append(FadeTo(InstructionText_, 0, FeedbackFadeSeconds));
}

void RoulleteVfx::ResetInteraction() {
    NewMainSequence()
        .Append(FadeTo(QuestionMarkText_, 1, 0.1f))
        .Join(FadeTo(LetterText_, 0, 0.1f))
        .SetEase(EaseType::OutSine);
}

void RoulleteParticlesVfx::OnUpdate() {
    // Avoids dividing by zero while time stands still. PreviousRotation_ is left alone, so the
    // next running update still counts any turn made meanwhile.
    if (Time::DeltaTime() <= 0) return;
    const float angle = RoulleteRect_->Angle();
    // DeltaAngle takes the short way round: from 350 to 10 degrees is 20, not -340. Over 0.02 s
    // that makes 1000 degrees a second.
    const float angularSpeed = DeltaAngle(PreviousRotation_, angle) / Time::DeltaTime();
    PreviousRotation_ = angle;

    const bool isFast = std::abs(angularSpeed) > MinAngularSpeed_;
    // With the default limits, 675 degrees a second is halfway between 150 and 1200, so the
    // default rates of 8 and 60 give 34.
    const float share = InverseLerp(MinAngularSpeed_, MaxAngularSpeed_, std::abs(angularSpeed));
    for (const ParticleEmissionSetup& setup : ParticleSetupList_) {
        const float rate = Lerp<float>(setup.MinEmissionRate, setup.MaxEmissionRate, share);
        // At or below the minimum speed nothing is emitted; MinEmissionRate applies only just
        // above it.
        setup.Particle->EmissionRate = isFast ? std::trunc(rate) : 0;
        // The direction is left as it was while the wheel is slow.
        if (isFast && setup.ShouldInvertSpeed) setup.Particle->SpeedMultiplier = angularSpeed > 0 ? 1 : -1;
    }
}

void TooltipVfx::Setup() {
    HideFrames();
    PlayAnim();
}

void TooltipVfx::PlayAnim() {
    // Ends a loop that is already running, so two never drive the same icons. One pass takes 8.2
    // s, 6 s of it the opening pause, and the fades of zero length switch frames at once.
    Tween_.Kill();
    NewSequence()
        .Append(FadeTo(IconFrame2_, 0, 0))
        .AppendInterval(TooltipPauseSeconds)
        .Append(FadeTo(IconFrame1_, 1, 0.1f))
        .AppendInterval(0.3f)
        .Append(FadeTo(IconFrame1_, 0, 0))
        .Append(FadeTo(IconFrame2_, 1, 0))
        .AppendInterval(0.3f)
        .Append(Tweens::AnchoredY(IconHolder_, -TipRect_->Height(), 1))
        .Append(FadeTo(IconFrame2_, 0, 0.5f))
        .SetLoops(Tween::Endless);
}

void TooltipVfx::DudaAnim() {
    // Must come first, or the loop would go on writing the values that are reset below.
    Tween_.Kill();
    HideFrames();
    IconHolder_->SetAnchoredPosition({0, 0});
}

void TooltipVfx::HideFrames() {
    // Replaces the whole colour, so any tint on the frames becomes white too.
    IconFrame1_->SetColor(Color::White.WithAlpha(0));
    IconFrame2_->SetColor(Color::White.WithAlpha(0));
}

}  // namespace Velkor::Quillo::Vfx
