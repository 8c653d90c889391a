/*
 * Guides new players through a secret-word round, introduces the letter reveal on its own, and
 * points out the report button after a match. Each tutorial supplies its steps or text, the
 * condition for showing and what to record at the end, while the base classes run the steps. The
 * full guide is driven by the round, which reports valid guesses through OnValidGuess and ends the
 * guide when the match is over. The tutorials act on the round's own input, button and price, so
 * what a step switches off has to be given back when it closes.
 */
#include "quillo/controller/secret_word/secret_word_tutorials.h"

#include "base/field_table.h"
#include "base/strings.h"
#include "quillo/controller/secret_word/guesses_holder_controller.h"
#include "quillo/controller/secret_word/secret_word_round_scene.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/secret_word/secret_word_partida.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;

FIELD_TABLE(SecretWordRoundTutorialController, (GuessTutorialController));
FIELD_TABLE(SecretWordRoundNewPowerUpTutorial, (GuessTutorialController));
FIELD_TABLE(SecretWordReportTutorialController, (ReportButtonTutorialController));

namespace {

constexpr int ValidAnswersToTriggerFourthStep = 3;

}  // namespace

// The first two steps have no condition of their own, while the third and fourth wait for valid
// guesses. Closing the first step starts play, which the round leaves to the guide when it shows.
// Closing the second gives back the power-up button that the first switched off, and the steps
// that block the input reactivate it on closing.
void SecretWordRoundTutorialController::Init(const Handle<SecretWordRoundScene>& round) {
    using Guide = SecretWordRoundTutorialController;
    Scene_ = round;
    const Action<> activateInput = Bind(round, [round] { round->SetInputActivated(true); });
    const auto startPlay = [round, activateInput] {
        round->StartGameplay();
        activateInput();
    };
    InitGuide(round, {
                         {.Open = Bind(this, &Guide::ExplainSecretWord), .OnClosed = Bind(round, startPlay)},
                         {.Open = Bind(this, &Guide::ExplainTyping),
                          .OnClosed = Bind(round, &SecretWordRoundScene::UpdatePowerUpButton)},
                         {.IsDue = Bind(this, [this] { return IsThirdStepEnabled_; }),
                          .Open = Bind(this, &Guide::ExplainDistance),
                          .OnClosed = activateInput},
                         {.IsDue = Bind(this, [this] { return ValidAnswersCount_ >= ValidAnswersToTriggerFourthStep; }),
                          .Open = Bind(this, &Guide::ExplainLetterReveal),
                          .OnClosed = activateInput},
                     });
}

// The state is updated before Show, which checks what is due. The first valid guess makes the
// distance step due; the third brings the count to 3 and makes the letter reveal due.
void SecretWordRoundTutorialController::OnValidGuess(const Handle<GuessItemController>& row) {
    EnableThirdStep(row);
    ++ValidAnswersCount_;
    Show();
}

void SecretWordRoundTutorialController::EnableThirdStep(const Handle<GuessItemController>& row) {
    // The exchange returns the old flag: false on the first call, so that row is kept, and true
    // from then on, so later rows don't replace it.
    if (std::exchange(IsThirdStepEnabled_, true)) return;
    FirstValidGuess_ = row;
}

void SecretWordRoundTutorialController::SetHintButtonEnabled(bool enabled) {
    Scene_->PowerupButtonController->SetInteractable(enabled);
}

// Both the power-up and the input are switched off, so the player can't make a move before the aim
// of the game is explained.
void SecretWordRoundTutorialController::ExplainSecretWord() {
    SetHintButtonEnabled(false);
    Round->SetInputActivated(false);
    const auto row = Scene_->GuessesHolder->InitialGuessItem();
    auto& overlay = PointAt(row, {row});
    overlay.SetContentText(TextKey::secret_word_tutorial_0);
    overlay.ForceDialogBoxBottom();
    overlay.ShowTutorial();
}

