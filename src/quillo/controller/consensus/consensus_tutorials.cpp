/*
 * Guides a player through the first consensus match in five steps and later points out the report
 * button. Init builds the steps as callbacks that open a balloon and restore input when it closes;
 * the last three also wait for a number of judged guesses. The scene drives this by calling
 * IncreaseSubmitCount and then Show after a verdict. The power-up steps share two flags with the
 * scene, which reads them to charge nothing and clears them after the use.
 */
#include "quillo/controller/consensus/consensus_tutorials.h"

#include "base/errors.h"
#include "base/field_table.h"
#include "base/strings.h"
#include "quillo/controller/consensus/consensus_energy_controller.h"
#include "quillo/controller/consensus/consensus_round_controller.h"
#include "quillo/controller/game_mode/guess_round_scene.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/domain/analytics/events_count.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_rodada_setup.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"

namespace Velkor::Quillo::Controller {

using Domain::PowerupType;
using Service::TextKey;

FIELD_TABLE(ConsensusRoundTutorialController, (GuessTutorialController), CategoryLetterHolder_, BottomArea_);
FIELD_TABLE(ConsensusReportTutorialController, (ReportButtonTutorialController));

namespace {

// These are totals since the round began, not gaps between steps: the energy step can open after
// guess 1, the letter step after guess 3 and the size step after guess 5.
constexpr int GuessesBeforeEnergyStep = 1;
constexpr int GuessesBeforeLetterStep = 3;
constexpr int GuessesBeforeSizeStep = 5;

}  // namespace

// Stores the match and the board before building the steps, whose callbacks read both much later,
// when a step is checked or opened.
void ConsensusRoundTutorialController::Init(const Handle<GuessRoundScene>& round,
                                            const Ref<Domain::ConsensusPartida>& partida,
                                            const Handle<ConsensusRoundController>& board) {
    using Guide = ConsensusRoundTutorialController;
    Partida_ = partida;
    Board_ = board;
    // Undoes the SetInputActivated(false) of Explain. A step that opens through Explain needs this
    // on closing, or the player could not type again.
    const Action<> activateInput = Bind(round, [round] { round->SetInputActivated(true); });
    const Step category{
        .Open = Bind(this, [this] { Explain(CategoryLetterHolder_, TextKey::consensus_tutorial_1); }),
        .OnClosed = activateInput,
    };
    const Step typing{.Open = Bind(this, &Guide::ExplainTyping), .OnClosed = Bind(this, &Guide::FinishSecondStep)};
    const Step energy{
        .IsDue = Bind(this, [this] { return CurrentSubmitCount_ >= GuessesBeforeEnergyStep; }),
        .Open = Bind(this, [this] { Explain(Board_->EnergyController, TextKey::consensus_tutorial_3); }),
        .OnClosed = activateInput,
    };
    // Waits for a letter that can still be revealed, since the free use would otherwise have
    // nothing to show. With 3 guesses and no letters left, the step is not due.
    const Step letter{
        .IsDue = Bind(this,
                      [this] {
                          return CurrentSubmitCount_ >= GuessesBeforeLetterStep &&
                                 Partida_->RevelarLetrasRestantes() > 0;
                      }),
        .Open =
            Bind(this, [this] { ExplainPowerUp(PowerupType::PowerupConsensusHint, TextKey::consensus_tutorial_4); }),
        .OnClosed = activateInput,
    };
    // The same rule for word sizes: 5 guesses and at least one size still hidden.
    const Step size{
        .IsDue = Bind(
            this,
            [this] { return CurrentSubmitCount_ >= GuessesBeforeSizeStep && Partida_->RevelarTamanhoRestantes() > 0; }),
        .Open =
            Bind(this, [this] { ExplainPowerUp(PowerupType::PowerupConsensusSize, TextKey::consensus_tutorial_5); }),
        .OnClosed = activateInput,
    };
    InitGuide(round, {category, typing, energy, letter, size});
}

// Blocks input while the balloon is open; the step's OnClosed must turn it on again.
void ConsensusRoundTutorialController::Explain(const AnyObject& target, TextKey text) {
    Round->SetInputActivated(false);
    auto& overlay = PointAt(target, {target});
    overlay.SetContentText(text);
    overlay.ForceDialogBoxBottom();
    overlay.ShowTutorial();
}

void ConsensusRoundTutorialController::ExplainTyping() {
    Round->OpenKeyboard();
    // The power-ups have not been explained yet, so they stay off during this step.
    // FinishSecondStep turns them on again.
    SetHintsInteractable(false);
    SubscribeSubmitToFinishTutorialSteps();
    auto& overlay = PointAt(Round->InputContent, {CategoryLetterHolder_, BottomArea_});
    overlay.SetContentText(TextKey::consensus_tutorial_2,
                           {Partida_->Rodada->Categoria->Nome, Strings::ToUpper(Partida_->Rodada->Letra)});
    overlay.ForceDialogBoxTop();
    overlay.ShowTutorial();
}

void ConsensusRoundTutorialController::FinishSecondStep() {
    Round->SetInputActivated(true);
    // If the guide is no longer ongoing when this step closes, for example because the match has
    // ended, the power-up buttons stay off.
    SetHintsInteractable(Ongoing());
}

// The power-up is made free first, so its button already shows zero when the balloon points at it.
void ConsensusRoundTutorialController::ExplainPowerUp(PowerupType type, TextKey text) {
    MakePowerUpFree(type);
    auto& overlay = PointAtPowerUp(Board_->ButtonOf(type));
    overlay.SetContentText(text);
    overlay.ShowTutorial();
}

void ConsensusRoundTutorialController::SetHintsInteractable(bool interactable) {
    Board_->RevealLetterPowerupButton->SetInteractable(interactable);
    Board_->RevealSizePowerupButton->SetInteractable(interactable);
}

bool ConsensusRoundTutorialController::CanShow() {
    return TriggerTutorials()->CanShowConsensusGuide();
}

void ConsensusRoundTutorialController::OnGuideFinished() {
    TriggerTutorials()->FinishConsensusGuide();
    AnalyticsService->gameplay_tutorial_completed(Domain::GameMode::Consensus);
}

bool ConsensusReportTutorialController::CanShow() {
    return TriggerTutorials()->CanShowConsensusReport(AnalyticsService->EventsCount()->GameplaysConsensus);
}

void ConsensusReportTutorialController::Describe(Controller::TutorialOverlayController& overlay) const {
    overlay.SetContentText(TextKey::consensus_report_words_balloon);
}

void ConsensusReportTutorialController::OnGuideFinished() {
    TriggerTutorials()->FinishConsensusReport();
    TriggerTutorials()->FinishConsensusGuide();
}

// Flag and button must change together: the scene charges by the flag, while the player sees the
// button.
void ConsensusRoundTutorialController::MakePowerUpFree(PowerupType type) {
    FreeFlagOf(type) = true;
    Board_->ButtonOf(type)->SetCostToZero();
}

// Returns a reference, so that one mapping serves to read, set and clear a flag. The const
// overload in the header goes through it too, and only reads.
bool& ConsensusRoundTutorialController::FreeFlagOf(PowerupType type) {
    if (type == PowerupType::PowerupConsensusHint) return RevealLettersCostFree_;
    if (type == PowerupType::PowerupConsensusSize) return RevealSizeCostFree_;
    throw ArgumentOutOfRangeError("powerUpType");
}

}  // namespace Velkor::Quillo::Controller
