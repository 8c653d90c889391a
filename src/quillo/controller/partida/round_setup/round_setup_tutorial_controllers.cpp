/*
 * Drives the two tutorials of the round setup screen: the onboarding step that presents the
 * categories, and the trigger steps that teach redrawing one category or all of them. Each step
 * opens with BeginStep, fills the shared overlay and makes the costs it teaches free in the
 * power-up config. Its finish method calls FinishStep and closes the overlay with OnClosed_,
 * through which the scene learns that it may show its mascot. Putting the costs back is left to
 * the scene.
 */
#include "quillo/controller/partida/round_setup/round_setup_tutorial_controllers.h"

#include "base/field_table.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;

FIELD_TABLE(RoundSetupOnboardingTutorialController, (BaseOnboardingTutorialController), CategoriesArea_, NextButton_);
FIELD_TABLE(RoundSetupTriggerTutorialController, (BaseTriggerTutorialController), CategoriesArea_, ShuffleAllButton_);

Handle<RoundSetupOnboardingTutorialController> RoundSetupOnboardingTutorialController::Init(
    const Ref<Service::ITutorialService>& tutorialService, int orderInLayer,
    const Ref<Domain::PowerUpConfig>& powerUpConfig, const Handle<Tamsel::Engine::BackManager>& backManager,
    const Handle<Engine::IAudioManager>& audioManager, const Handle<HeaderController>& headerController) {
    PowerUpConfig_ = powerUpConfig;
    HeaderController_ = headerController;
    BaseTutorialController::Init(tutorialService, orderInLayer, audioManager, backManager);
    return this;
}

void RoundSetupOnboardingTutorialController::ShowTutorialStep() {
    auto& overlay = BeginStep();
    overlay.SetContentText(TextKey::tutorial_guidedplay_step_04);
    overlay.SetDialogBoxFocusedObj(CategoriesArea_);
    overlay.HighlightObject({HeaderController_, CategoriesArea_});
    overlay.SetVerticalAlignmentPerc(0.6f);
    overlay.SetHorizontalAlignmentPerc(0.9f);
    overlay.SetOkButton(Bind(this, &RoundSetupOnboardingTutorialController::FinishTutorialStep));
    overlay.ShowTutorial();
    // Both redraws become free here, unlike in the trigger steps, which free only the one they
    // teach. The buttons show it once the scene refreshes their costs.
    PowerUpConfig_->SortearCategoria->Custo->MakeFree();
    PowerUpConfig_->SortearTodasCategorias->Custo->MakeFree();
}

void RoundSetupOnboardingTutorialController::FinishTutorialStep() {
    FinishStep();
    // Set before closing, so that the overlay already knows the next button as its target when it
    // goes away.
    TutorialOverlayController->SetPointingObject(NextButton_);
    TutorialOverlayController->CloseTutorial(OnClosed_);
}

Handle<RoundSetupTriggerTutorialController> RoundSetupTriggerTutorialController::Init(
    const Ref<Service::ITutorialService>& tutorialService, int orderInLayer,
    const Ref<Domain::PowerUpConfig>& powerUpConfig, std::vector<Handle<RoundSetupItemController>> itemControllers,
    const Handle<Tamsel::Engine::BackManager>& backManager, const Handle<Engine::IAudioManager>& audioManager) {
    PowerUpConfig_ = powerUpConfig;
    ItemControllers_ = std::move(itemControllers);
    BaseTutorialController::Init(tutorialService, orderInLayer, audioManager, backManager);
    return this;
}

bool RoundSetupTriggerTutorialController::CanShow() {
    return TriggerTutorials()->CanShowOnRoundSetup(TutorialService->OnboardingTutorial());
}

// At most one step is shown per call, and the single redraw goes first: when both are due, the
// redraw of all waits for another occasion.
void RoundSetupTriggerTutorialController::ShowTutorialStep() {
    if (TriggerTutorials()->CanShowShuffleOne()) {
        ShowShuffleOne();
    } else if (TriggerTutorials()->CanShowShuffleAll()) {
        ShowShuffleAll();
    }
}

void RoundSetupTriggerTutorialController::ShowShuffleOne() {
    const Action<> finish = Bind(this, &RoundSetupTriggerTutorialController::FinishShuffleOne);
    auto& overlay = BeginStep();
    // Tells OnBackClick which step is open, and so which finish method has to run.
    ShowingShuffleOne_ = true;
    PowerUpConfig_->SortearCategoria->Custo->MakeFree();
    overlay.SetContentText(TextKey::tutorial_onecateg_reshuffle);
    overlay.SetDialogBoxFocusedObj(CategoriesArea_);
    overlay.SetOkButton(finish);
    overlay.HighlightObject({CategoriesArea_});
    overlay.ShowTutorial();
    // Any reel's redraw button ends the step just as the OK button does, since the player may
    // redraw whichever category they like.
    for (const auto& item : ItemControllers_) item->AddReshuffleClickListener(finish);
}

void RoundSetupTriggerTutorialController::ShowShuffleAll() {
    const Action<> finish = Bind(this, &RoundSetupTriggerTutorialController::FinishShuffleAll);
    auto& overlay = BeginStep();
    ShowingShuffleAll_ = true;
    PowerUpConfig_->SortearTodasCategorias->Custo->MakeFree();
    overlay.SetContentText(TextKey::tutorial_allcategs_reshuffle);
    overlay.SetDialogBoxFocusedObj(ShuffleAllButton_);
    overlay.SetOkButton(finish);
    overlay.HighlightObject({CategoriesArea_, ShuffleAllButton_});
    overlay.ShowTutorial();
    // Pressing the highlighted button also ends the step, so the player need not press OK first.
    ShuffleAllButton_->SetClickListener(finish);
}

// Reached from the OK button, a reel's redraw button or the back button. All three must undo the
// same things: the flag, the listeners and the overlay.
void RoundSetupTriggerTutorialController::FinishShuffleOne() {
    FinishStep();
    ShowingShuffleOne_ = false;
    TriggerTutorials()->FinishShuffleOne();
    // Without this, every later redraw would finish the tutorial again and run OnClosed_ once
    // more.
    for (const auto& item : ItemControllers_) item->RemoveReshuffleClickListener();
    TutorialOverlayController->CloseTutorial(OnClosed_);
}

void RoundSetupTriggerTutorialController::FinishShuffleAll() {
    FinishStep();
    ShowingShuffleAll_ = false;
    // The listener serves this one step; left in place, it would finish the step again at the next
    // redraw of all categories.
    ShuffleAllButton_->RemoveClickListener();
    TriggerTutorials()->FinishShuffleAll();
    TutorialOverlayController->CloseTutorial(OnClosed_);
}

// Back closes the open step as if it had been completed, so the tutorial is marked as finished
// too. With no step open it does nothing.
void RoundSetupTriggerTutorialController::OnBackClick() {
    if (ShowingShuffleOne_) {
        FinishShuffleOne();
    } else if (ShowingShuffleAll_) {
        FinishShuffleAll();
    }
}

}  // namespace Velkor::Quillo::Controller
