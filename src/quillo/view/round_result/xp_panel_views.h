#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Tamsel::Corvex::GlimFx {
class GlimFxUfoGenerator;
}

namespace Velkor::Quillo::View {

/// The effects of the XP bar of a result screen.
class XpRoadProgressBarView : public Component {
    REFLECTED(XpRoadProgressBarView);

public:
    /// That much XP flies into the bar.
    void StartXpCollect(int value, Action<> onComplete);
    void LevelUpAnim(Action<> onComplete);

private:
    Handle<KinematorBase> LeveUpKinemator_;
    Handle<KinematorBase> ArrivalKinemator_;
    Handle<Tamsel::Corvex::GlimFx::GlimFxUfoGenerator> UfoGenerator_;
};

/// The comings and goings of the button that doubles a match's XP.
class DoubleXpRewardedView : public Component {
    REFLECTED(DoubleXpRewardedView);

public:
    void ShowButton() { Kinemator_->PlayAnimation(KinemationPreset::Intro); }
    void HideButton() { Kinemator_->PlayAnimation(KinemationPreset::Outro); }
    void CollectXpAndHideButton() { Kinemator_->PlayAnimation(KinemationPreset::Collect); }
    /// How much XP will fly to the bar. The button blinks.
    void SetDoubleRewardedXpAmout(int value);
    void DoubleRewardedXpBlink() { BlinkKinemator_->PlayAnimation(KinemationPreset::Attention); }

private:
    Handle<KinematorBase> Kinemator_;
    /// An animator of its own, so that a blink does not cut the entrance short.
    Handle<KinematorBase> BlinkKinemator_;
    Handle<Tamsel::Corvex::GlimFx::GlimFxUfoGenerator> UfoGenerator_;
};

}  // namespace Velkor::Quillo::View
