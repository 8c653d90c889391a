#pragma once

#include "quillo/controller/timer/countdown_timer_controller.h"
#include "quillo/service/text/text_key.h"

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::Controller {

/// A label with the time left: days and hours, hours and minutes, or a running clock during the last hour.
class RemainingTimeController : public Component, public ICountdownListener {
    REFLECTED(RemainingTimeController);

public:
    /// `onTimerStopped` runs when a running clock reaches zero.
    void Init(TimeSpan remainingTime, bool usesPrefix, Action<> onTimerStopped = nullptr);
    void SetPrefixText(Service::TextKey key);
    void PauseTimer() { CountdownTimerController_->Pause(); }
    void DidPause() { CountdownTimerController_->EnterBackground(); }
    void DidResume() { CountdownTimerController_->ExitBackground(); }

    void OnTimePassed(TimeSpan elapsed, bool isNextSecond, TimeSpan remaining) override;
    void OnTimerStopped() override { OnTimerStoppedCallback_(); }

private:
    void WriteDuration();

    Handle<CountdownTimerController> CountdownTimerController_;
    Handle<Engine::TextController> PrefixText_;
    Handle<Engine::TextController> DurationText_;

    TimeSpan RemainingTime_;
    Action<> OnTimerStoppedCallback_;
};

}  // namespace Velkor::Quillo::Controller
