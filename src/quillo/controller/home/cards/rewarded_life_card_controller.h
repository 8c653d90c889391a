#pragma once

#include "quillo/controller/home/cards/base_card_controller.h"
#include "quillo/controller/timer/countdown_timer_controller.h"

namespace Velkor::Quillo::Domain {
class IFullScreenAdParams;
}

namespace Velkor::Quillo::Service {
class IAccountService;
class IFullScreenAdService;
class IPlayVidasRewardedService;
class IQuilloAnalyticsService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Controller {

/// Shows a rewarded ad; the last argument hears whether its reward was earned and collected.
using OpenAdAction = Action<Ref<Service::IFullScreenAdService>, Ref<Domain::IFullScreenAdParams>, Action<bool>>;

/// Offers a life for watching an ad, and asks again whether it may when the next life arrives by itself.
class RewardedLifeCardController : public BaseCardController, public ICountdownListener {
    REFLECTED(RewardedLifeCardController);

public:
    /// `rewardedTimeDuda` runs once the offer can no longer be made.
    Handle<RewardedLifeCardController> Init(const Ref<Service::IAccountService>& accountService,
                                            const Ref<Service::IPlayVidasRewardedService>& rewardedService,
                                            const Handle<Engine::IAudioManager>& audioManager,
                                            const Ref<Service::IQuilloAnalyticsService>& analyticsService, int index,
                                            OpenAdAction abreAdScene, Action<> rewardedTimeDuda);

    void OnTimePassed(TimeSpan, bool, TimeSpan) override {}
    void OnTimerStopped() override;

private:
    void OnDestroy() override { TrySkipAd(); }
    void ResetVidasTimer();
    void ShowRewarded();
    void WatchAdCallback(bool watched);
    void TrySkipAd();

    Handle<CountdownTimerController> CountdownTimerController_;

    Ref<Service::IPlayVidasRewardedService> PlayVidasRewardedService_;
    Weak<Service::IAccountService> AccountService_;
    Weak<Service::IQuilloAnalyticsService> AnalyticsService_;
    OpenAdAction AbreAdScene_;
    Action<> RewardedTimeDuda_;
    /// The offer is on the screen and has not been tapped.
    bool SkippedAd_ = false;
};

}  // namespace Velkor::Quillo::Controller
