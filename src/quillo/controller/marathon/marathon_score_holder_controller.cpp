/*
 * Writes a run's points, bonus and streak into their texts and passes the bonus level to the view.
 * Init gives the view its audio manager, while UpdateScore also sends the level. Both go through
 * ShowPoints, so a change there affects the first display and later updates alike.
 */
#include "quillo/controller/marathon/marathon_score_holder_controller.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "quillo/domain/marathon/marathon_score.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/marathon/marathon_score_views.h"

namespace Velkor::Quillo::Controller {

namespace {

// Only Level0 to Level4 pass through by number; anything else becomes Unknown. A further level
// needs the same number in both enumerations and a wider range here.
View::PontuacaoAdicionalLevel ToViewPontuacao(Domain::MarathonScore::PontuacaoAdicionalLevel level) {
    using enum Domain::MarathonScore::PontuacaoAdicionalLevel;
    // The two enumerations share their numbers.
    return static_cast<View::PontuacaoAdicionalLevel>(level >= Level0 && level <= Level4 ? level : Unknown);
}

}  // namespace

FIELD_TABLE(MarathonScoreHolderController, (Component), ScoreView_, StreakCounterText_, MultiplierText_, ScoreText_);

void MarathonScoreHolderController::Init(const Domain::MarathonScore& score,
                                         const Handle<Engine::IAudioManager>& audioManager) {
    ScoreView_->Init(audioManager);
    ShowPoints(score);
    StreakCounterText_->SetText(fmt::format("+{}", score.Streak));
}

void MarathonScoreHolderController::UpdateScore(const Domain::MarathonScore& score) {
    ScoreView_->UpdatePontuacao(ToViewPontuacao(score.PontuacaoLevel));
    ShowPoints(score);
    StreakCounterText_->SetNumber(score.Streak);
}

void MarathonScoreHolderController::ShowPoints(const Domain::MarathonScore& score) {
    MultiplierText_->SetText(fmt::format("+{}", score.PontuacaoAdicional));
    ScoreText_->SetNumber(score.Pontuacao);
}

}  // namespace Velkor::Quillo::Controller
