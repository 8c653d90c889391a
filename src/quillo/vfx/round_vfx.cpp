/*
 * Animates round rows, a slider's return to zero and a timer that flips like a split-flap display.
 * Row changes are joined to one sequence opened in Setup, so Setup must come first. A timer flip
 * runs in two halves, the top one starting the bottom one, and ends with both flaps back in their
 * starting pose.
 */
#include "quillo/vfx/round_vfx.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(RoundItemVfx, (TweenVfx));
FIELD_TABLE(DudaButtonVfx, (TweenVfx));
FIELD_TABLE(TimerVfx::MaskConfig, (), (Mask, Optional), ChangingMask, ChangingMaskCanvas);
FIELD_TABLE(TimerVfx, (TweenVfx), BottomMaskConfig_, TopMaskConfig_);

namespace {

constexpr float RowSeconds = 0.3f;
constexpr float HalfFlipSeconds = 0.25f;
constexpr Vector3 Flat{0, 0, 0};
// A quarter turn about the x axis, at which a flat flap shows no face.
constexpr Vector3 EdgeOn{90, 0, 0};

}  // namespace

void RoundItemVfx::Setup() {
    TweenVfx::Setup();
    // Opens the sequence to which the two Change methods join their tweens, so that a row's size
    // and alpha change together.
    NewSequence();
}

void RoundItemVfx::ChangeLayoutHeight(const Handle<LayoutElement>& element, float size) {
    Tween_
        .Join(Tweens::Property(element, &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth, 1, RowSeconds))
        .Join(Tweens::Property(element, &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight, size,
                               RowSeconds));
}

void RoundItemVfx::ChangeCanvasAlpha(const Handle<CanvasGroup>& group, float value) {
    Tween_.Join(FadeTo(group, value, RowSeconds));
}

void DudaButtonVfx::MoveSliderToZero(const Handle<Slider>& slider) {
    // Time for a slider at 1. The duration scales with the value, so the speed is constant: from
    // 0.4 it takes 0.2 s, and from 0 no time.
    constexpr float WholeWaySeconds = 0.5f;
    NewSequence().Append(
        Tweens::Property(slider, &Slider::Value, &Slider::SetValue, 0, slider->Value() * WholeWaySeconds));
}

void TimerVfx::Setup() {
    TweenVfx::Setup();
    TopMaskConfig_.ChangingMaskCanvas->SetAlpha(0);
    TopMaskConfig_.ChangingMask->SetLocalEulerAngles(Flat);
    BottomMaskConfig_.ChangingMaskCanvas->SetAlpha(0);
    BottomMaskConfig_.ChangingMask->SetLocalEulerAngles(EdgeOn);
}

void TimerVfx::FlipTopHalf(Action<> callback) {
    const MaskConfig& top = TopMaskConfig_;
    top.ChangingMaskCanvas->SetAlpha(1);
    // The flap is hidden once it is edge-on and only then turned back to flat; the other way
    // round, it would flash up again.
    NewSequence()
        .Append(Tweens::LocalRotation(top.ChangingMask, -EdgeOn, HalfFlipSeconds))
        .Append(FadeTo(top.ChangingMaskCanvas, 0, 0))
        .Append(Tweens::LocalRotation(top.ChangingMask, Flat, 0))
        .SetEase(EaseType::InSine)
        .OnComplete(Bind(this, [this, callback] { FlipBottomHalf(callback); }));
}

void TimerVfx::FlipBottomHalf(Action<> callback) {
    const MaskConfig& bottom = BottomMaskConfig_;
    bottom.ChangingMaskCanvas->SetAlpha(1);
    // Falls from edge-on to flat, then returns at once to edge-on, ready for the next flip.
    NewSequence()
        .Append(Tweens::LocalRotation(bottom.ChangingMask, Flat, HalfFlipSeconds))
        .Append(Tweens::LocalRotation(bottom.ChangingMask, EdgeOn, 0))
        .SetEase(EaseType::OutSine)
        .OnComplete(Bind(this, [this, callback] {
            // Called after both halves, 0.5 s after the flip began, and before the flap's canvas
            // is made transparent.
            callback();
            BottomMaskConfig_.ChangingMaskCanvas->SetAlpha(0);
        }));
}

}  // namespace Velkor::Quillo::Vfx
