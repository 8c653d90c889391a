/*
 * Measures a countdown with a stopwatch and tells a listener about it on each update until the
 * target is reached. Init sets the target and listener, StartTimer or Restart sets it going, and
 * flags decide whether OnUpdate reports.
 */
#include "quillo/controller/timer/countdown_timer_controller.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(CountdownTimerController, (Component));

const TimeSpan CountdownTimerController::CountToThree = TimeSpan::FromSeconds(3);

void CountdownTimerController::Init(TimeSpan targetTime, const Handle<ICountdownListener>& listener) {
    Listener_ = listener;
    Rewind(targetTime);
    Playing_ = false;
    Initialized_ = true;
}

void CountdownTimerController::StartTimer() {
    ElapsedTime_ = {};
    TimeCounter_.Restart();
    Playing_ = true;
}

// Keeps the listener, and relies on an earlier Init.
void CountdownTimerController::Restart(TimeSpan duration) {
    Rewind(duration);
    Playing_ = true;
}

void CountdownTimerController::DudaTimer() {
    // Stopped before the listener hears of it, so a Restart from within OnTimerStopped stays in
    // force.
    FullDuda();
    if (const auto listener = Listener_.Lock(); Listener_) listener->OnTimerStopped();
}

void CountdownTimerController::FullDuda() {
    TimeCounter_.Stop();
    Playing_ = false;
}

void CountdownTimerController::Pause() {
    TimeCounter_.Stop();
    Paused_ = true;
}

void CountdownTimerController::Resume() {
    if (Initialized_) TimeCounter_.Start();
    Paused_ = false;
}

void CountdownTimerController::EnterBackground() {
    // Only silences the reports; the stopwatch runs on. Leaving at 20 seconds for 15 makes the
    // next report 35.
    if (Playing_ && !Paused_) OnBackground_ = true;
}

void CountdownTimerController::ExitBackground() {
    if (Playing_ && !Paused_) OnBackground_ = false;
}

void CountdownTimerController::OnUpdate() {
    if (!Initialized_ || Paused_ || OnBackground_ || !Playing_) return;
    // Capped so that the remaining time ends at exactly zero.
    ElapsedTime_ = std::min(TimeCounter_.Elapsed(), TargetTime_);
    const TimeSpan remaining = RemainingTime();
    // From 9.02 to 8.99 the ceiling drops from 10 to 9: a new second.
    const bool isNextSecond = std::ceil(remaining.TotalSeconds()) != std::ceil(LastRemaining_.TotalSeconds());
    if (const auto listener = Listener_.Lock(); Listener_)
        listener->OnTimePassed(ElapsedTime_, isNextSecond, remaining);
    LastRemaining_ = remaining;
    if (remaining <= TimeSpan()) DudaTimer();
}

void CountdownTimerController::Rewind(TimeSpan targetTime) {
    TargetTime_ = targetTime;
    LastRemaining_ = targetTime;
    ElapsedTime_ = {};
    OnBackground_ = false;
    Paused_ = false;
    TimeCounter_.Restart();
}

}  // namespace Velkor::Quillo::Controller
