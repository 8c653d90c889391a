/*
 * Drives the mission track's segments, step marks and chest balloons. A segment takes a share from
 * 0 to 1, moves its own bar, and passes on to its mark and balloon whether it is complete. Setup
 * gives the starting state, and UpdateFill later moves the bar on.
 */
#include "quillo/view/mission/missions_progress_views.h"

#include "base/field_table.h"
#include "quillo/vfx/navigation_vfx.h"
#include "quillo/view/premio/icon_setup_view.h"

namespace Velkor::Quillo::View::MissionsProgress {

FIELD_TABLE(ProgressionBalloonView, (Component), ChestIconSetupView_);

void ProgressionBalloonView::Setup(bool isLast, bool isCompleted) {
    ChestIconSetupView_->Setup();
    // The type goes first, because UpdateChestStatus builds the layout's name from the prefix set
    // here.
    ChestIconSetupView_->SetChestType(isLast);
    ChestIconSetupView_->UpdateChestStatus(isCompleted);
}

void ProgressionBalloonView::SetBagItemActive() {
    ChestIconSetupView_->SetBagItemActive();
}

FIELD_TABLE(ProgressionStepView, (Component), StepFill_);

void ProgressionStepView::Setup(bool stepComplete) {
    StepFill_->SetActive(stepComplete);
}

FIELD_TABLE(ProgressionTrackerView, (Component), FirstStep_);

void ProgressionTrackerView::Setup(bool hasStarted) {
    FirstStep_->Setup(hasStarted);
}

FIELD_TABLE(ProgressionUnitView, (Component), BalloonView_, StepView_, FillBarRect_, ProgressionVfx_, FillVfxDuration_,
            UnitCompleted_);

void ProgressionUnitView::Setup(float fillPercentage, bool isLast) {
    UnitCompleted_ = fillPercentage == 1;
    if (UnitCompleted_) {
        SetFill(1);
    } else {
        // The bar restarts from empty: a share of 0.4 is animated from 0 to 0.4 over
        // FillVfxDuration_.
        SetFill(0);
        ProgressionVfx_->FillProgress(FillBarRect_, fillPercentage, FillVfxDuration_);
    }
    StepView_->Setup(UnitCompleted_);
    BalloonView_->Setup(isLast, UnitCompleted_);
}

// The mark and the chest are updated as the fill starts; only `onComplete` waits for its end.
// Making the chest active does not open it yet: it opens when its prize flight gives the icon
// back.
void ProgressionUnitView::UpdateFill(float fillPercentage, Action<> onComplete) {
    ProgressionVfx_->FillProgress(FillBarRect_, fillPercentage, FillVfxDuration_, std::move(onComplete));
    UnitCompleted_ = fillPercentage == 1;
    StepView_->Setup(UnitCompleted_);
    if (fillPercentage >= 1) BalloonView_->SetBagItemActive();
}

void ProgressionUnitView::SetFill(float fillPercentage) {
    // Only the horizontal anchor moves; the bar keeps its height.
    FillBarRect_->SetAnchorMax({fillPercentage, FillBarRect_->AnchorMax().y});
}

}  // namespace Velkor::Quillo::View::MissionsProgress
