/*
 * Shows how the guesses divide into near, on the way and far, as three bars. The result screen
 * grows its bars through a visual effect, while the share screen sets them at once, so its picture
 * is complete as soon as Setup returns. Each bar takes its fraction as given, and nothing here
 * checks that the three add up to 1.
 */
#include "quillo/view/secret_word/secret_word_stats_views.h"

#include "base/field_table.h"
#include "base/logging.h"
#include "quillo/vfx/navigation_vfx.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(SecretWordStatsView, (Component), FillBarRect_, ProgressionVfx_, FillDuration_);
FIELD_TABLE(SecretWordStatsHolderView, (Component), NearGuessesView_, OnTheWayGuessesView_, FarGuessesView_);
FIELD_TABLE(SecretWordShareScreenView, (Component), IllustrationLayoutChanger_, NearStatsBar_, OnTheWayStatsBar_,
            FarStatsBar_);

namespace {

/// Far enough to the left for the fill's round end to be out of sight.
constexpr float HiddenFill = -0.3f;

}  // namespace

void SecretWordStatsView::FillStats(float fillPercentage) {
    // A zero share starts no effect and leaves the bar as it is.
    if (fillPercentage != 0) ProgressionVfx_->FillProgress(FillBarRect_, fillPercentage, FillDuration_, nullptr);
}

void SecretWordStatsView::FillStatsNoAnimation(float fillPercentage) {
    // The right anchor is a fraction of the parent's width, so 0.4 ends the fill at 40 percent.
    // Zero is swapped for HiddenFill, since the round end would still show at an anchor of 0.
    FillBarRect_->SetAnchorMax({fillPercentage == 0 ? HiddenFill : fillPercentage, 1});
}

void SecretWordStatsHolderView::Setup(float nearPercentage, float onTheWayPercentage, float farPercentage) {
    Log::V(this, fmt::format("[DEBUG] NEAR: {0} - ontheway: {1} - far: {2}", nearPercentage, onTheWayPercentage,
                             farPercentage));
    NearGuessesView_->FillStats(nearPercentage);
    OnTheWayGuessesView_->FillStats(onTheWayPercentage);
    FarGuessesView_->FillStats(farPercentage);
}

void SecretWordShareScreenView::Setup(bool playerWon, float nearPercentage, float onTheWayPercentage,
                                      float farPercentage) {
    IllustrationLayoutChanger_->ChangeTo(playerWon ? "Victory" : "Defeat");
    NearStatsBar_->FillStatsNoAnimation(nearPercentage);
    OnTheWayStatsBar_->FillStatsNoAnimation(onTheWayPercentage);
    FarStatsBar_->FillStatsNoAnimation(farPercentage);
}

void SecretWordShareScreenView::OnValidate(std::vector<std::string>& problems) {
    // These names have to stay the same as the two that Setup passes to ChangeTo.
    RequireLayouts(problems, IllustrationLayoutChanger_, {"Victory", "Defeat"});
}

}  // namespace Velkor::Quillo::View
