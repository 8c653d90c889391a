/*
 * Drives one answer cell by changing its word in the domain object first and then drawing what
 * that object holds. A letter hint and a length hint can arrive in either order, and whichever
 * comes second switches the cell to the combined text. Text changes and animations are separate
 * calls, so the caller pairs them.
 */
#include "quillo/controller/consensus/consensus_answer_controller.h"

#include "base/field_table.h"
#include "engine/text/rich_text.h"
#include "quillo/domain/consensus/palavra_consensus.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/text/i_text_service.h"

namespace Velkor::Quillo::Controller {

using ScoreType = View::ConsensusScoreHolderView::ScoreType;

FIELD_TABLE(ConsensusAnswerController, (Component), AnswerIndex_, AnswerText_, ScoreText_, AnswerItemView_,
            RevealLettersColor_, RevealLengthColor_);

Handle<ConsensusAnswerController> ConsensusAnswerController::Init(const Ref<Service::ITextService>& textService,
                                                                  const Ref<Domain::PalavraConsensus>& palavra) {
    TextService_ = textService;
    PalavraConsensus_ = palavra;
    RevealLettersColorHex_ = "#" + RevealLettersColor_.ToHex();
    RevealLengthColorHex_ = "#" + RevealLengthColor_.ToHex();
    // Posicao counts from zero, so the word at position 0 is shown as number 1.
    AnswerIndex_->SetNumber(palavra->Posicao + 1);
    AnswerText_->SetText(palavra->Resposta);
    ScoreText_->SetAmount(palavra->Pontuacao);
    return this;
}

void ConsensusAnswerController::RevelarResposta(bool acertou) {
    // The verdict goes to the word before its points are read, so the cell shows the score as it
    // stands after the reveal.
    PalavraConsensus_->Revelar(acertou);
    ScoreText_->SetAmount(PalavraConsensus_->Pontuacao);
    AnswerText_->SetText(PalavraConsensus_->RespostaNormalizada);
}

void ConsensusAnswerController::RevelarLetra() {
    PalavraConsensus_->RevealLetter();
    if (PalavraConsensus_->RevelouTamanho) {
        RevelarAmbos();
    } else {
        // The hint is escaped because it is placed inside markup, where its own characters could
        // otherwise be read as tags.
        ShowHint("<i><color=" + RevealLettersColorHex_ + ">" + RichText::Escape(PalavraConsensus_->TextoHint) +
                 "</color></i>");
    }
    AnswerItemView_->PowerUpHint();
}

void ConsensusAnswerController::RevelarTamanho() {
    PalavraConsensus_->RevealSize(TextService_->GetString(Service::TextKey::consensus_item_text_size));
    if (PalavraConsensus_->RevelouHint) {
        RevelarAmbos();
    } else {
        ShowHint("<i><color=" + RevealLengthColorHex_ + ">" + RichText::Escape(PalavraConsensus_->TextoTamanho) +
                 "</color></i>");
    }
    AnswerItemView_->PowerUpWordLength();
}

// Needs both hint texts to be set already. The letters come first and the length follows after a
// space, each in its own colour: "AB" and "5" read as "AB 5".
void ConsensusAnswerController::RevelarAmbos() {
    ShowHint("<i><color=" + RevealLettersColorHex_ + ">" + RichText::Escape(PalavraConsensus_->TextoHint) +
             "</color><color=" + RevealLengthColorHex_ + "> " + RichText::Escape(PalavraConsensus_->TextoTamanho) +
             "</color></i>");
}

void ConsensusAnswerController::ShowHint(const std::string& markup) {
    AnswerText_->SetMarkup(markup);
    UpdateTextLoop();
}

void ConsensusAnswerController::CorrectFeedbackAnimation(Action<> onComplete) {
    AnswerItemView_->ShowCorrectAnswer(std::move(onComplete));
    AnswerItemView_->ShowScore(ScoreType::Score);
}

// Takes no completion action, unlike the animation for a right answer, so a caller cannot wait for
// it.
void ConsensusAnswerController::RevealAnimation() {
    AnswerItemView_->RevealAnswer();
    AnswerItemView_->ShowScore(ScoreType::Wrong);
}

}  // namespace Velkor::Quillo::Controller
