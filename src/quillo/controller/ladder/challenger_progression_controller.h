#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "quillo/domain/ladder/step.h"

namespace Velkor::Quillo::Domain {
class Ladder;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class LadderProgressionBalloonView;
class LadderProgressionStepView;
class ProgressionBarView;
class ProgressionStepBackgroundView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

/// Takes a chest's prize, whether its collectibles are a mystery, and whether the chest is golden.
using OpenChestAction = Action<const Ref<Domain::Premiacao>&, bool, bool>;

/// A round's stamp on its track.
class ProgressionItemController : public Component {
    REFLECTED(ProgressionItemController);

public:
    void Init(const Domain::RodadaLadder& rodadaLadder, bool coletado);
    void Collect();
    void SelectedState();

private:
    Handle<Engine::TextController> ItemText_;
    Handle<View::LadderProgressionStepView> StepComplete_;
};

/// The balloon with a round's prize. A chest can be tapped to look inside.
class RewardItemController : public Component {
    REFLECTED(RewardItemController);

public:
    void Init(const Handle<Engine::IAudioManager>& audioManager, const Ref<Domain::Premiacao>& premiacao, bool coletado,
              Domain::RodadaType rodadaTipo, OpenChestAction onClickAction);
    void SetBagItemActive();
    bool IsChest() const;

private:
    void ShowCurrency(const Domain::Premiacao& premiacao, bool coletado);

    Handle<Engine::TextController> PrizeText_;
    Handle<View::LadderProgressionBalloonView> View_;
    Handle<Engine::ButtonController> Button_;

    Domain::RodadaType RodadaTipo_ = Domain::RodadaType::Unknown;
};

/// The track of one challenger's rounds. Prepared for an animation, it shows things as they were before the last win.
class ChallengerProgressionController : public Component {
    REFLECTED(ChallengerProgressionController);

public:
    void Init(const Ref<Domain::Ladder>& ladder, const Ref<Domain::Step>& step, bool prepareForNextAnimation,
              const OpenChestAction& openLadderPrizeModal, const Handle<Engine::IAudioManager>& audioManager);
    void SetFill(bool prepareForNextAnimation);
    /// Whether the round just won gave a chest. If so, the prize overlay's chest will fly out of its balloon.
    bool CheckBagItem();
    void SetupNextStepAnimationCallback(Action<> action) { OnNextStepAnimationComplete_ = std::move(action); }
    void StartNextStepAnimation();

private:
    void InstantiateItens(bool prepareForNextAnimation, const OpenChestAction& openLadderPrizeModal,
                          const Handle<Engine::IAudioManager>& audioManager);
    /// -1 when the round last won is not one of this step's.
    int WonRoundIndex() const;

    Handle<Transform> ProgressionHolder_;
    Handle<Transform> PrizesHolder_;
    Handle<Transform> StepBackgroundHolder_;
    Handle<ProgressionItemController> StampTemplate_;
    Handle<View::ProgressionStepBackgroundView> StampBackgroundTemplate_;
    Handle<RewardItemController> BalloonTemplate_;
    Handle<View::ProgressionBarView> ProgressionBarView_;

    Ref<Domain::Ladder> Ladder_;
    Ref<Domain::Step> Step_;
    std::vector<Handle<ProgressionItemController>> ProgressionItemControllers_;
    std::vector<Handle<RewardItemController>> RewardItemControllers_;
    Action<> OnNextStepAnimationComplete_;
};

}  // namespace Velkor::Quillo::Controller
