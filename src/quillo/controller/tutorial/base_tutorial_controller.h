#pragma once

#include "engine/scene/component.h"
#include "tamsel/engine/back_manager.h"

namespace Velkor::Quillo::Domain {
class TriggerTutorials;
}

namespace Velkor::Quillo::Service {
class ITutorialService;
}

namespace Velkor::Quillo::Engine {
class IAudioManager;
}

namespace Velkor::Quillo::Controller {

class TutorialOverlayController;

/// A scripted tutorial, placed on the screen that it explains. It has the back button while one of its steps shows.
class BaseTutorialController : public Component, public virtual Tamsel::Engine::IBackListener {
    REFLECTED(BaseTutorialController);

public:
    /// Without a back manager the tutorial never takes the back button.
    Handle<BaseTutorialController> Init(const Ref<Service::ITutorialService>& tutorialService, int orderInLayer,
                                        const Handle<Engine::IAudioManager>& audioManager,
                                        const Handle<Tamsel::Engine::BackManager>& backManager = nullptr);
    /// Starts the tutorial if it is due, and says whether it did.
    bool Show();
    bool ShowingStep() const { return ShowingStep_; }

    void OnBackClick() override {}

protected:
    /// Called by Init when the tutorial may show.
    virtual void WillShow() {}
    virtual bool MayShow() { return CanShow(); }
    /// The tutorial is due.
    virtual bool CanShow() = 0;
    virtual void ShowTutorialStep() = 0;
    virtual void ShowStep();
    virtual void FinishStep();

    /// How a step usually opens: ShowStep, then the overlay activated and made ready for the step's settings.
    Controller::TutorialOverlayController& BeginStep();

    void OnDestroy() override;

    Handle<Controller::TutorialOverlayController> TutorialOverlayController;
    Weak<Service::ITutorialService> TutorialService;
    Handle<Tamsel::Engine::BackManager> BackManager;
    Handle<Engine::IAudioManager> AudioManager;
    int OrderInLayer = 0;

private:
    bool ShowingStep_ = false;
};

/// A tutorial that shows once, when its moment comes.
class BaseTriggerTutorialController : public BaseTutorialController {
    REFLECTED(BaseTriggerTutorialController);

protected:
    Ref<Domain::TriggerTutorials> TriggerTutorials() const;
};

/// A step of the first game.
class BaseOnboardingTutorialController : public BaseTutorialController {
    REFLECTED(BaseOnboardingTutorialController);

protected:
    bool CanShow() override;
};

}  // namespace Velkor::Quillo::Controller
