/*
 * Decides whether a tutorial may start and holds the back button while a step is open. Init stores
 * the services, and Show makes the checks and hands over to the derived class's ShowTutorialStep,
 * which can open a step through BeginStep. ShowingStep_ ties these together: it blocks a second
 * Show and tells FinishStep whether there is a registration to undo.
 */
#include "quillo/controller/tutorial/base_tutorial_controller.h"

#include "base/field_table.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/domain/tutorial/onboarding_tutorial.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(BaseTutorialController, (Component), TutorialOverlayController);
FIELD_TABLE(BaseTriggerTutorialController, (BaseTutorialController));
FIELD_TABLE(BaseOnboardingTutorialController, (BaseTutorialController));

Handle<BaseTutorialController> BaseTutorialController::Init(const Ref<Service::ITutorialService>& tutorialService,
                                                            int orderInLayer,
                                                            const Handle<Engine::IAudioManager>& audioManager,
                                                            const Handle<Tamsel::Engine::BackManager>& backManager) {
    TutorialService = tutorialService;
    AudioManager = audioManager;
    OrderInLayer = orderInLayer;
    // A null argument keeps the manager of an earlier Init.
    if (backManager) BackManager = backManager;
    // Asked last because CanShow may read TutorialService, as the onboarding class does.
    if (MayShow()) WillShow();
    return this;
}

bool BaseTutorialController::Show() {
    if (!CanShow() || !MayShow() || ShowingStep_) return false;
    SetActive(true);
    // ShowingStep_ is raised by ShowStep, not here, so the derived step has to go through ShowStep
    // or BeginStep to block a second Show.
    ShowTutorialStep();
    return true;
}

void BaseTutorialController::ShowStep() {
    // One registration serves a run of steps, since one FinishStep has to undo it.
    if (BackManager && ShowingStep_) BackManager->Unregister(this);
    ShowingStep_ = true;
    if (BackManager) BackManager->Register(this);
}

void BaseTutorialController::FinishStep() {
    if (!ShowingStep_) return;
    ShowingStep_ = false;
    if (BackManager) BackManager->Unregister(this);
}

TutorialOverlayController& BaseTutorialController::BeginStep() {
    ShowStep();
    TutorialOverlayController->SetActive(true);
    TutorialOverlayController->SetupNewTutorial(OrderInLayer, AudioManager);
    return *TutorialOverlayController;
}

void BaseTutorialController::OnDestroy() {
    // The qualified call skips overrides of FinishStep, so destruction just gives up the back
    // button.
    BaseTutorialController::FinishStep();
}

Ref<Domain::TriggerTutorials> BaseTriggerTutorialController::TriggerTutorials() const {
    return TutorialService->TriggerTutorials();
}

bool BaseOnboardingTutorialController::CanShow() {
    return TutorialService->OnboardingTutorial()->Ongoing;
}

}  // namespace Velkor::Quillo::Controller
