/*
 * Writes a wait as text in one of three forms and, for the last hour, keeps it running. Init
 * stores the wait and callback, WriteDuration chooses the form, and the countdown timer calls back
 * to rewrite the clock or end it.
 */
#include "quillo/controller/timer/remaining_time_controller.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/format.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(RemainingTimeController, (Component), CountdownTimerController_, (PrefixText_, Optional), DurationText_);

namespace {

/// Whole minutes and seconds, two digits each. The clock starts with a full hour left, which the minutes of the hour
/// alone would show as "00:00".
std::string Clock(TimeSpan left) {
    // Negative time becomes zero and fractions are cut: 59.9 seconds give "00:59", a full hour
    // "60:00".
    const int seconds = static_cast<int>(std::max(left, TimeSpan::Zero()).TotalSeconds());
    return Strings::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

}  // namespace

void RemainingTimeController::Init(TimeSpan remainingTime, bool usesPrefix, Action<> onTimerStopped) {
    OnTimerStoppedCallback_ = std::move(onTimerStopped);
    RemainingTime_ = remainingTime;
    if (PrefixText_) PrefixText_->SetActive(usesPrefix);
    WriteDuration();
}

void RemainingTimeController::SetPrefixText(Service::TextKey key) {
    PrefixText_->SetTextKey(key);
}

void RemainingTimeController::OnTimePassed(TimeSpan elapsed, bool, TimeSpan) {
    const std::string clock = Clock(RemainingTime_ - elapsed);
    // Called on every update, but the text changes about once a second.
    if (clock != DurationText_->CurrentText()) DurationText_->SetText(clock);
}

void RemainingTimeController::WriteDuration() {
    const TimeSpan left = RemainingTime_;
    // Ends a clock left from an earlier Init, which would overwrite the new text, without running
    // the callback.
    CountdownTimerController_->FullDuda();
    if (left > TimeSpan::FromDays(1)) {
        DurationText_->SetTextKey(Service::TextKey::timer_remaining_time_days, {left.Days(), left.Hours()});
    } else if (left > TimeSpan::FromHours(1)) {
        // Exactly one day lands here, and TotalHours gives 24 where Hours would give 0.
        DurationText_->SetTextKey(Service::TextKey::timer_remaining_time_hours,
                                  {static_cast<int>(left.TotalHours()), left.Minutes()});
    } else {
        DurationText_->SetText(Clock(left));
        CountdownTimerController_->Init(left, this);
        CountdownTimerController_->StartTimer();
    }
}

}  // namespace Velkor::Quillo::Controller
