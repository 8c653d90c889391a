/*
 * Animates mission cards and the column of mission toasts. A card picks its layouts, comes in
 * after a delay set by its index, and only then fills its bar, with a further animation if the
 * mission is complete. The toasts chain their exit to the end of their entrance.
 */
#include "quillo/view/mission/mission_views.h"

#include "base/field_table.h"
#include "engine/render/image.h"
#include "quillo/vfx/navigation_vfx.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/named_variations.h"

namespace Velkor::Quillo::View {

namespace {

constexpr float IntroDelayPerIndexSeconds = 0.2f;
constexpr float CompletedFillSeconds = 0.3f;

}  // namespace

FIELD_TABLE(MissionCardView, (Component), PrizeHolder_, MissionCardLayout_, Kinem_, FillProgress_, CompletionVfx_,
            FillDuration_);

void MissionCardView::Setup(PrizeType prize, int progresso, int total, int index) {
    MissionCardLayout_->ChangeTo("Active");
    PrizeHolder_->ChangeTo("Currency/" + std::string(EnumName(prize)));
    // Emptied before the entrance, so that the card does not come in with an earlier fill.
    FillProgress_->SetFillAmount(0);
    Kinem_->PlayAnimation(KinemationPreset::Intro, Bind(this, [this, progresso, total] { Fill(progresso, total); }),
                          IntroDelayPerIndexSeconds * static_cast<float>(index));
}

// 3 of 5 fills to 0.6 over FillDuration_. 5 of 5 fills to 1 in 0.3 s, and the card's completion
// animation waits for that to end. The test on `total` avoids a division by zero.
void MissionCardView::Fill(int progresso, int total) {
    const float value = total > 0 ? static_cast<float>(progresso) / static_cast<float>(total) : 0;
    if (progresso != total) return CompletionVfx_->ShowCompletion(FillProgress_, value, FillDuration_);
    CompletionVfx_->ShowCompletion(FillProgress_, value, CompletedFillSeconds,
                                   Bind(this, [this] { Kinem_->PlayAnimation(KinemationPreset::IntroPositive); }));
}

void MissionCardView::Collect(Action<> onCollected) {
    Kinem_->PlayAnimation(KinemationPreset::Collect, std::move(onCollected));
}

void MissionCardView::OnValidate(std::vector<std::string>& problems) {
    Tamsel::Corvex::RequireLayouts(problems, MissionCardLayout_, {"Active"});
    // Written out by hand, so a new PrizeType needs its layout added here for the check to cover
    // it.
    Tamsel::Corvex::RequireLayouts(problems, PrizeHolder_, {"Currency/Coin", "Currency/Xp", "Currency/Gem"});
}

FIELD_TABLE(MissionsToastsHolderView, (Component), HolderKinem_, HideDelay_);

void MissionsToastsHolderView::ShowToasts() {
    HolderKinem_->PlayAnimation(KinemationPreset::Intro, Bind(this, [this] {
                                    // The delay counts from the end of the entrance, so the toasts
                                    // stay for HideDelay_ at rest.
                                    HolderKinem_->PlayAnimation(KinemationPreset::Outro, nullptr, HideDelay_);
                                }));
}

}  // namespace Velkor::Quillo::View
