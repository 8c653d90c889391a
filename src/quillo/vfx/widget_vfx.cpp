/*
 * Holds the motions of the small widgets, from the banner to the settings knob. Effects that
 * repeat or may be interrupted keep their sequence in a member and go through Restart, so a new
 * call takes over from the old run; the list entrance and the knob use a new main sequence per
 * call. ShakeVfx needs its Setup first, since the shakes insert into the sequence stored there.
 */
#include "quillo/vfx/widget_vfx.h"

#include "base/field_table.h"
#include "base/random.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(BannerNotificationVfx, (BaseVfx), ShowTC_, StandByTC_, HideTC_);
FIELD_TABLE(GameModeToggleVfx, (BaseVfx), BackgroundMask_);
FIELD_TABLE(ShakeVfx, (BaseVfx), ShakeDuration_, ShakeAngle_, ColorAnimationCurve_, RotationAnimationCurve_);
FIELD_TABLE(ShowInSequenceVfx, (BaseVfx));
FIELD_TABLE(SparklesVfx::RandomIntervalConfig, (), ShowIntervalFrom, ShowIntervalTo, ShowDuration, HideIntervalFrom,
            HideIntervalTo, HideDuration);
FIELD_TABLE(SparklesVfx, (BaseVfx), RandomIntervalConfigList_, LastIntervalFrom_, LastIntervalTo_);
FIELD_TABLE(TextLoopVfx, (BaseVfx));
FIELD_TABLE(SettingToggleItemVfx, (BaseVfx));

namespace {

constexpr float ModeToggleMargin = 98;
constexpr float SparkleDegreesPerSecond = -30;
constexpr float TextLoopUnitsPerSecond = 30;

}  // namespace

void BannerNotificationVfx::ShowAndHide(const AnyObject& panel, Action<> callback) {
    Restart(MainSeq_, callback)
        .Append(Tweens::AnchoredY(panel, 0, ShowTC_.Duration))
        .AppendInterval(StandByTC_.Duration);
    AppendHide(panel);
}

void BannerNotificationVfx::ForceHide(const AnyObject& panel, Action<> callback) {
    Restart(MainSeq_, callback);
    AppendHide(panel);
}

// The panel rises by its own height, read when the sequence is built and not when the tween
// starts. The wait after it is as long as the move, so with the default 0.25 s the sequence ends
// 0.5 s after hiding begins.
void BannerNotificationVfx::AppendHide(const AnyObject& panel) {
    MainSeq_.Append(Tweens::AnchoredY(panel, panel->GetTransform()->Height(), HideTC_.Duration))
        .AppendInterval(HideTC_.Duration);
}

void GameModeToggleVfx::ToClassic() {
    SlideTo({0, 0, ModeToggleMargin, 0});
}

void GameModeToggleVfx::ToZen() {
    SlideTo({ModeToggleMargin, 0, 0, 0});
}

// The two modes swap the 98 between the first and third components. Both move in one tween, so on
// the way from one mode to the other their sum stays 98 and the highlight slides without changing
// width.
void GameModeToggleVfx::SlideTo(Vector4 margins) {
    PrepareAnim();
    MainSeq_.Append(Tweens::Property(BackgroundMask_, &RectMask::Padding, &RectMask::SetPadding, margins, 0.5f));
}

// Puts a peak in the middle of each of six equal slices, alternating 1 and -1: 1 at 1/12, -1 at
// 3/12, 1 at 5/12 and so on. Two slices make one full shake. As an ease, 1 means the full
// ShakeAngle_ and -1 the same angle to the other side.
AnimationCurve ShakeVfx::ThreeShakes() {
    constexpr int Swings = 6;
    AnimationCurve curve{{{0, 0}}};
    for (int swing = 0; swing < Swings; ++swing) {
        curve.Keys.push_back({(static_cast<float>(swing) + 0.5f) / Swings, swing % 2 == 0 ? 1.f : -1.f, 0});
    }
    curve.Keys.push_back({1, 0});
    return curve;
}

