#pragma once

#include <utility>
#include <vector>

#include "quillo/controller/partida/round_setup/category_holder_controller.h"
#include "quillo/controller/tutorial/base_tutorial_controller.h"

namespace Velkor::Quillo::Controller {

class HeaderController;

/// Explains the categories in the first match, and then points at the way on.
class RoundSetupOnboardingTutorialController : public BaseOnboardingTutorialController {
    REFLECTED(RoundSetupOnboardingTutorialController);

public:
    Handle<RoundSetupOnboardingTutorialController> Init(const Ref<Service::ITutorialService>& tutorialService,
                                                        int orderInLayer,
                                                        const Ref<Domain::PowerUpConfig>& powerUpConfig,
                                                        const Handle<Tamsel::Engine::BackManager>& backManager,
                                                        const Handle<Engine::IAudioManager>& audioManager,
                                                        const Handle<HeaderController>& headerController);
    void OnBackClick() override { FinishTutorialStep(); }
    /// Runs once the balloon has gone, however the step ended.
    void SetOnClosed(Action<> onClosed) { OnClosed_ = std::move(onClosed); }

private:
    void ShowTutorialStep() override;
    void FinishTutorialStep();

    Handle<GameObject> CategoriesArea_;
    Handle<GameObject> NextButton_;

    Ref<Domain::PowerUpConfig> PowerUpConfig_;
    Handle<HeaderController> HeaderController_;
    Action<> OnClosed_;
};

/// Teaches how to draw one category again, and on a later visit all five. It makes that draw free; the screen gives
/// the cost back its value.
class RoundSetupTriggerTutorialController : public BaseTriggerTutorialController {
    REFLECTED(RoundSetupTriggerTutorialController);

public:
    Handle<RoundSetupTriggerTutorialController> Init(const Ref<Service::ITutorialService>& tutorialService,
                                                     int orderInLayer, const Ref<Domain::PowerUpConfig>& powerUpConfig,
                                                     std::vector<Handle<RoundSetupItemController>> itemControllers,
                                                     const Handle<Tamsel::Engine::BackManager>& backManager,
                                                     const Handle<Engine::IAudioManager>& audioManager);
    void OnBackClick() override;
    /// Runs once the balloon has gone, however the step ended.
    void SetOnClosed(Action<> onClosed) { OnClosed_ = std::move(onClosed); }

private:
    bool CanShow() override;
    void ShowTutorialStep() override;
    void ShowShuffleOne();
    void ShowShuffleAll();
    void FinishShuffleOne();
    void FinishShuffleAll();

    Handle<GameObject> CategoriesArea_;
    Handle<Engine::ButtonController> ShuffleAllButton_;

    std::vector<Handle<RoundSetupItemController>> ItemControllers_;
    Ref<Domain::PowerUpConfig> PowerUpConfig_;
    bool ShowingShuffleOne_ = false;
    bool ShowingShuffleAll_ = false;
    Action<> OnClosed_;
};

}  // namespace Velkor::Quillo::Controller
