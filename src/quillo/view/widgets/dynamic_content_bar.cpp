/*
 * Fills a bar and runs its number over a set time. Setup stores both ends and shows the start,
 * Animate starts the clock, and OnUpdate draws the state until the time is up and then calls back.
 * Setup during a run stops it without calling back.
 */
#include "quillo/view/widgets/dynamic_content_bar.h"

#include <utility>

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/rounding.h"
#include "engine/scene/time.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(DynamicContentBar, (Component), Orientation_, UpdateTime_, Curve_, ShowTotalXp_, XpTextp_, Fill_);

void DynamicContentBar::Setup(float fromPercentage, float toPercentage, int fromNumber, int toNumber, int totalNumber) {
    AnimateBar_ = false;
    FromPercentage_ = fromPercentage;
    ToPercentage_ = toPercentage;
    FromNumber_ = fromNumber;
    ToNumber_ = toNumber;
    TotalNumber_ = totalNumber;
    ShowFill(fromPercentage);
    OnSetupAnim(fromPercentage);
    ShowNumber(fromNumber);
}

void DynamicContentBar::Animate(Action<> onComplete) {
    if (!CanAnimate()) return onComplete();
    OnComplete_ = std::move(onComplete);
    StartTime_ = Time::Now();
    AnimateBar_ = true;
}

void DynamicContentBar::OnUpdate() {
    if (!AnimateBar_) return;
    // A duration of zero or less ends the animation at the first update.
    const float time = UpdateTime_ > 0 ? Clamp01((Time::Now() - StartTime_) / UpdateTime_) : 1;
    const float progress = Curve_.Evaluate(time);
    // The exact target is shown once the curve reaches 1, so rounding cannot miss it.
    ShowNumber(progress >= 1 ? ToNumber_ : RoundToInt(LerpUnclamped<double>(FromNumber_, ToNumber_, progress)));
    const float percentage = LerpUnclamped(FromPercentage_, ToPercentage_, progress);
    ShowFill(percentage);
    OnUpdateAnim(percentage);
    // Tests the time and not the progress, since a curve may touch 1 early.
    if (time < 1) return;
    AnimateBar_ = false;
    // Emptied before the call, so that a callback may start the next animation and its own
    // callback is kept.
    std::exchange(OnComplete_, nullptr)();
}

void DynamicContentBar::ShowFill(float percentage) {
    Fill_->SetAnchorMax(Orientation_ == Orientation::Horizontal ? Vector2(percentage, 1) : Vector2(1, percentage));
}

void DynamicContentBar::ShowNumber(int number) {
    XpTextp_->SetText(ShowTotalXp_ ? fmt::format("{}/{}", number, TotalNumber_) : std::to_string(number));
}

}  // namespace Velkor::Quillo::View
