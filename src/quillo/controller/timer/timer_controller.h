#pragma once

#include "quillo/controller/timer/countdown_timer_controller.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "tamsel/plugins/vibrations/i_vibrations_manager.h"

namespace Velkor::Quillo::Engine {
class TextController;
}
namespace Velkor::Quillo::View {
class TimerView;
}

namespace Velkor::Quillo::Controller {

/// The flip clock of the seconds before play (templates/timer/flip_clock). It ticks and vibrates with every flip.
class TimerController : public Component, public ICountdownListener {
    REFLECTED(TimerController);

public:
    /// `callBack` runs when the flip to 0 has finished.
    void Setup(TimeSpan initialTime, const Handle<Engine::IAudioManager>& audioManager,
               const Weak<Tamsel::Plugins::IVibrationsManager>& vibrationsManager, Action<> callBack);
    /// Always from the full time.
    void StartCountDown();
    /// Abandons the count without calling back.
    void ResetCountdown();
    void DidPause() { CountdownTimerController_->EnterBackground(); }
    void DidResume() { CountdownTimerController_->ExitBackground(); }

    void OnTimePassed(TimeSpan elapsed, bool secondPassed, TimeSpan remaining) override;
    void OnTimerStopped() override;

private:
    void Prepare();
    void FinishFlip(int seconds);

    Handle<View::TimerView> TimerView_;
    // A flip uncovers the upper half and brings down the lower flap; the other two follow once it has landed.
    Handle<Engine::TextController> TopMaskText_;
    Handle<Engine::TextController> TopMaskNewText_;
    Handle<Engine::TextController> BottomMaskText_;
    Handle<Engine::TextController> BottomMaskNewText_;
    Handle<CountdownTimerController> CountdownTimerController_;

    TimeSpan InitialTime_;
    Action<> CallBack_;
    Handle<Engine::IAudioManager> AudioManager_;
    Weak<Tamsel::Plugins::IVibrationsManager> VibrationsManager_;
    bool ResetingCountdown_ = false;
    bool CallCallback_ = false;
};

}  // namespace Velkor::Quillo::Controller
