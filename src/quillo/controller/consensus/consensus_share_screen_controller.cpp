/*
 * Fills the image that a player shares after a consensus match. The screen's Init writes the
 * player, category, letter, score and number of correct words, then passes the match to the list,
 * which makes one badge per word. No word is written out, only whether it was found.
 */
#include "quillo/controller/consensus/consensus_share_screen_controller.h"

#include "base/field_table.h"
#include "quillo/domain/consensus/consensus_partida.h"
#include "quillo/domain/consensus/consensus_partida_resultado.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/consensus/answer_item_view.h"

namespace Velkor::Quillo::Controller {

using ScoreType = View::ConsensusScoreHolderView::ScoreType;

FIELD_TABLE(ConsensusScoreHolderController, (Component), View_, Text_);
FIELD_TABLE(ConsensusScoreHolderListController, (Component), Content_, ItemTemplate_);
FIELD_TABLE(ConsensusShareScreenController, (ModeShareScreenController), CategoriaText_, LetraText_, ScoreText_,
            CorretasText_, ConsensusScoreHolderListController_);

// The text is hidden because this form of the badge shows no number.
void ConsensusScoreHolderController::ShowCheckmarkOrWrong(const Domain::PalavraConsensus& palavra) {
    View_->ShowScore(palavra.Acertou ? ScoreType::Right : ScoreType::Wrong);
    Text_->SetActive(false);
}

// The points are written for a missed word too; only the badge differs.
void ConsensusScoreHolderController::Score(bool acertou, const Domain::PalavraConsensus& palavra) {
    View_->ShowScore(acertou ? ScoreType::Score : ScoreType::Wrong);
    Text_->SetNumber(palavra.Pontuacao);
}

// Badges follow the order of Palavras, and a match without words gets none.
void ConsensusScoreHolderListController::Init(const Domain::ConsensusPartida& partida) {
    for (const auto& palavra : partida.Palavras) Instantiate(ItemTemplate_, Content_)->ShowCheckmarkOrWrong(*palavra);
}

void ConsensusShareScreenController::Init(const Tamsel::Engine::BaseScene& scene,
                                          const Domain::ConsensusPartidaResultado& resultado) {
    // The base class fills in the player's part before the consensus figures are added.
    InitWithPlayer(scene);
    const Domain::ConsensusPlayerStatusResumo& resumo = *resultado.PlayerStatsConsensusResumo;
    CategoriaText_->SetText(resumo.Categoria->Nome);
    LetraText_->SetText(resumo.Letra);
    ScoreText_->SetNumber(resumo.Pontuacao);
    CorretasText_->SetNumber(resultado.PalavrasCorretas);
    ConsensusScoreHolderListController_->Init(*resultado.Partida);
}

}  // namespace Velkor::Quillo::Controller
