/*
 * Declares the ladder, marathon and missions cards of the home screen on top of one base that
 * handles locked and unlocked features. Callers pass services and actions once, through Init,
 * which returns the card itself; the widget handles stay private and are not passed in. What
 * happens later comes through callbacks: a countdown that ends, an image that loads, a tap.
 */
#pragma once

#include "quillo/controller/game_mode/unlockable_feature_card_controller.h"

namespace Velkor::Quillo::Domain {
class LadderResumo;
class MissionResumo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
class ILadderService;
class IMarathonService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class LazyImageController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class MissionsButtonCardView;
}

namespace Velkor::Quillo::Controller {

class CircleNotificationController;
class RemainingTimeController;

/// The running ladder, with its next challenger. It hides when its last hour has run out.
class HomeLadderCardController : public UnlockableFeatureCardController {
    REFLECTED(HomeLadderCardController);

public:
    // openLadder receives the summary that was read during Init; onLockedClick is handed on to the
    // base as it is.
    Handle<HomeLadderCardController> Init(const Ref<Service::ILadderService>& ladderService,
                                          const Handle<Engine::IAudioManager>& audioManager,
                                          const Ref<Domain::PlayerLocal>& playerLocal,
                                          const Ref<Domain::Feature>& feature,
                                          Action<Ref<Domain::LadderResumo>> openLadder,
                                          const Ref<Service::IImageFetcherService>& imageFetcherService, int index,
                                          Action<> onLockedClick);

private:
    // Ends the image subscription also for a card that is destroyed before its countdown has run
    // out.
    void OnDestroy() override { UnregisterFromChallenderIconUpdate(); }
    // Drops the image listener before hiding, so a late image no longer updates a closed card.
    void CloseCard();
    void UnregisterFromChallenderIconUpdate();

    Handle<Engine::LazyImageController> ChallengerIcon_;
    Handle<Engine::TextController> TittleText_;
    Handle<RemainingTimeController> DurationController_;
};

/// The marathon, with the time that it has left.
class HomeMarathonCardController : public UnlockableFeatureCardController {
    REFLECTED(HomeMarathonCardController);

public:
    // openMarathon takes no argument, unlike the ladder's action: the summary serves just the
    // countdown here.
    Handle<HomeMarathonCardController> Init(const Ref<Service::IMarathonService>& marathonService,
                                            const Handle<Engine::IAudioManager>& audioManager,
                                            const Ref<Domain::PlayerLocal>& playerLocal,
                                            const Ref<Domain::Feature>& feature, Action<> openMarathon, int index,
                                            Action<> onLockedClick);

private:
    // Hides the countdown alone; the card itself stays active.
    void DeactivateTimer();

    Handle<RemainingTimeController> DurationController_;
};

/// Opens the missions. Its badge counts the prizes that wait.
class MissionsButtonController : public UnlockableFeatureCardController {
    REFLECTED(MissionsButtonController);

public:
    /// The summary may be null.
    Handle<MissionsButtonController> Init(const Ref<Domain::PlayerLocal>& playerLocal,
                                          const Ref<Domain::Feature>& feature,
                                          const Ref<Domain::MissionResumo>& missionResumo, Action<> showMissionsContent,
                                          const Handle<Engine::IAudioManager>& audioManager, int index, bool firstTime);
    /// For a control on the card to call.
    void ShowMissions();

private:
    Handle<CircleNotificationController> MissionsCircleNotification_;
    Handle<View::MissionsButtonCardView> MissionsButtonCardView_;

    // Kept as a member because two paths run it: the tap action given to the base, and
    // ShowMissions, which first clears the tooltip and the badge.
    Action<> ShowMissionsContent_;
};

}  // namespace Velkor::Quillo::Controller
