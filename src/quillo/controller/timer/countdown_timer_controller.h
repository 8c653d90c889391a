#pragma once

#include "base/clock.h"
#include "base/time_span.h"
#include "engine/scene/component.h"

namespace Velkor::Quillo::Controller {

/// Counts real time down and reports it every frame. Time in the background counts; paused time does not.
class CountdownTimerController : public Component {
    REFLECTED(CountdownTimerController);

public:
    class ICountdownListener : public virtual Object {
    public:
        /// `isNextSecond`: the remaining time, rounded up to whole seconds, differs from the previous frame's.
        virtual void OnTimePassed(TimeSpan elapsed, bool isNextSecond, TimeSpan remaining) = 0;
        virtual void OnTimerStopped() = 0;
    };

    static const TimeSpan CountToThree;

    /// Nothing is reported until StartTimer or Restart.
    void Init(TimeSpan targetTime, const Handle<ICountdownListener>& listener);
    void StartTimer();
    void Restart(TimeSpan duration);
    /// Stops, and tells the listener.
    void DudaTimer();
    /// Stops without telling the listener.
    void FullDuda();
    void AddTime(TimeSpan duration) { TargetTime_ = TargetTime_ + duration; }
    void Pause();
    void Resume();
    void EnterBackground();
    void ExitBackground();

    TimeSpan TargetTime() const { return TargetTime_; }
    /// As of the last report.
    TimeSpan ElapsedTime() const { return ElapsedTime_; }
    TimeSpan RemainingTime() const { return TargetTime_ - ElapsedTime_; }
    bool Initialized() const { return Initialized_; }
    bool Playing() const { return Playing_; }
    bool Paused() const { return Paused_; }
    bool OnBackground() const { return OnBackground_; }

private:
    void OnUpdate() override;
    void Rewind(TimeSpan targetTime);

    Stopwatch TimeCounter_;
    TimeSpan TargetTime_;
    TimeSpan ElapsedTime_;
    TimeSpan LastRemaining_;
    bool OnBackground_ = false;
    bool Playing_ = false;
    bool Paused_ = false;
    bool Initialized_ = false;
    Handle<ICountdownListener> Listener_;
};

using ICountdownListener = CountdownTimerController::ICountdownListener;

}  // namespace Velkor::Quillo::Controller
