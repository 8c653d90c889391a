/*
 * Shows progress towards the three milestone prizes as a row of units, each filling over its own
 * stretch of the mission count. The tracker splits the count into stretches in Init and passes
 * later changes on through UpdateMarcoWithNewProgress, which needs Init to have run. Progress is
 * read from the mission service's current list at each use, while the prizes are handed to the
 * units and replaced on update.
 */
#include "quillo/controller/mission/progression_tracker_controllers.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/controller/timer/remaining_time_controller.h"
#include "quillo/domain/mission/mission_list.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/mission/i_mission_service.h"
#include "quillo/view/mission/missions_progress_views.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;

namespace {

// Number of the third unit, which is drawn as the last one and whose prize opens with the
// last-milestone flag set.
constexpr int LastMarco = 3;

// Reads through the service on every call instead of keeping the milestone, so a list replaced in
// the service is picked up at the next use.
Ref<MissionMilestone> MilestoneOf(const Ref<Service::IMissionService>& missionService) {
    return missionService->MissionList()->Milestone;
}

}  // namespace

FIELD_TABLE(ProgressionUnitController, (Component), ProgressionUnitView_, StepNumber_, RewardBalloonButton_);

Handle<ProgressionUnitController> ProgressionUnitController::Init(const Ref<Service::IMissionService>& missionService,
                                                                  const Ref<MissionMilestonePrize>& milestonePrize,
                                                                  const Handle<Engine::IAudioManager>& audioManager,
                                                                  int milestoneNumber, int initialValue, int finalValue,
                                                                  OpenChestPrizeModalAction openChestPrize,
                                                                  bool showMysteryCollectibles) {
    // The bounds must be set before the view's Setup below, because GetFillPercentageByMission
    // computes from them.
    InitialValue_ = initialValue;
    FinalValue_ = finalValue;
    MilestoneNumber_ = milestoneNumber;
    ShowMysteryCollectibles_ = showMysteryCollectibles;
    MissionService_ = missionService;
    MilestonePrize_ = milestonePrize;
    AudioManager_ = audioManager;
    OpenChestPrize_ = std::move(openChestPrize);
    // The balloon plays its own click, and only while its milestone is still ahead.
    RewardBalloonButton_->OnClick.Clear();
    RewardBalloonButton_->OnClick.Add(Bind(this, &ProgressionUnitController::OnBalloonClick));
    ProgressionUnitView_->Setup(GetFillPercentageByMission(missionService), milestoneNumber == LastMarco);
    StepNumber_->SetNumber(milestonePrize->MissionMilestoneAmount);
    return this;
}

void ProgressionUnitController::OnBalloonClick() {
    // Compares with the unit's upper bound. With bounds 3 and 7, the balloon answers at progress 6
    // and stays silent from 7 on.
    if (MilestoneOf(MissionService_)->Progresso >= FinalValue_) return;
    AudioManager_->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
    OpenChestPrize_(MilestonePrize_->Premiacao, MilestoneNumber_ == LastMarco, ShowMysteryCollectibles_);
}

void ProgressionUnitController::UpdatePercentage(const Ref<Service::IMissionService>& missionService,
                                                 const Ref<MissionMilestonePrize>& milestonePrize,
                                                 Action<> onComplete) {
    // Replaces the prize so that a later click on the balloon opens the current one. The bounds
    // stay as Init set them.
    MilestonePrize_ = milestonePrize;
    ProgressionUnitView_->UpdateFill(GetFillPercentageByMission(missionService), std::move(onComplete));
    StepNumber_->SetNumber(milestonePrize->MissionMilestoneAmount);
}

// Gives the filled share of this unit's stretch. With bounds 3 and 7, progress 5 gives 2 / 4 =
// 0.5; progress 2 gives -0.25, clamped to 0, and progress 9 gives 1.5, clamped to 1. FinalValue_
// must lie above InitialValue_, since their difference is the divisor.
float ProgressionUnitController::GetFillPercentageByMission(const Ref<Service::IMissionService>& missionService) const {
    const auto progress = static_cast<float>(MilestoneOf(missionService)->Progresso - InitialValue_);
    return std::clamp(progress / static_cast<float>(FinalValue_ - InitialValue_), 0.f, 1.f);
}

