/*
 * Drives one flying object through a chain of animations, in which the end of one starts the next:
 * the intro, then the flight and its outro, or a pop on the spot. The chain pauses after the intro
 * if collecting is left to the caller. Its owner hears of the end once both the last animation and
 * a fixed wait are over. Cancelling drops that callback, and its absence tells a late arrival to
 * stop.
 */
#include "tamsel/corvex/glim_fx/glim_fx_ufo.h"

#include <utility>

#include "base/field_table.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

using Kinem::KinemationPreset;

FIELD_TABLE(GlimFxUfo, (CorvexUItemViewBase), Kinemator_, DelayBeforeKill_, AutoCollect_, GlimFxUfoCustomizer_);

void GlimFxUfo::Setup(const GlimFxUfoCustomizer& customizer) {
    if (GlimFxUfoCustomizer_.GlimFxCustomizeBaseList.empty()) GlimFxUfoCustomizer_.FindGlimFxCustomizeBaseList(this);
    if (customizer.Customize) GlimFxUfoCustomizer_.SetupByPropertiesList(customizer.GlimFxCustomizePropertiesList);
}

void GlimFxUfo::PlayAnimation(const Flight& flight, Action<> onComplete) {
    OnComplete_ = std::move(onComplete);
    Collected_ = OnAnimComplete_ = OnParticleComplete_ = false;
    Flight_ = flight;
    // The exchange tests the object's own setting while storing the flight's. With the setting
    // off, a flight with AutoCollect and a GotoDelay of 2 leaves right after the intro. Flight_
    // must be assigned before this.
    if (!std::exchange(AutoCollect_, flight.AutoCollect)) Flight_.GotoDelay = 0;

    if (flight.CenterOut) Kinemator_->SetDynamicAnimation(flight.StartingPos);
    Kinemator_->PlayAnimation(flight.CenterOut ? KinemationPreset::IntroPositive : KinemationPreset::Intro,
                              AutoCollect_ ? Action<>(Bind(this, &GlimFxUfo::Collect)) : nullptr, flight.StartDelay);
}

void GlimFxUfo::Collect() {
    // The intro's end and an outside call can both come here, and only the first may go on.
    if (std::exchange(Collected_, true)) return;
    if (Flight_.AutoPop) return End(KinemationPreset::Collect, Flight_.GotoDelay);
    Kinemator_->SetDynamicAnimation(Flight_.TargetPos);
    Kinemator_->PlayAnimation(KinemationPreset::GoToTarget, Bind(this, &GlimFxUfo::Arrive), Flight_.GotoDelay);
}

void GlimFxUfo::Arrive() {
    OnTargetReached.Invoke();
    // A listener may have cancelled the flight, whose pop must then play to its end.
    if (OnComplete_) End(KinemationPreset::Outro, 0);
}

void GlimFxUfo::End(KinemationPreset preset, float delay) {
    const Action<> animationOver = Bind(this, [this] {
        OnAnimComplete_ = true;
        CheckOnComplete();
    });
    Kinemator_->PlayAnimation(preset, animationOver, delay);
    // The wait runs from the same moment as the animation's delay, not from its end, so whichever
    // takes longer decides.
    CallAfter(DelayBeforeKill_, [this] {
        OnParticleComplete_ = true;
        CheckOnComplete();
    });
}

void GlimFxUfo::CheckOnComplete() {
    // OnComplete_ is emptied before it is called, so a callback that starts a new flight does not
    // lose the new one.
    if (OnAnimComplete_ && OnParticleComplete_) std::exchange(OnComplete_, nullptr)();
}

void GlimFxUfo::PlayCancelAnim(Action<> onComplete) {
    // Keeps a later Collect from replacing the pop with a flight.
    Collected_ = true;
    OnComplete_ = nullptr;
    Kinemator_->PlayAnimation(KinemationPreset::Collect, std::move(onComplete));
}

}  // namespace Velkor::Tamsel::Corvex::GlimFx
