#pragma once

#include "engine/scene/component.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/service_types.h"
#include "tamsel/core/i_manager.h"

namespace Velkor::Quillo::Domain {
class Mission;
class PremiacaoRecebida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IDailyGoalService;
class IMissionService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class ButtonController;
}

namespace Velkor::Quillo::Controller {

/// Ties one kind of doubling to its ad placement and its server call.
class IDoubleCollectorHandler : public virtual Object {
public:
    using RewardTask = Task<ServiceResponse<Ref<Domain::PremiacaoRecebida>>>;

    virtual Ref<Service::IFullScreenAdService> FullScreenAdService() const = 0;
    virtual Ref<Domain::IFullScreenAdParams> FullSreenAdParams() const = 0;
    /// Asks the server for the prize a second time.
    virtual RewardTask CollectReward() = 0;
    virtual void SkipAdd() = 0;
};

/// The screen on which a prize is doubled.
class IDoubleCollectorScene : public virtual Tamsel::Core::IManagerProvider {
public:
    /// The callback hears whether the ad was watched to its end.
    virtual void AbreAdScene(const IDoubleCollectorHandler& handler, Action<bool> callback) = 0;
    virtual void OnDoubleCollected(const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida) = 0;
};

/// The button that doubles a daily or a mission prize for a rewarded ad.
class DoubleRewardController : public Component {
    REFLECTED(DoubleRewardController);

public:
    /// Hides the button. `onClick` runs before the ad opens.
    Handle<DoubleRewardController> Init(const Handle<IDoubleCollectorScene>& doubleCollectorScene, Action<> onClick);
    Handle<DoubleRewardController> ShowDoubleDaily(const Ref<Service::IDailyGoalService>& dailyGoalService,
                                                   const Ref<Service::IDoubleDailyRewardedService>& placement);
    Handle<DoubleRewardController> ShowDoubleMission(const Ref<Service::IMissionService>& missionService,
                                                     const Ref<Service::IDoubleMissionRewardedService>& placement,
                                                     const Ref<Domain::Mission>& mission);
    void Hide();
    /// Reports an offer that was shown and never tapped.
    void CheckSkippAd();

private:
    Handle<DoubleRewardController> Offer(Ref<IDoubleCollectorHandler> handler);
    void DoubleReward();
    Task<> CollectReward(bool didWatch);

    Handle<Engine::ButtonController> DoubleRewardButton_;

    Handle<IDoubleCollectorScene> DoubleCollectorScene_;
    Ref<IDoubleCollectorHandler> DoubleCollectorHandler_;
    bool SkippedAd_ = false;
};

}  // namespace Velkor::Quillo::Controller
