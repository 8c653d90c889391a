/*
 * Connects a consensus match to its answer cells, energy display and power-up buttons. Init builds
 * one cell for each word, and from then on a word's position selects both the word and its cell.
 * Guesses and hints are decided by the match; this code reads the outcome and passes it to the
 * cell concerned. Cells share their word objects with the match, so a reveal made through a cell
 * is seen by later checks on the match.
 */
#include "quillo/controller/consensus/consensus_round_controller.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "quillo/controller/consensus/consensus_answer_controller.h"
#include "quillo/controller/consensus/consensus_energy_controller.h"
#include "quillo/domain/config/power_up_config.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_power_up.h"
#include "quillo/domain/consensus/consensus_rodada_setup.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(ConsensusRoundController, (Component), AnswerTemplate_, ConsensusAnswerHolder_, CategoryTextController_,
            LetterController_, EnergyController, RevealLetterPowerupButton, RevealSizePowerupButton);
FIELD_TABLE(ConsensusPowerUpController, (Component), ButtonController_);

Handle<ConsensusRoundController> ConsensusRoundController::Init(const Ref<Domain::ConsensusPartida>& partida,
                                                                const Ref<Domain::PowerUpConfig>& powerUpConfig,
                                                                const Handle<Engine::IAudioManager>& audioManager,
                                                                const Ref<Service::ITextService>& textService,
                                                                const Action<Ref<Domain::PowerUp>>& onPowerUpClick) {
    Partida_ = partida;
    CategoryTextController_->SetText(partida->Rodada->Categoria->Nome);
    LetterController_->SetText(partida->Rodada->Letra);
    EnergyController->Init(partida);

    // The click handler outlives Init, so it holds copies of the action and the power-up. The
    // audio manager can be taken by reference because it is only used during this call.
    const auto offer = [&](Engine::PowerupButtonController& button, const Ref<Domain::PowerUp>& powerUp) {
        button.Init([onPowerUpClick, powerUp] { onPowerUpClick(powerUp); }, audioManager, powerUp->Custo->Valor());
    };
    offer(*RevealLetterPowerupButton, powerUpConfig->DicaConsensus);
    offer(*RevealSizePowerupButton, powerUpConfig->TamanhoResposta);
    CreateAnswers(textService);
    return this;
}

void ConsensusRoundController::CreateAnswers(const Ref<Service::ITextService>& textService) {
    for (const auto& palavra : Partida_->Palavras) {
        // Cells are appended in the order of Palavras, which the lookups by index below and the
        // pairing in TerminarPartida depend on.
        AnswerControllers_.push_back(Instantiate(AnswerTemplate_, ConsensusAnswerHolder_)->Init(textService, palavra));
    }
}

void ConsensusRoundController::RevelarResposta(Action<> onComplete) {
    const int index = Partida_->RespostaAtual->Posicao;
    if (index < 0) return;
    ConsensusAnswerController& cell = *Lists::At(AnswerControllers_, index);
    // A word that is already open only shakes. It earns no charge, and the caller may continue at
    // once.
    if (Lists::At(Partida_->Palavras, index)->Revelada) {
        cell.ShakeAnswer();
        return onComplete();
    }
    cell.RevelarResposta(/*acertou=*/true);
    // The charge is added before this cell's animation starts. Showing a pending energy cancels
    // the feedback on all cells, this one included, so the opposite order could cut off the new
    // animation.
    EnergyController->AddCharge(Partida_->PartidaFinalizada(),
                                Bind(this, &ConsensusRoundController::CancelFeedbackAnimation));
    cell.CorrectFeedbackAnimation(std::move(onComplete));
}

void ConsensusRoundController::ErrouResposta(Action<> onComplete) {
    // Completion is tied to the energy text and not to the cells, so cancelling their feedback
    // next does not hold up the caller.
    EnergyController->LoseEnergy(std::move(onComplete));
    CancelFeedbackAnimation();
}

void ConsensusRoundController::CancelFeedbackAnimation() {
    for (const auto& cell : AnswerControllers_) cell->CancelFeedbackAnimation();
}

bool ConsensusRoundController::RevealLetter() {
    // The match picks the word and gives its index, or a negative number when there is none. The
    // cell then applies the hint to that word and draws it.
    const int index = Partida_->RevealLetter();
    if (index < 0) return false;
    Lists::At(AnswerControllers_, index)->RevelarLetra();
    OnAnswerReveal();
    return true;
}

bool ConsensusRoundController::RevealSize() {
    const int index = Partida_->RevealSize();
    if (index < 0) return false;
    Lists::At(AnswerControllers_, index)->RevelarTamanho();
    OnAnswerReveal();
    return true;
}

// Called after the cell has applied its hint, so that the remaining counts take it into account.
// Buttons are only switched off here, and both are checked whichever hint was used.
void ConsensusRoundController::OnAnswerReveal() {
    if (Partida_->RevelarLetrasRestantes() == 0) RevealLetterPowerupButton->SetInteractable(false);
    if (Partida_->RevelarTamanhoRestantes() == 0) RevealSizePowerupButton->SetInteractable(false);
}

Handle<Engine::PowerupButtonController> ConsensusRoundController::ButtonOf(Domain::PowerupType powerUpType) const {
    if (powerUpType == Domain::PowerupType::PowerupConsensusHint) return RevealLetterPowerupButton;
    if (powerUpType == Domain::PowerupType::PowerupConsensusSize) return RevealSizePowerupButton;
    throw ArgumentOutOfRangeError("powerUpType");
}

void ConsensusRoundController::TerminarPartida() {
    for (std::size_t i = 0; i < AnswerControllers_.size(); ++i) {
        ConsensusAnswerController& cell = *AnswerControllers_[i];
        cell.CancelFeedbackAnimation();
        // Found words already show their text and only need their text loop updated. The others
        // are revealed as not guessed, which also refreshes their points, and get the animation
        // for a missed word.
        if (Partida_->Palavras[i]->Acertou) {
            cell.UpdateTextLoop();
        } else {
            cell.RevelarResposta(/*acertou=*/false);
            cell.RevealAnimation();
        }
    }
}

Handle<ConsensusPowerUpController> ConsensusPowerUpController::Init(Ref<Domain::IConsensusPowerUp> powerUp,
                                                                    Action<> powerUpUsed) {
    PowerUp_ = std::move(powerUp);
    PowerUpUsed_ = std::move(powerUpUsed);
    return this;
}

bool ConsensusPowerUpController::UsePowerUp() {
    // The used action runs only after the power-up took effect, so a failed attempt does not
    // trigger it.
    if (!PowerUp_->UsePowerUp()) return false;
    PowerUpUsed_();
    return true;
}

void ConsensusPowerUpController::Shake() {
    ButtonController_->Shake();
}

}  // namespace Velkor::Quillo::Controller
