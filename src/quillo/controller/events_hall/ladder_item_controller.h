#pragma once

#include "engine/scene/component.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class BaseLadder;
class Feature;
class LadderResumo;
class PlayerLocal;
}  // namespace Velkor::Quillo::Domain
namespace Velkor::Quillo::Engine {
class IAudioManager;
class LazyImageController;
class TextController;
}  // namespace Velkor::Quillo::Engine
namespace Velkor::Quillo::Service {
class IImageFetcherService;
}
namespace Velkor::Quillo::View {
class LadderCardProgressBarView;
class NewCardView;
class ShowInSequenceView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class CircleNotificationController;
class RemainingTimeController;
class UnlockableFeatureCardController;

/// One mark on a ladder card's bar, with the number of its step.
class LadderStepController : public Component {
    REFLECTED(LadderStepController);

public:
    Handle<LadderStepController> Init(int stepNumber);

private:
    Handle<Engine::TextController> StepNumber_;
};

/// The bar of a ladder card: every round of every step, and a mark where each step begins.
class LadderCardProgressBarController : public Component {
    REFLECTED(LadderCardProgressBarController);

public:
    Handle<LadderCardProgressBarController> Init(const Ref<Domain::LadderResumo>& ladder);
    void InstantiateSteps(const Domain::BaseLadder& ladder);

    /// The rounds that the player has won: those of the steps behind, and those of the current step before its
    /// current round.
    static int FilledRounds(const Domain::LadderResumo& ladder);

private:
    Handle<GameObject> StepsHolder_;
    Handle<LadderStepController> StepController_;
    Handle<View::LadderCardProgressBarView> ProgressBarView_;
};

/// The card of one ladder in the events tab. Until the ladders open for the player it shows the level they open at.
class LadderItemController : public Component {
    REFLECTED(LadderItemController);

public:
    Handle<LadderItemController> Init(const Ref<Domain::LadderResumo>& ladderResumo,
                                      Action<Ref<Domain::LadderResumo>> enterLadder, Action<> refreshScreen, int index,
                                      const Handle<Engine::IAudioManager>& audioManager,
                                      const Ref<Service::IImageFetcherService>& imageFetcherService,
                                      const Ref<Domain::PlayerLocal>& playerLocal,
                                      const Ref<Domain::Feature>& ladderFeature);

protected:
    void OnDestroy() override;

private:
    void RedrawLock();

    Handle<Engine::LazyImageController> ChallengerIcon_;
    Handle<Engine::TextController> TittleText_;
    Handle<Engine::TextController> BodyText_;
    Handle<RemainingTimeController> DurationController_;
    Handle<View::ShowInSequenceView> ShowInSequenceView_;
    Handle<LadderCardProgressBarController> ProgressBarController_;
    Handle<CircleNotificationController> NotificationController_;
    Handle<View::NewCardView> NewCardView_;
    Handle<UnlockableFeatureCardController> UnlockableFeatureCardController_;

    Ref<Domain::LadderResumo> LadderResumo_;
};

}  // namespace Velkor::Quillo::Controller
