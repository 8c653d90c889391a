#pragma once

#include "base/scope_guard.h"
#include "quillo/controller/tutorial/base_tutorial_controller.h"

namespace Velkor::Tamsel::Engine {
class LoadingManager;
}

namespace Velkor::Quillo::Domain {
class PlayerLocal;
}

namespace Velkor::Quillo::Engine {
class MainButtonController;
}

namespace Velkor::Quillo::Controller {

class PartidaAleatoriaController;

/// A new player's first step: the home goes dark but for the one way on, a random match. The step is never closed,
/// since that match leaves the home.
class BaseHomeOnboardingTutorialController : public BaseOnboardingTutorialController {
    REFLECTED(BaseHomeOnboardingTutorialController);

public:
    /// Lifts the loading overlay that has covered the home since Init, unless that has been done.
    void ReleaseSetupKey() { OnboardingSetupKey_.Release(); }
    /// Starts the match too, if the player has a life.
    void OnBackClick() override;

protected:
    void Prepare(const Ref<Domain::PlayerLocal>& playerLocal,
                 const Handle<Tamsel::Engine::LoadingManager>& loadingManager, Action<> iniciarPartidaAleatoria);
    void TutorialStep(const AnyObject& target, bool balloonBelow);
    void OnDestroy() override;

private:
    void FinishOnboarding();

    Ref<Domain::PlayerLocal> PlayerLocal_;
    ScopeGuard OnboardingSetupKey_;
    Action<> IniciarPartidaAleatoria_;
};

/// Points at the random match's card of the usual layout.
class HomeOnboardingTutorialController : public BaseHomeOnboardingTutorialController {
    REFLECTED(HomeOnboardingTutorialController);

public:
    Handle<HomeOnboardingTutorialController> Init(const Ref<Service::ITutorialService>& tutorialService,
                                                  const Ref<Domain::PlayerLocal>& playerLocal, int orderInLayer,
                                                  const Handle<Tamsel::Engine::LoadingManager>& loadingManager,
                                                  const Handle<Tamsel::Engine::BackManager>& backManager,
                                                  const Handle<Engine::IAudioManager>& audioManager,
                                                  Action<> iniciarPartidaAleatoria);
    void SetTutorialCard(const Handle<PartidaAleatoriaController>& card) {
        CardPartidaAleatoria_ = card;
        FirstCardIsRandomMatch_ = static_cast<bool>(card);
    }
    /// Without a card to point at, this ends the onboarding for good.
    void FinishTutorialSetup();

private:
    bool CanShow() override;
    void ShowTutorialStep() override;

    Handle<PartidaAleatoriaController> CardPartidaAleatoria_;
    bool FirstCardIsRandomMatch_ = false;
    bool FinishedTutorialSetup_ = false;
};

/// Points at the main button of the layout with the carousel.
class HomeVarianteOnboardingTutorialController : public BaseHomeOnboardingTutorialController {
    REFLECTED(HomeVarianteOnboardingTutorialController);

public:
    Handle<HomeVarianteOnboardingTutorialController> Init(
        const Ref<Service::ITutorialService>& tutorialService, int orderInLayer,
        const Handle<Tamsel::Engine::BackManager>& backManager, const Handle<Engine::IAudioManager>& audioManager,
        const Handle<Tamsel::Engine::LoadingManager>& loadingManager, const Ref<Domain::PlayerLocal>& playerLocal,
        const Handle<Engine::MainButtonController>& randomMatchButton, Action<> iniciarPartidaAleatoria);

private:
    void ShowTutorialStep() override;

    Handle<Engine::MainButtonController> RandomMatchButton_;
};

}  // namespace Velkor::Quillo::Controller
