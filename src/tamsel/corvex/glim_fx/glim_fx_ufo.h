#pragma once

#include "base/event.h"
#include "tamsel/corvex/glim_fx/glim_fx_customize.h"
#include "tamsel/corvex/kinem/kinemator_base.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

/// One flying object of a generator. It plays Intro (or IntroPositive, out of the source's centre), and then either
/// Collect, to pop where it is, or GoToTarget and Outro.
class GlimFxUfo : public CorvexUItemViewBase {
    REFLECTED(GlimFxUfo);

public:
    /// Positions are in the world, and delays in seconds.
    struct Flight {
        Vector3 StartingPos{0};
        Vector3 TargetPos{0};
        float StartDelay = 0;
        float GotoDelay = 0;
        bool CenterOut = false;
        bool AutoPop = false;
        bool AutoCollect = true;
    };

    /// Restyles the parts with a generator's values.
    void Setup(const GlimFxUfoCustomizer& customizer);
    void SetupOnInstance() const { GlimFxUfoCustomizer_.SetupOnInstance(); }

    /// Calls back when the last animation is over and the trails have faded.
    void PlayAnimation(const Flight& flight, Action<> onComplete);
    /// Goes on from the intro, once.
    void Collect();
    /// Pops now, and calls this callback in place of PlayAnimation's.
    void PlayCancelAnim(Action<> onComplete);

    Event<> OnTargetReached;

private:
    void Arrive();
    void End(Kinem::KinemationPreset preset, float delay);
    void CheckOnComplete();

    Handle<Kinem::KinematorBase> Kinemator_;
    /// How long the trails need, in seconds.
    float DelayBeforeKill_ = 0.4f;
    /// A template without this ignores its generator's WaitingSeconds.
    bool AutoCollect_ = true;
    GlimFxUfoCustomizer GlimFxUfoCustomizer_;

    Flight Flight_;
    Action<> OnComplete_;
    bool Collected_ = false;
    bool OnAnimComplete_ = false;
    bool OnParticleComplete_ = false;
};

}  // namespace Velkor::Tamsel::Corvex::GlimFx
