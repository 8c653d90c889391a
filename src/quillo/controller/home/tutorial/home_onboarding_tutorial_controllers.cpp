/*
 * Runs a new player's first step on the home for two layouts, one pointing at a match card and one
 * at a main button. Both Init methods go through Prepare, which keeps the match action and puts up
 * the loading overlay, and then through the shared base Init. TutorialStep later takes that
 * overlay down and draws the balloon, highlight and hand on the layout's own target. A back press
 * ends the step in FinishOnboarding, which may start the match.
 */
#include "quillo/controller/home/tutorial/home_onboarding_tutorial_controllers.h"

#include "base/field_table.h"
#include "quillo/controller/home/cards/match_card_controllers.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using Domain::PlayerLocal;
using Engine::IAudioManager;
using Service::ITutorialService;
using Tamsel::Engine::LoadingManager;

namespace {

/// Where the hand touches, as fractions of its target.
constexpr Vector2 HandPlace{0.9f, 0.75f};

}  // namespace

FIELD_TABLE(BaseHomeOnboardingTutorialController, (BaseOnboardingTutorialController));
FIELD_TABLE(HomeOnboardingTutorialController, (BaseHomeOnboardingTutorialController));
FIELD_TABLE(HomeVarianteOnboardingTutorialController, (BaseHomeOnboardingTutorialController));

void BaseHomeOnboardingTutorialController::Prepare(const Ref<PlayerLocal>& playerLocal,
                                                   const Handle<LoadingManager>& loadingManager,
                                                   Action<> iniciarPartidaAleatoria) {
    PlayerLocal_ = playerLocal;
    IniciarPartidaAleatoria_ = std::move(iniciarPartidaAleatoria);
    // The guard is kept in a member, so the loading overlay outlives this call and stays up until
    // ReleaseSetupKey runs.
    OnboardingSetupKey_ = loadingManager->ShowScoped();
}

void BaseHomeOnboardingTutorialController::TutorialStep(const AnyObject& target, bool balloonBelow) {
    // The loading overlay goes first, or it would still cover the home when the balloon appears.
    ReleaseSetupKey();
    auto& overlay = BeginStep();
    overlay.SetContentText(Service::TextKey::New_simplified_FTUE_first_step_balloon_tutorial_text);
    overlay.SetDialogBoxFocusedObj(target);
    if (balloonBelow) overlay.ForceDialogBoxBottom();
    overlay.HighlightObject({target});
    overlay.SetPointingObject(target);
    // On a target 200 units wide and 100 high, HandPlace comes to 180 across and 75 along the
    // height.
    overlay.SetHorizontalAlignmentPerc(HandPlace.x);
    overlay.SetVerticalAlignmentPerc(HandPlace.y);
    overlay.ShowTutorial();
}

void BaseHomeOnboardingTutorialController::OnBackClick() {
    // Without this check, a back press before the step appears would already start a match.
    if (ShowingStep()) FinishOnboarding();
}

void BaseHomeOnboardingTutorialController::FinishOnboarding() {
    // The step is ended before the match starts, and it ends even when the player has no life and
    // stays on the home.
    FinishStep();
    if (PlayerLocal_->Bank->TemVida()) IniciarPartidaAleatoria_();
}

void BaseHomeOnboardingTutorialController::OnDestroy() {
    // The controller can be destroyed before a step was shown, with the loading overlay still
    // held.
    ReleaseSetupKey();
    BaseOnboardingTutorialController::OnDestroy();
}

Handle<HomeOnboardingTutorialController> HomeOnboardingTutorialController::Init(
    const Ref<ITutorialService>& tutorialService, const Ref<PlayerLocal>& playerLocal, int orderInLayer,
    const Handle<LoadingManager>& loadingManager, const Handle<Tamsel::Engine::BackManager>& backManager,
    const Handle<IAudioManager>& audioManager, Action<> iniciarPartidaAleatoria) {
    Prepare(playerLocal, loadingManager, std::move(iniciarPartidaAleatoria));
    BaseTutorialController::Init(tutorialService, orderInLayer, audioManager, backManager);
    return this;
}

// SetTutorialCard has to come before this call, because FirstCardIsRandomMatch_ starts out false
// and would end the onboarding here.
void HomeOnboardingTutorialController::FinishTutorialSetup() {
    FinishedTutorialSetup_ = true;
    if (FirstCardIsRandomMatch_) return;
    TutorialService->FinishOnboardingTutorial();
    ReleaseSetupKey();
}

// Holds the step back until the cards are known, so that it does not point at a card not yet set.
bool HomeOnboardingTutorialController::CanShow() {
    return BaseOnboardingTutorialController::CanShow() && FinishedTutorialSetup_;
}

void HomeOnboardingTutorialController::ShowTutorialStep() {
    TutorialStep(CardPartidaAleatoria_, /*balloonBelow=*/false);
}

Handle<HomeVarianteOnboardingTutorialController> HomeVarianteOnboardingTutorialController::Init(
    const Ref<ITutorialService>& tutorialService, int orderInLayer,
    const Handle<Tamsel::Engine::BackManager>& backManager, const Handle<IAudioManager>& audioManager,
    const Handle<LoadingManager>& loadingManager, const Ref<PlayerLocal>& playerLocal,
    const Handle<Engine::MainButtonController>& randomMatchButton, Action<> iniciarPartidaAleatoria) {
    // The target is known from Init on, so this layout needs no counterpart to
    // FinishTutorialSetup.
    RandomMatchButton_ = randomMatchButton;
    Prepare(playerLocal, loadingManager, std::move(iniciarPartidaAleatoria));
    BaseTutorialController::Init(tutorialService, orderInLayer, audioManager, backManager);
    return this;
}

void HomeVarianteOnboardingTutorialController::ShowTutorialStep() {
    TutorialStep(RandomMatchButton_, /*balloonBelow=*/true);
}

}  // namespace Velkor::Quillo::Controller