// The input isn't blocked here, unlike in the steps around it, because the player is meant to type
// a word, and submitting it finishes the step.
void SecretWordRoundTutorialController::ExplainTyping() {
    SubscribeSubmitToFinishTutorialSteps();
    auto& overlay =
        PointAt(Round->InputContent, {Scene_->CategoryHolder, Round->InputContent, Scene_->PowerupButtonController});
    overlay.SetContentText(TextKey::secret_word_tutorial_1, {Strings::ToUpper(Scene_->Partida()->Categoria->Nome)});
    overlay.ForceDialogBoxTop();
    overlay.ShowTutorial();
}

void SecretWordRoundTutorialController::ExplainDistance() {
    Round->SetInputActivated(false);
    auto& overlay = PointAt(FirstValidGuess_->PositionTextController, {FirstValidGuess_});
    // The sign of the distance only tells the side, so it is dropped, and 1 is taken off to count
    // the words in between. A distance of -6 gives 5, and a direct neighbour at 1 gives 0.
    overlay.SetContentText(TextKey::secret_word_tutorial_2, {std::abs(FirstValidGuess_->Guess()->Distance) - 1});
    overlay.ForceDialogBoxBottom();
    overlay.ShowTutorial();
}

// The price is removed before the button is pointed at, so the player can try the reveal without
// paying. After that use, UpdatePowerUpButton shows the cost's current price again.
void SecretWordRoundTutorialController::ExplainLetterReveal() {
    Scene_->RemovePowerUpCost();
    auto& overlay = PointAtPowerUp(Scene_->PowerupButtonController);
    overlay.SetContentText(TextKey::new_secret_word_tutorial_3);
    overlay.ShowTutorial(nullptr, /*showShadow=*/true);
}

bool SecretWordRoundTutorialController::CanShow() {
    return TriggerTutorials()->CanShowSecretWordGuide();
}

void SecretWordRoundTutorialController::OnStepEnding() {
    Round->FocusOnInput();
}

void SecretWordRoundTutorialController::OnGuideFinished() {
    TriggerTutorials()->FinishSecretWordGuide();
    AnalyticsService->gameplay_tutorial_completed(Domain::GameMode::SecretWord);
}

// A guide of a single step, for when the full one isn't shown. Closing it must also start play,
// because the round doesn't do so once a tutorial has opened.
void SecretWordRoundNewPowerUpTutorial::Init(const Handle<SecretWordRoundScene>& round) {
    const auto explain = [this, round] {
        round->RemovePowerUpCost();
        auto& overlay = PointAtPowerUp(round->PowerupButtonController);
        overlay.SetContentText(TextKey::secret_word_pwrup_tutorial_only);
        overlay.ShowTutorial(nullptr, /*showShadow=*/true);
    };
    const auto startPlay = [round] {
        round->SetInputActivated(true);
        round->StartGameplay();
    };
    InitGuide(round, {{.Open = Bind(this, explain), .OnClosed = Bind(round, startPlay)}});
}

bool SecretWordRoundNewPowerUpTutorial::CanShow() {
    return TriggerTutorials()->CanShowSecretWordNewPowerUpGuide();
}

void SecretWordRoundNewPowerUpTutorial::OnStepEnding() {
    Round->FocusOnInput();
}

void SecretWordRoundNewPowerUpTutorial::OnGuideFinished() {
    TriggerTutorials()->FinishSecretWordGuide();
}

// The round asks for this tutorial at the end of each match, and the number of secret-word games
// played is what lets it be held back until the right one.
bool SecretWordReportTutorialController::CanShow() {
    return TriggerTutorials()->CanShowSecretWordReport(AnalyticsService->EventsCount()->GameplaysSecretWord);
}

void SecretWordReportTutorialController::Describe(Controller::TutorialOverlayController& overlay) const {
    overlay.SetContentText(TextKey::secret_word_report_word_balloon);
    overlay.SetDialogBoxSizeToLarge();
}

void SecretWordReportTutorialController::OnGuideFinished() {
    TriggerTutorials()->FinishSecretWordReport();
    TriggerTutorials()->FinishSecretWordGuide();
}

}  // namespace Velkor::Quillo::Controller
