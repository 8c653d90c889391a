#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Vfx {
class ProgressionUnitVfx;
}

namespace Velkor::Quillo::View {
class ChestIconSetupView;
}

// The track of milestones above the missions: three segments of bar, each ending in a step mark and a chest balloon.
// The ladder has balloons and steps of its own.
namespace Velkor::Quillo::View::MissionsProgress {

/// A milestone's chest. Once the milestone is reached, the chest stands open, and its prize can fly out of it.
class ProgressionBalloonView : public Component {
    REFLECTED(ProgressionBalloonView);

public:
    /// The last milestone's chest is golden.
    void Setup(bool isLast, bool isCompleted);
    void SetBagItemActive();

private:
    Handle<ChestIconSetupView> ChestIconSetupView_;
};

/// The mark at the end of a segment, filled once the segment is.
class ProgressionStepView : public Component {
    REFLECTED(ProgressionStepView);

public:
    void Setup(bool stepComplete);

private:
    Handle<GameObject> StepFill_;
};

/// The whole track.
class ProgressionTrackerView : public Component {
    REFLECTED(ProgressionTrackerView);

public:
    /// The mark where the track starts.
    void Setup(bool hasStarted);

private:
    Handle<ProgressionStepView> FirstStep_;
};

/// One milestone's segment of the track, filled from 0 to 1.
class ProgressionUnitView : public Component {
    REFLECTED(ProgressionUnitView);

public:
    /// A full segment shows at once; any other fills up to its share.
    void Setup(float fillPercentage, bool isLast);
    void UpdateFill(float fillPercentage, Action<> onComplete);

    bool UnitCompleted() const { return UnitCompleted_; }

private:
    void SetFill(float fillPercentage);

    Handle<ProgressionBalloonView> BalloonView_;
    Handle<ProgressionStepView> StepView_;
    Handle<RectTransform> FillBarRect_;
    Handle<Vfx::ProgressionUnitVfx> ProgressionVfx_;
    float FillVfxDuration_ = 0.5f;
    bool UnitCompleted_ = false;
};

}  // namespace Velkor::Quillo::View::MissionsProgress
