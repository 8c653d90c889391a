/*
 * Declares the letter screen's two tutorials, which the scene sets up with the same
 * `PowerUpConfig` and asks to show after a draw. They act on that configuration's respin cost, so
 * a change made by one is seen by the other and by the scene.
 */
#pragma once

#include "quillo/controller/tutorial/base_tutorial_controller.h"
#include "quillo/domain/config/power_up_config.h"

namespace Velkor::Quillo::Engine {
class ButtonController;
}

namespace Velkor::Quillo::Controller {

class LetterSelectionScene;

/// Makes the respins of the first match free. It shows nothing.
class LetterSelectionOnboardingTutorialController : public BaseOnboardingTutorialController {
    REFLECTED(LetterSelectionOnboardingTutorialController);

public:
    void Init(const Ref<Service::ITutorialService>& tutorialService, int orderInLayer,
              const Ref<Domain::PowerUpConfig>& powerUpConfig, const Handle<Engine::IAudioManager>& audioManager,
              const Handle<Tamsel::Engine::BackManager>& backManager);

private:
    // Has no overlay and so no end of its own; the scene undoes its effect through the other
    // tutorial.
    void ShowTutorialStep() override;

    Ref<Domain::PowerUpConfig> PowerUpConfig_;
};

/// Offers a free respin, once, and holds the countdown back until the player has answered.
class LetterSelectionTriggerTutorialController : public BaseTriggerTutorialController {
    REFLECTED(LetterSelectionTriggerTutorialController);

public:
    void Init(const Ref<Service::ITutorialService>& tutorialService, int orderInLayer,
              const Ref<Domain::PowerUpConfig>& powerUpConfig, const Handle<Engine::IAudioManager>& audioManager,
              const Handle<Tamsel::Engine::BackManager>& backManager);
    // Puts the respin's price back, whichever of the two tutorials made it free. The scene calls
    // it after the offered respin and on leaving.
    void ResetPowerUpsCusto();
    // Going back counts as declining the offer.
    void OnBackClick() override { FinishAndStartCountdown(); }

private:
    bool CanShow() override;
    void WillShow() override;
    void ShowTutorialStep() override;
    void FinishAndStartCountdown();
    void FinishTutorial();

    Handle<Engine::ButtonController> RespinButton_;
    // Used to stall the countdown and to start it.
    Handle<LetterSelectionScene> LetterSelectionScene_;

    Ref<Domain::PowerUpConfig> PowerUpConfig_;
};

}  // namespace Velkor::Quillo::Controller
