#pragma once

#include "engine/scene/component.h"
#include "quillo/controller/mission/i_missions_content.h"

namespace Velkor::Quillo::Domain {
class MissionMilestone;
class MissionMilestonePrize;
}  // namespace Velkor::Quillo::Domain

namespace Velkor {
class Button;
}

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::Service {
class IMissionService;
}

namespace Velkor::Quillo::View::MissionsProgress {
class ProgressionTrackerView;
class ProgressionUnitView;
}  // namespace Velkor::Quillo::View::MissionsProgress

namespace Velkor::Quillo::Controller {

class RemainingTimeController;

/// Opens the preview of a chest: the prize set, whether it is golden, and whether its collectibles are a mystery.
using OpenChestPrizeModalAction = Action<Ref<Domain::Premiacao>, bool, bool>;

/// One milestone's segment of the track, which covers the progress from its initial to its final value.
class ProgressionUnitController : public Component {
    REFLECTED(ProgressionUnitController);

public:
    Handle<ProgressionUnitController> Init(const Ref<Service::IMissionService>& missionService,
                                           const Ref<Domain::MissionMilestonePrize>& milestonePrize,
                                           const Handle<Engine::IAudioManager>& audioManager, int milestoneNumber,
                                           int initialValue, int finalValue, OpenChestPrizeModalAction openChestPrize,
                                           bool showMysteryCollectibles);
    /// `onComplete` runs when the bar has reached the new fill.
    void UpdatePercentage(const Ref<Service::IMissionService>& missionService,
                          const Ref<Domain::MissionMilestonePrize>& milestonePrize, Action<> onComplete);
    /// The share of the segment that the progress covers, from 0 to 1.
    float GetFillPercentageByMission(const Ref<Service::IMissionService>& missionService) const;

private:
    void OnBalloonClick();

    Handle<View::MissionsProgress::ProgressionUnitView> ProgressionUnitView_;
    Handle<Engine::TextController> StepNumber_;
    Handle<Button> RewardBalloonButton_;

    int InitialValue_ = 0;
    int FinalValue_ = 0;
    int MilestoneNumber_ = 1;
    bool ShowMysteryCollectibles_ = false;
    Ref<Service::IMissionService> MissionService_;
    Ref<Domain::MissionMilestonePrize> MilestonePrize_;
    Handle<Engine::IAudioManager> AudioManager_;
    OpenChestPrizeModalAction OpenChestPrize_;
};

/// The track of the week's milestones above the missions, with their chests.
class ProgressionTrackerController : public Component {
    REFLECTED(ProgressionTrackerController);

public:
    Handle<ProgressionTrackerController> Init(const Ref<Service::IMissionService>& missionService,
                                              OpenChestPrizeModalAction openChestPrize,
                                              const Handle<Engine::IAudioManager>& audioManager);
    /// Animates the track to the service's progress. `onComplete` runs when the second segment has finished.
    void UpdateMarcoWithNewProgress(const Ref<Service::IMissionService>& missionService, Action<> onComplete);
    /// The milestone that the progress is working towards, from 1 to 3; 3 also once all are reached.
    int GetCurrentMarco() const;

private:
    Ref<Domain::MissionMilestone> Milestone() const;
    void ShowProgress();

    Handle<View::MissionsProgress::ProgressionTrackerView> ProgressionTrackerView_;
    Handle<ProgressionUnitController> FirstProgressionUnitController_;
    Handle<ProgressionUnitController> SecondProgressionUnitController_;
    Handle<ProgressionUnitController> ThirdProgressionUnitController_;
    Handle<Engine::TextController> MilestoneProgressionText_;
    Handle<RemainingTimeController> MarcoTimeRemainingController_;

    Ref<Service::IMissionService> MissionService_;
};

}  // namespace Velkor::Quillo::Controller
