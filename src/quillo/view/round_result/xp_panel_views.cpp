/*
 * Hands XP amounts to the effect generators and plays the matching animations, passing completion
 * callbacks straight on to the animators.
 */
#include "quillo/view/round_result/xp_panel_views.h"

#include "base/field_table.h"
#include "tamsel/corvex/glim_fx/glim_fx_ufo_generator.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(XpRoadProgressBarView, (Component), LeveUpKinemator_, ArrivalKinemator_, UfoGenerator_);
FIELD_TABLE(DoubleXpRewardedView, (Component), Kinemator_, BlinkKinemator_, UfoGenerator_);

void XpRoadProgressBarView::StartXpCollect(int value, Action<> onComplete) {
    UfoGenerator_->SetAmount(value);
    ArrivalKinemator_->PlayAnimation(KinemationPreset::Intro, std::move(onComplete));
}

void XpRoadProgressBarView::LevelUpAnim(Action<> onComplete) {
    LeveUpKinemator_->PlayAnimation(KinemationPreset::Intro, std::move(onComplete));
}

// Each call blinks the button, even when the amount is the same as before, because nothing
// compares it with the last one.
void DoubleXpRewardedView::SetDoubleRewardedXpAmout(int value) {
    UfoGenerator_->SetAmount(value);
    DoubleRewardedXpBlink();
}

}  // namespace Velkor::Quillo::View
