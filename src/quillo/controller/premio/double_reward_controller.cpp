/*
 * Offers to double a prize in exchange for a rewarded ad. ShowDoubleDaily and ShowDoubleMission
 * wrap a placement and a server call in one handler, and Offer shows the button for it. A tap runs
 * the callback given to Init, opens the ad through the scene and returns to CollectReward, which
 * asks the server only if the ad was watched. SkippedAd_ is true while an offer stands untapped,
 * which is what CheckSkippAd reports. Init has to come before either Show method, because it hides
 * the button again.
 */
#include "quillo/controller/premio/double_reward_controller.h"

#include "base/field_table.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/daily/i_daily_goal_service.h"
#include "quillo/service/mission/i_mission_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;

namespace {

// Answers the ad half of the handler from a single placement, so a subclass adds only the server
// call.
template <class Placement>
class PlacementHandler : public IDoubleCollectorHandler {
public:
    explicit PlacementHandler(Ref<Placement> placement) : Placement_(std::move(placement)) {}

    Ref<IFullScreenAdService> FullScreenAdService() const override { return Placement_; }
    Ref<Domain::IFullScreenAdParams> FullSreenAdParams() const override { return Placement_->GetParams(); }
    void SkipAdd() override { Placement_->SkippedOffer(); }

private:
    const Ref<Placement> Placement_;
};

class DoubleDailyHandler : public PlacementHandler<IDoubleDailyRewardedService> {
public:
    DoubleDailyHandler(const Ref<IDailyGoalService>& dailyGoalService,
                       const Ref<IDoubleDailyRewardedService>& placement)
        : PlacementHandler(placement), DailyGoalService_(dailyGoalService) {}

    RewardTask CollectReward() override { return DailyGoalService_->CollectDouble(); }

private:
    // Weak, so a handler kept by the button does not keep the service alive.
    const Weak<IDailyGoalService> DailyGoalService_;
};

class DoubleMissionHandler : public PlacementHandler<IDoubleMissionRewardedService> {
public:
    DoubleMissionHandler(const Ref<IMissionService>& missionService, Ref<Domain::Mission> mission,
                         const Ref<IDoubleMissionRewardedService>& placement)
        : PlacementHandler(placement), MissionService_(missionService), Mission_(std::move(mission)) {}

    RewardTask CollectReward() override { return MissionService_->CollectDoubleMission(Mission_); }

private:
    const Weak<IMissionService> MissionService_;
    // Held for as long as the handler lives, since a retry calls CollectReward again for the same
    // mission.
    const Ref<Domain::Mission> Mission_;
};

}  // namespace

FIELD_TABLE(DoubleRewardController, (Component), DoubleRewardButton_);

Handle<DoubleRewardController> DoubleRewardController::Init(const Handle<IDoubleCollectorScene>& doubleCollectorScene,
                                                            Action<> onClick) {
    DoubleCollectorScene_ = doubleCollectorScene;
    Hide();
    const auto click = [this, onClick] {
        onClick();
        DoubleReward();
    };
    DoubleRewardButton_->Init(Bind(this, click), doubleCollectorScene->GetManager<Engine::IAudioManager>());
    return this;
}

Handle<DoubleRewardController> DoubleRewardController::ShowDoubleDaily(
    const Ref<IDailyGoalService>& dailyGoalService, const Ref<IDoubleDailyRewardedService>& placement) {
    return Offer(New<DoubleDailyHandler>(dailyGoalService, placement));
}

Handle<DoubleRewardController> DoubleRewardController::ShowDoubleMission(
    const Ref<IMissionService>& missionService, const Ref<IDoubleMissionRewardedService>& placement,
    const Ref<Domain::Mission>& mission) {
    return Offer(New<DoubleMissionHandler>(missionService, mission, placement));
}

Handle<DoubleRewardController> DoubleRewardController::Offer(Ref<IDoubleCollectorHandler> handler) {
    // An offer counts as skipped from the moment it is shown, until a tap or Hide clears the flag.
    SkippedAd_ = true;
    DoubleRewardButton_->SetActive(true);
    DoubleCollectorHandler_ = std::move(handler);
    return this;
}

void DoubleRewardController::Hide() {
    SkippedAd_ = false;
    DoubleRewardButton_->SetActive(false);
}

// The flag is raised only in Offer, together with the handler, so the handler is set whenever it
// is true.
void DoubleRewardController::CheckSkippAd() {
    if (SkippedAd_) DoubleCollectorHandler_->SkipAdd();
}

void DoubleRewardController::DoubleReward() {
    // Cleared before the ad scene opens, so that a CheckSkippAd made while the ad covers the scene
    // does not report a tapped offer as skipped.
    SkippedAd_ = false;
    DoubleCollectorScene_->AbreAdScene(*DoubleCollectorHandler_, Bind(this, &DoubleRewardController::CollectReward));
}

// Without a full view the button is made tappable again and the server is not asked. A failed
// request leads to a retry that passes true, so the player does not have to watch a second ad.
Task<> DoubleRewardController::CollectReward(bool didWatch) {
    if (!didWatch) co_return DoubleRewardButton_->SetInteractable(true);

    ScopeGuard loading = DoubleCollectorScene_->GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped();
    const auto response = co_await DoubleCollectorHandler_->CollectReward();
    loading.Release();
    // The scene can close while the server is being asked, and past this point members of this
    // object are used.
    if (IsDestroyed()) co_return;
    if (response.Ok) co_return DoubleCollectorScene_->OnDoubleCollected(response.Data);
    co_await Engine::DemandRetry(*DoubleCollectorScene_, response, Bind(this, [this] { return CollectReward(true); }));
}

}  // namespace Velkor::Quillo::Controller