void ShakeVfx::Setup(const Handle<Graphic>& text, Action<> onComplete) {
    if (text) text->SetColor(Color::White);
    MainSeq_ = NewMainSequence(onComplete);
}

void ShakeVfx::ShakeRotation(const AnyObject& rect) {
    MainSeq_.Insert(0, Tweens::Angle(rect, ShakeAngle_, ShakeDuration_).SetEase(RotationAnimationCurve_));
}

// Runs from the time 0 of the shared sequence, together with the rotation and for the same
// duration. The curve returns the text to the colour it started from, which is the white that
// Setup gave it.
void ShakeVfx::ShakeColor(const Handle<Graphic>& text, Color color) {
    MainSeq_.Insert(0, Tweens::Property(text, &Graphic::GetColor, &Graphic::SetColor, color, ShakeDuration_)
                           .SetEase(ColorAnimationCurve_));
}

// Fade and slide start at the same delay and last equally long. Only the end values are given
// here, so the caller places the item and sets its alpha beforehand.
void ShowInSequenceVfx::FadeinSlide(const AnyObject& rect, const Handle<CanvasGroup>& group, float duration,
                                    float delay, Action<> callback) {
    NewMainSequence(callback)
        .Insert(delay, FadeTo(group, 1, duration).SetEase(EaseType::Linear))
        .Insert(delay, Tweens::AnchoredPosition(rect, {0, 0}, duration).SetEase(EaseType::OutQuad));
}

// The random waits are drawn once, while the sequence is built, so each loop of a picture repeats
// the same rhythm. Sequences are kept per picture, so starting one again leaves the others
// running.
void SparklesVfx::StartSparkles(const Handle<Graphic>& image) {
    Random& random = Random::Shared();
    const Sequence twinkle = Restart(Twinkles_[image]);
    RectTransform* transform = image->GetTransform();
    const auto turn = [transform](float degrees) { transform->SetAngle(degrees); };
    for (const RandomIntervalConfig& config : RandomIntervalConfigList_) {
        twinkle.AppendInterval(random.Range(config.ShowIntervalFrom, config.ShowIntervalTo));
        const float shows = twinkle.Duration();
        twinkle.Append(FadeTo(image, 1, config.ShowDuration));
        twinkle.AppendInterval(random.Range(config.HideIntervalFrom, config.HideIntervalTo));
        twinkle.Append(FadeTo(image, 0, config.HideDuration));
        // The spark turns at one rate through the whole pass, but only the stretch in which it is seen is played: a
        // clear spark left where it is costs a frame nothing.
        const float hides = twinkle.Duration();
        // The angle is the rate times the time in the pass: a spark seen from 0.5 s to 2.5 s turns
        // from -15 to -75 degrees in 2 s.
        const Tween seen = Tweens::Value(transform, SparkleDegreesPerSecond * shows, SparkleDegreesPerSecond * hides,
                                         hides - shows, turn);
        twinkle.Insert(shows, seen.SetEase(EaseType::Linear));
    }
    twinkle.AppendInterval(random.Range(LastIntervalFrom_, LastIntervalTo_));
    transform->SetAngle(0);
    twinkle.SetLoops(Tween::Endless);
}

void TextLoopVfx::Anim(const AnyObject& rect, float value) {
    // The duration grows with the distance to keep the speed constant: 90 units take 3 s. The loop
    // is set on the pass and not on the outer sequence, so the 1 s pause comes only once.
    const Tween pass = Tweens::AnchoredX(rect, -value, value / TextLoopUnitsPerSecond);
    Restart(MainSeq_).AppendInterval(1).Append(pass.SetEase(EaseType::Linear).SetLoops(Tween::Endless));
}

void SettingToggleItemVfx::MoveToggle(const AnyObject& knob, float x) {
    NewMainSequence().Append(Tweens::AnchoredX(knob, x, 0.2f).SetEase(EaseType::InOutSine));
}

}  // namespace Velkor::Quillo::Vfx
