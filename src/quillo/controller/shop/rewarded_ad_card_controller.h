/*
 * Declares a shop card that also listens to its own countdown. Init stores the services and two
 * actions and has to come first, ShowUpdatedCard draws the current offer, and CheckSkippedAd
 * settles one that was left untaken. Opening the ad and collecting the reward are left to the
 * actions; the card decides when they run.
 */
#pragma once

#include "quillo/controller/home/cards/base_card_controller.h"
#include "quillo/controller/timer/countdown_timer_controller.h"

namespace Velkor::Quillo::Domain {
class Cooldown;
class IFullScreenAdParams;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IConfigService;
class IFullScreenAdService;
class IQuilloAdService;
class IShopCoinsRewardedService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class MainButtonController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class ShopCardRewardedView;
}

namespace Velkor::Quillo::Controller {

class CircleNotificationController;
class TabBarController;

/// The shop's gift for watching an ad, which comes back after a while.
class RewardedAdCardController : public BaseCardController, public ICountdownListener {
    REFLECTED(RewardedAdCardController);

public:
    using OpenAdAction =
        Action<const Ref<Service::IFullScreenAdService>&, const Ref<Domain::IFullScreenAdParams>&, Action<bool>>;
    /// Takes what to run once the reward has been shown.
    using CollectAction = Action<Action<>>;

    /// The card stays blank until ShowUpdatedCard.
    void Init(int index, const Ref<Service::IQuilloAdService>& adService,
              const Ref<Service::IConfigService>& configService, const Handle<Engine::IAudioManager>& audioManager,
              const Handle<TabBarController>& tabBar, OpenAdAction abreAdScene, CollectAction collectAdReward);
    // Runs again when the countdown stops and after a reward was collected, so it must stay
    // repeatable.
    void ShowUpdatedCard();
    /// Reports an offer that was shown and not taken.
    void CheckSkippedAd();

private:
    void OnTimePassed(TimeSpan elapsed, bool isNextSecond, TimeSpan remaining) override;
    // The redraw reads the cooldown afresh, and shows either the ready gift or a new countdown.
    void OnTimerStopped() override { ShowUpdatedCard(); }
    const Domain::Cooldown& Cooldown() const;
    void ShowRemainingTime();
    bool CanShowCurrentOffer();
    void OnShowAdClicked();
    void LoadRewardedAd();
    void OnCloseRewarded(bool didReward);

    Handle<CountdownTimerController> CountdownTimerController_;
    Handle<Engine::TextController> TittleText_;
    Handle<Engine::TextController> RewardAmountText_;
    Handle<Engine::TextController> TimerText_;
    Handle<View::ShopCardRewardedView> ShopCardRewardedView_;
    Handle<Engine::MainButtonController> InternalButton_;
    Handle<CircleNotificationController> NotificationController_;

    // Weak, so the card does not keep the service alive.
    Weak<Service::IQuilloAdService> QuilloAdService_;
    Weak<Service::IConfigService> ConfigService_;
    OpenAdAction AbreAdScene_;
    CollectAction CollectAdReward_;
    // Empty until the first CanShowCurrentOffer, which replaces it on each call.
    Ref<Service::IShopCoinsRewardedService> ShopCoinsRewardedService_;
    Handle<TabBarController> TabBarController_;
    // True from a granted offer until the ad opens or CheckSkippedAd reports it; a refused offer
    // sets it to false.
    bool SkippedAd_ = false;
    // True from the opening of the ad scene until OnCloseRewarded; taps in between are ignored.
    bool ShowingAd_ = false;
};

}  // namespace Velkor::Quillo::Controller
