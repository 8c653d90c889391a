/*
 * Runs a guide as a list of steps shown one at a time over a guessing round. ShowTutorialStep
 * opens the next step once its condition holds, and PointAt aims the overlay and routes its OK
 * button to FinishTutorialStep. Ending a step starts the overlay's closing, after which
 * OnStepClosed counts the step and tries the one behind it. InitGuide has to run first, because it
 * supplies the round and the steps. FinishedSteps_ is both the number of closed steps and the
 * index of the current one.
 */
#include "quillo/controller/game_mode/guess_tutorial_controllers.h"

#include "base/field_table.h"
#include "quillo/controller/game_mode/guess_round_scene.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(GuessTutorialController, (BaseTriggerTutorialController));
FIELD_TABLE(ReportButtonTutorialController, (GuessTutorialController));

namespace {

constexpr int OverlaySortingOrder = 7;

}  // namespace

void GuessTutorialController::InitGuide(const Handle<GuessRoundScene>& round, std::vector<Step> steps) {
    Round = round;
    AnalyticsService = round->GetService<Service::IQuilloAnalyticsService>();
    Steps_ = std::move(steps);
    Init(round->GetService<Service::ITutorialService>(), OverlaySortingOrder,
         round->GetManager<Engine::IAudioManager>(), round->GetManager<Tamsel::Engine::BackManager>());
}

void GuessTutorialController::ShowTutorialStep() {
    // A step that is still fading out counts as on screen, so a trigger that fires meanwhile
    // cannot open the next step over it.
    if (StepOnScreen_) return;
    if (FinishedSteps_ == Steps_.size()) return FinishGuideplay();
    const Step& step = Steps_[FinishedSteps_];
    // A step that is not due leaves the state untouched; its condition is asked again the next
    // time this method runs.
    if (step.IsDue && !step.IsDue()) return;
    Ongoing_ = true;
    StepOnScreen_ = true;
    step.Open();
}

TutorialOverlayController& GuessTutorialController::PointAt(const AnyObject& target,
                                                            const std::vector<AnyObject>& highlighted) {
    auto& overlay = BeginStep();
    overlay.SetDialogBoxFocusedObj(target);
    overlay.HighlightObject(highlighted);
    overlay.SetOkButton(Bind(this, &GuessTutorialController::FinishTutorialStep));
    return overlay;
}

TutorialOverlayController& GuessTutorialController::PointAtPowerUp(
    const Handle<Engine::PowerupButtonController>& button) {
    Round->SetInputActivated(false);
    // Remembered so that OnStepClosed can take the listener off, whichever way the step ends.
    ListenedButton_ = button;
    button->SetClickListener(Bind(this, &GuessTutorialController::FinishTutorialStep));
    auto& overlay = PointAt(button, {button});
    overlay.ForceDialogBoxTop();
    overlay.SetDialogBoxHorizontalMargin(0, 1);
    return overlay;
}

void GuessTutorialController::SubscribeSubmitToFinishTutorialSteps() {
    Round->SubscribeSubmitToFinishTutorialSteps(Bind(this, &GuessTutorialController::FinishTutorialStep));
}

void GuessTutorialController::FinishStep() {
    // Without a step on screen this does nothing, so FinishGuideplay may call it between steps
    // too.
    if (!ShowingStep()) return;
    BaseTriggerTutorialController::FinishStep();
    OnStepEnding();
    TutorialOverlayController->CloseTutorial(Bind(this, &GuessTutorialController::OnStepClosed));
}

void GuessTutorialController::UnsubscribeSubmitFromFinishingTutorialSteps() {
    Round->UnsubscribeSubmitToFinishingTutorialSteps(Bind(this, &GuessTutorialController::FinishTutorialStep));
}

void GuessTutorialController::OnStepClosed() {
    // The listeners go before OnClosed and before the next step opens. Removed any later, they
    // could take a subscription of the new step with them.
    UnsubscribeSubmitFromFinishingTutorialSteps();
    if (const auto button = std::exchange(ListenedButton_, nullptr)) button->RemoveClickListener();
    StepOnScreen_ = false;
    Steps_[FinishedSteps_++].OnClosed();
    if (Ongoing_) ShowTutorialStep();
}

void GuessTutorialController::FinishGuideplay() {
    // Cleared before the step closes, because OnStepClosed reads it: a guide of four steps that is
    // ended during the second closes that one and does not open the third.
    Ongoing_ = false;
    FinishStep();
    OnGuideFinished();
}

void ReportButtonTutorialController::Init(const Handle<GuessRoundScene>& round,
                                          const Handle<Engine::SmallButtonController>& reportButton) {
    ReportButtonController_ = reportButton;
    // With no IsDue the step opens at the first trigger. It removes its own click listener, since
    // ListenedButton_ holds power-up buttons only.
    InitGuide(round, {{.Open = Bind(this, &ReportButtonTutorialController::GuideplayReport),
                       .OnClosed = Bind(reportButton, &Engine::ButtonController::RemoveClickListener)}});
}

void ReportButtonTutorialController::GuideplayReport() {
    ReportButtonController_->SetClickListener(Bind(this, &ReportButtonTutorialController::FinishTutorialStep));
    auto& overlay = PointAt(ReportButtonController_, {ReportButtonController_});
    Describe(overlay);
    overlay.ForceDialogBoxTop();
    overlay.SetDialogBoxHorizontalMargin(0, 0);
    overlay.ShowTutorial(nullptr, /*showShadow=*/true);
}

}  // namespace Velkor::Quillo::Controller
