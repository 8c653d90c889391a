/*
 * Counts numbers up or down in steps and moves an icon, with sequences that BaseVfx waits for.
 * Both StartTextAnimation methods leave the steps to AddCounting, and deal with equal values
 * themselves by completing at once, because AddCounting divides by the difference.
 */
#include "quillo/vfx/counter_vfx.h"

#include <algorithm>
#include <cstdlib>

#include "base/field_table.h"
#include "base/rounding.h"

namespace Velkor::Quillo::Vfx {

FIELD_TABLE(HeaderItemVfx, (BaseVfx), AnimationTC_, AnimationType_, IconRectTransform_, CoinStartYPos_, CoinFinalYPos_,
            GemMaxZRot_, GemMinZRot_);
FIELD_TABLE(TextAnimVfx, (BaseVfx), AnimationTC_);

namespace {

constexpr float HeaderStepSeconds = 0.1f;
constexpr float TextStepSeconds = 0.04f;
constexpr float CoinHopSeconds = 0.08f;
constexpr float GemSwingSeconds = 0.1f;

/// How many intervals cover the duration, rounding errors aside.
int IntervalsIn(float duration, float interval) {
    // Keeps a quotient such as 10.000001, a rounding error away from 10, from becoming 11
    // intervals. The result is at least 1, even for a zero duration.
    constexpr double Tolerance = 1e-4;
    return std::max(CeilToInt(duration / interval - Tolerance), 1);
}

/// Fills `sequence` with the steps between two different values.
void AddCounting(const Sequence& sequence, int from, int to, float duration, float shortestInterval,
                 const Action<int>& onUpdate) {
    const int delta = to - from;
    // With a shortest interval of 0.04, a difference of 10 over 0.5 seconds steps every 0.05. A
    // difference of 100 over 0.4 would step every 0.004, so it is held to 0.04 and makes 10 steps
    // of 10.
    const float interval = std::max(duration / static_cast<float>(std::abs(delta)), shortestInterval);
    const int steps = IntervalsIn(duration, interval);
    sequence.AppendInterval(interval)
        .AppendCallback([onUpdate, value = from, change = delta / steps]() mutable { onUpdate(value += change); })
        .SetLoops(steps);
}

}  // namespace

void HeaderItemVfx::StartSliderAnimation(const Handle<Slider>& slider, float value, Action<> onComplete) {
    NewMainSequence(onComplete).Append(Tweens::Property(slider, &Slider::Value, &Slider::SetValue, value, value));
}

void HeaderItemVfx::StartCollectAnimation(Action<> onComplete) {
    // Checked before the main sequence is made, since the count would otherwise include one that
    // the throw had left empty.
    if (!IsDefined(AnimationType_)) throw ArgumentOutOfRangeError("AnimationType");
    const Sequence sequence = NewMainSequence(Bind(this, [this, onComplete] {
        onComplete();
        ResetIcon();
    }));
    if (AnimationType_ == CollectAnimType::Coin) {
        // A hop there and back takes 0.16 seconds, and whole hops cover the duration: 0.4 seconds
        // need 3, which last 0.48.
        sequence.Append(Tweens::AnchoredY(IconRectTransform_, CoinFinalYPos_, CoinHopSeconds))
            .Append(Tweens::AnchoredY(IconRectTransform_, CoinStartYPos_, CoinHopSeconds))
            .SetLoops(IntervalsIn(AnimationTC_.Duration, 2 * CoinHopSeconds));
    } else {
        sequence.Append(Tweens::Angle(IconRectTransform_, GemMaxZRot_, GemSwingSeconds))
            .Append(Tweens::Angle(IconRectTransform_, GemMinZRot_, GemSwingSeconds))
            .Append(Tweens::Angle(IconRectTransform_, 0, GemSwingSeconds / 2))
            .SetLoops(IntervalsIn(AnimationTC_.Duration, 2 * GemSwingSeconds));
    }
}

void HeaderItemVfx::ResetIcon() {
    IconRectTransform_->SetAnchoredY(CoinStartYPos_);
    IconRectTransform_->SetAngle(0);
}

void HeaderItemVfx::StartTextAnimation(int previousValue, int newValue, Action<std::string> onUpdate,
                                       Action<> onComplete) {
    if (previousValue == newValue) return onComplete();
    TextAnimSeq_ = NewMainSequence(onComplete);
    AddCounting(TextAnimSeq_, previousValue, newValue, AnimationTC_.Duration, HeaderStepSeconds,
                [onUpdate](int value) { onUpdate(std::to_string(value)); });
}

void TextAnimVfx::StartTextAnimation(int previousValue, int newValue, Action<int> onUpdate, Action<> onComplete) {
    // The delay is a main sequence of its own, and the counting starts from its completion.
    // NewMainSequence runs `count` before it marks the delay as finished, so the callback given to
    // Setup doesn't come between the two.
    const Action<> count = Bind(this, [=, this] {
        if (previousValue == newValue) return onComplete();
        AddCounting(NewMainSequence(onComplete), previousValue, newValue, AnimationTC_.Duration, TextStepSeconds,
                    onUpdate);
    });
    NewMainSequence(count).AppendInterval(AnimationTC_.Delay);
}

}  // namespace Velkor::Quillo::Vfx
