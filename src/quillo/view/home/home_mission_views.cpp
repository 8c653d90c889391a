/*
 * Holds the small animations of the home screen's missions and prizes. The missions' card delays
 * its highlight and chains its tooltip's exit to its entrance, the toast fills its bar through an
 * effect, and the prize icon is prepared at zero size and revealed later. The three views share no
 * state.
 */
#include "quillo/view/home/home_mission_views.h"

#include "base/field_table.h"
#include "engine/render/image.h"
#include "quillo/vfx/collectible_vfx.h"
#include "quillo/vfx/navigation_vfx.h"
#include "quillo/view/skins/skin_views.h"
#include "tamsel/corvex/glim_fx/glim_fx_material_layer.h"

namespace Velkor::Quillo::View {

namespace {

constexpr float HighlightDelaySeconds = 1;

}  // namespace

FIELD_TABLE(MissionsButtonCardView, (Component), TooltipKinemator_, ShowTooltipTimer_, HighlightKinem_,
            GlimFxMaterialLayer_, ShowTooltip);
FIELD_TABLE(MissionToastView, (Component), FillImage_, FillVfx_, FillDuration_, ToastKinem_);
FIELD_TABLE(CollectiblePrizeIconView, (Component), IconHolderRectTransform_, PlusIcon_, CollectiblePrizeIconVfx_,
            SkinIconView_);

void MissionsButtonCardView::ShowHighlight() {
    // The method is bound to this component and runs after HighlightDelaySeconds, so the call
    // returns before anything is seen.
    CallAfter(HighlightDelaySeconds, Bind(this, &MissionsButtonCardView::ShowHighlightDelayed));
}

void MissionsButtonCardView::ShowHighlightDelayed() {
    // The material layer is brought up to date right before the animation, so the highlight starts
    // from the card's look at that moment and not from a second earlier.
    GlimFxMaterialLayer_->PreRenderUpdate();
    HighlightKinem_->PlayAnimation(KinemationPreset::Attention);
}

void MissionsButtonCardView::ShowTooltip() {
    // Runs when the entrance has finished and starts the exit with a delay. With the default of 3,
    // the tooltip stays up for three seconds counted from the end of its entrance, not from the
    // call.
    const auto leave = [this] {
        TooltipKinemator_->PlayAnimation(KinemationPreset::Outro, nullptr, ShowTooltipTimer_);
    };
    TooltipKinemator_->PlayAnimation(KinemationPreset::Intro, Bind(this, leave));
}

void MissionsButtonCardView::HideTooltip() {
    TooltipKinemator_->PlayAnimation(KinemationPreset::Outro);
}

void MissionToastView::Setup(float percentage) {
    FillVfx_->ShowCompletion(FillImage_, percentage, FillDuration_);
}

void MissionToastView::Hide() {
    ToastKinem_->PlayAnimation(KinemationPreset::Outro);
}

Handle<CollectiblePrizeIconView> CollectiblePrizeIconView::Setup(const std::string& skinId, bool showPlus) {
    PlusIcon_->SetActive(showPlus);
    // At scale 0 the icon cannot be seen, so a Setup has to be followed by ShowIcon.
    IconHolderRectTransform_->SetLocalScale(0.0f);
    SkinIconView_->Setup(skinId);
    // Returning itself lets the caller keep the handle or chain the next call.
    return this;
}

void CollectiblePrizeIconView::ShowIcon() {
    CollectiblePrizeIconVfx_->ShowIcon(IconHolderRectTransform_);
}

}  // namespace Velkor::Quillo::View
