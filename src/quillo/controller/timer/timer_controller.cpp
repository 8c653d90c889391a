/*
 * Runs a countdown shown as a flip clock: each tick that completes a second starts a flip, and the
 * landing of that flip writes the last two labels. The callback depends on two events meeting: the
 * timer's stop, which raises CallCallback_, and the landing of the flip to 0, which reads it.
 * Setup must come first, since Prepare and the ticks use what it stores.
 */
#include "quillo/controller/timer/timer_controller.h"

#include <utility>

#include "base/field_table.h"
#include "base/rounding.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/timer/timer_view.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(TimerController, (Component), TimerView_, TopMaskText_, TopMaskNewText_, BottomMaskText_,
            BottomMaskNewText_, CountdownTimerController_);

void TimerController::Setup(TimeSpan initialTime, const Handle<Engine::IAudioManager>& audioManager,
                            const Weak<Tamsel::Plugins::IVibrationsManager>& vibrationsManager, Action<> callBack) {
    InitialTime_ = initialTime;
    AudioManager_ = audioManager;
    VibrationsManager_ = vibrationsManager;
    CallBack_ = std::move(callBack);
    ResetingCountdown_ = false;
    Prepare();
}

void TimerController::StartCountDown() {
    Prepare();
    CountdownTimerController_->StartTimer();
}

void TimerController::ResetCountdown() {
    ResetingCountdown_ = true;
    CountdownTimerController_->DudaTimer();
}

void TimerController::Prepare() {
    CountdownTimerController_->Init(InitialTime_, this);
    TimerView_->Setup();
    // A flip to 0 left over from an earlier count then lands without calling back.
    CallCallback_ = false;
    for (const auto& label : {TopMaskText_, TopMaskNewText_, BottomMaskText_, BottomMaskNewText_}) {
        label->SetNumber(InitialTime_.Seconds());
    }
}

void TimerController::OnTimePassed(TimeSpan, bool secondPassed, TimeSpan remaining) {
    if (!secondPassed) return;
    // Rounded up, so 2.4 seconds left still reads 3, and 0 appears once nothing is left.
    const int seconds = CeilToInt(remaining.TotalSeconds());
    TimerView_->Flip(Bind(this, [this, seconds] { FinishFlip(seconds); }));
    TopMaskText_->SetNumber(seconds);
    BottomMaskNewText_->SetNumber(seconds);
    AudioManager_->PlaySound(seconds % 2 == 0 ? Engine::SoundEffects::TicTimer : Engine::SoundEffects::TacTimer);
    VibrationsManager_->PlayMediumImpact();
}

void TimerController::FinishFlip(int seconds) {
    TopMaskNewText_->SetNumber(seconds);
    BottomMaskText_->SetNumber(seconds);
    // After a time in the background an earlier flip may still be landing.
    if (seconds == 0 && CallCallback_) CallBack_();
}

void TimerController::OnTimerStopped() {
    // Reading the flag also clears it, so one reset silences one stop and the next count can call
    // back again.
    CallCallback_ = !std::exchange(ResetingCountdown_, false);
}

}  // namespace Velkor::Quillo::Controller