FIELD_TABLE(ProgressionTrackerController, (Component), ProgressionTrackerView_, FirstProgressionUnitController_,
            SecondProgressionUnitController_, ThirdProgressionUnitController_, MilestoneProgressionText_,
            MarcoTimeRemainingController_);

Handle<ProgressionTrackerController> ProgressionTrackerController::Init(
    const Ref<Service::IMissionService>& missionService, OpenChestPrizeModalAction openChestPrize,
    const Handle<Engine::IAudioManager>& audioManager) {
    // Assigned first because Milestone() and ShowProgress() read the service from this member.
    MissionService_ = missionService;
    const auto milestone = Milestone();
    ShowProgress();
    MarcoTimeRemainingController_->Init(milestone->TempoRestante, /*usesPrefix=*/false);
    ProgressionTrackerView_->Setup(/*hasStarted=*/true);

    // The stretches join end to end. With amounts 3 and 7 and a total of 10, the units cover 0 to
    // 3, 3 to 7 and 7 to 10, so at progress 5 the first is full, the second half full and the
    // third empty.
    const int first = milestone->FirstPrize->MissionMilestoneAmount;
    const int second = milestone->SecondPrize->MissionMilestoneAmount;
    FirstProgressionUnitController_->Init(missionService, milestone->FirstPrize, audioManager, 1, 0, first,
                                          openChestPrize, /*showMysteryCollectibles=*/false);
    SecondProgressionUnitController_->Init(missionService, milestone->SecondPrize, audioManager, 2, first, second,
                                           openChestPrize, /*showMysteryCollectibles=*/false);
    // The last stretch ends at the total number of missions, the same total that the progress text
    // shows, not at the third prize's amount.
    ThirdProgressionUnitController_->Init(missionService, milestone->ThirdPrize, audioManager, LastMarco, second,
                                          milestone->TotalMissions(), openChestPrize,
                                          /*showMysteryCollectibles=*/true);
    return this;
}

void ProgressionTrackerController::UpdateMarcoWithNewProgress(const Ref<Service::IMissionService>& missionService,
                                                              Action<> onComplete) {
    // Replaced before anything is read, so the text and the units work from the same service.
    MissionService_ = missionService;
    const auto milestone = Milestone();
    ShowProgress();
    FirstProgressionUnitController_->UpdatePercentage(missionService, milestone->FirstPrize, nullptr);
    SecondProgressionUnitController_->UpdatePercentage(missionService, milestone->SecondPrize, std::move(onComplete));
    ThirdProgressionUnitController_->UpdatePercentage(missionService, milestone->ThirdPrize, nullptr);
}

// Tests the highest milestone first, since progress past the third is also past the second. With
// amounts 3, 7 and 10, progress 10 gives 3 and progress 8 gives 2. Anything below 7 gives 1, also
// when the first milestone has not been reached.
int ProgressionTrackerController::GetCurrentMarco() const {
    const auto milestone = Milestone();
    if (milestone->Progresso >= milestone->ThirdPrize->MissionMilestoneAmount) return LastMarco;
    if (milestone->Progresso >= milestone->SecondPrize->MissionMilestoneAmount) return 2;
    return 1;
}

Ref<MissionMilestone> ProgressionTrackerController::Milestone() const {
    return MilestoneOf(MissionService_);
}

void ProgressionTrackerController::ShowProgress() {
    const auto milestone = Milestone();
    // Progress 4 of 10 missions reads "4/10".
    MilestoneProgressionText_->SetText(fmt::format("{0}/{1}", milestone->Progresso, milestone->TotalMissions()));
}

}  // namespace Velkor::Quillo::Controller
