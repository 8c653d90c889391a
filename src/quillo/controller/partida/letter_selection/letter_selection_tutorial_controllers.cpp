/*
 * Implements the two tutorials that make a respin free, both by marking the cost in the shared
 * configuration. The onboarding one does just that. The other opens an overlay on the respin
 * button and stalls the scene's countdown, then ends in one of two ways: the player declines,
 * which starts the countdown, or presses the button. Neither restores the price when it ends; the
 * scene does so through `ResetPowerUpsCusto`.
 */
#include "quillo/controller/partida/letter_selection/letter_selection_tutorial_controllers.h"

#include "base/field_table.h"
#include "quillo/controller/partida/letter_selection/letter_selection_scene.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(LetterSelectionOnboardingTutorialController, (BaseOnboardingTutorialController));
FIELD_TABLE(LetterSelectionTriggerTutorialController, (BaseTriggerTutorialController), RespinButton_,
            LetterSelectionScene_);

void LetterSelectionOnboardingTutorialController::Init(const Ref<Service::ITutorialService>& tutorialService,
                                                       int orderInLayer,
                                                       const Ref<Domain::PowerUpConfig>& powerUpConfig,
                                                       const Handle<Engine::IAudioManager>& audioManager,
                                                       const Handle<Tamsel::Engine::BackManager>& backManager) {
    PowerUpConfig_ = powerUpConfig;
    BaseTutorialController::Init(tutorialService, orderInLayer, audioManager, backManager);
}

void LetterSelectionOnboardingTutorialController::ShowTutorialStep() {
    // The mark stays on the configuration after this step, so it lasts until somebody calls
    // `Reset`.
    PowerUpConfig_->GirarRoleta->Custo->MakeFree();
}

void LetterSelectionTriggerTutorialController::Init(const Ref<Service::ITutorialService>& tutorialService,
                                                    int orderInLayer, const Ref<Domain::PowerUpConfig>& powerUpConfig,
                                                    const Handle<Engine::IAudioManager>& audioManager,
                                                    const Handle<Tamsel::Engine::BackManager>& backManager) {
    PowerUpConfig_ = powerUpConfig;
    BaseTutorialController::Init(tutorialService, orderInLayer, audioManager, backManager);
}

void LetterSelectionTriggerTutorialController::ResetPowerUpsCusto() {
    PowerUpConfig_->GirarRoleta->Custo->Reset();
}

bool LetterSelectionTriggerTutorialController::CanShow() {
    return TriggerTutorials()->CanShowOnLetterSelection(TutorialService->OnboardingTutorial());
}

void LetterSelectionTriggerTutorialController::WillShow() {
    // The scene reads this at the end of a draw, right after it has advanced the tutorials, and
    // leaves its countdown alone.
    LetterSelectionScene_->StallCountdown = true;
}

void LetterSelectionTriggerTutorialController::ShowTutorialStep() {
    if (!TriggerTutorials()->CanShowRespin()) return;
    auto& overlay = BeginStep();
    overlay.SetContentText(Service::TextKey::tutorial_letter_reshuffle);
    overlay.HighlightObject({RespinButton_});
    overlay.SetDialogBoxFocusedObj(RespinButton_);
    // Done while the scene is still finishing the draw, before it sets the button's price, so the
    // button shows the respin as free.
    PowerUpConfig_->GirarRoleta->Custo->MakeFree();
    overlay.SetOkButton(Bind(this, &LetterSelectionTriggerTutorialController::FinishAndStartCountdown));
    // A press on the button closes the step without starting the countdown, because the draw that
    // follows a respin starts it.
    RespinButton_->SetClickListener(Bind(this, &LetterSelectionTriggerTutorialController::FinishTutorial));
    overlay.ShowTutorial();
}

void LetterSelectionTriggerTutorialController::FinishAndStartCountdown() {
    // OK and the back button both lead here. A back click with no step open must not start a
    // countdown.
    if (!ShowingStep()) return;
    LetterSelectionScene_->StartCoundown();
    FinishTutorial();
}

void LetterSelectionTriggerTutorialController::FinishTutorial() {
    FinishStep();
    // Later draws have to start their countdown by themselves again.
    LetterSelectionScene_->StallCountdown = false;
    TriggerTutorials()->FinishRespin();
    // The listener belongs to this step alone; left in place, each later respin would finish the
    // tutorial anew.
    RespinButton_->RemoveClickListener();
    TutorialOverlayController->CloseTutorial();
}

}  // namespace Velkor::Quillo::Controller
