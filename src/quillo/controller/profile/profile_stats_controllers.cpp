/*
 * Copies a player's statistics into the labels of the panel for each game mode. The Init of a mode
 * writes its labels first and then calls the base Init, which stores the stats object and hides
 * the panel. The numbers are therefore a copy made at Init, while Show only reveals what is
 * already filled in. The consensus panel also passes its score history to a nested graph
 * controller.
 */
#include "quillo/controller/profile/profile_stats_controllers.h"

#include <fmt/format.h>

#include "base/field_table.h"
#include "base/rounding.h"
#include "engine/controls/scroll_rect.h"
#include "quillo/domain/marathon/marathon_stats.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/view/profile/graph_stats_view.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;

namespace {

// Expects a value that is already in percent and does no scaling: 42.3 gives "42%", while a
// fraction such as 0.42 would give "0%".
std::string Percentage(float percent) {
    return fmt::format("{}%", RoundToInt(percent));
}

}  // namespace

// Each table names its parent class in brackets and lists only the fields that the class itself
// declares. Stats_ is not listed, as Init sets it.
FIELD_TABLE(BaseProfileStatsController, (Component), ProfileStatsKinem_, StatsScroll_);
FIELD_TABLE(ProfileStatsClassicController, (BaseProfileStatsController), NumberOfVictories_, AverageDudaTime_,
            NumberOfCorrectWords_, NumberOfRareWords_, GreatestWinstreak_);
FIELD_TABLE(ProfileStatsMarathonController, (BaseProfileStatsController), BestRanking_, BestScore_, CorrectWords_,
            RareWords_, GreatestWinstreak_);
FIELD_TABLE(ProfileStatsPalavraSecretaController, (BaseProfileStatsController), Partidas_, Acertos_,
            PercentualVitorias_, Categorias_, Tentativas_);
FIELD_TABLE(ProfileStatsInfoGraphController, (Component), GraphStatsView_);
FIELD_TABLE(ProfileStatsConsensusController, (BaseProfileStatsController), Partidas_, MaiorPontuacao_,
            PalavrasCorretas_, Categorias_, RespostasEnviadas_, RespostasPossiveis_, RecordeDoDia_, RecordeDaSemana_,
            ProfileStatsInfoGraphController_);

Handle<BaseProfileStatsController> BaseProfileStatsController::Init(Ref<BaseStats> stats) {
    Stats_ = std::move(stats);
    Hide();
    return this;
}

void BaseProfileStatsController::Show() {
    // Resets the scroll on each showing, so that the position left from an earlier visit does not
    // remain.
    StatsScroll_->SetNormalizedPosition({0, 1});
    SetActive(true);
    // Started after SetActive, so that the intro plays on an active object.
    ProfileStatsKinem_->PlayAnimation(Tamsel::Corvex::Kinem::KinemationPreset::Intro);
}

void ProfileStatsClassicController::Fill(const RoundStats& stats) {
    NumberOfVictories_->SetNumber(stats.Vitorias);
    // Minutes and seconds with an escaped colon: an average of 75 seconds reads "01:15".
    AverageDudaTime_->SetText(stats.TempoMedio.ToString("mm\\:ss"));
    NumberOfCorrectWords_->SetNumber(stats.PalavrasCorretas);
    NumberOfRareWords_->SetNumber(stats.PalavrasRaras);
    GreatestWinstreak_->SetNumber(stats.MaxStreak);
}

// The stats are read before they are stored, so they must not be null.
Handle<BaseProfileStatsController> ProfileStatsMarathonController::Init(const Ref<PlayerStatsMarathon>& stats) {
    BestRanking_->SetNumber(stats->MelhorPosicao);
    BestScore_->SetNumber(stats->MaiorPontucao);
    CorrectWords_->SetNumber(stats->PalavrasCorretas);
    RareWords_->SetNumber(stats->PalavrasRaras);
    GreatestWinstreak_->SetNumber(stats->MaxStreak);
    return BaseProfileStatsController::Init(stats);
}

Handle<BaseProfileStatsController> ProfileStatsPalavraSecretaController::Init(
    const Ref<PlayerStatsPalavraSecreta>& stats) {
    Partidas_->SetNumber(stats->Partidas);
    Acertos_->SetNumber(stats->Acertos);
    PercentualVitorias_->SetText(Percentage(stats->PercentualVitorias));
    Categorias_->SetNumber(stats->Categorias);
    Tentativas_->SetNumber(stats->Tentativas);
    return BaseProfileStatsController::Init(stats);
}

Handle<ProfileStatsInfoGraphController> ProfileStatsInfoGraphController::Init(std::vector<int> values) {
    GraphStatsView_->Create(std::move(values));
    return this;
}

Handle<BaseProfileStatsController> ProfileStatsConsensusController::Init(const Ref<PlayerStatsConsensus>& stats) {
    Partidas_->SetNumber(stats->PartidasJogadas);
    MaiorPontuacao_->SetNumber(stats->MaiorPontuacao);
    PalavrasCorretas_->SetNumber(stats->PalavrasCorretas);
    Categorias_->SetNumber(stats->Categorias);
    RespostasEnviadas_->SetText(Percentage(stats->PercentualAcertosPorRespostasEnviadas));
    RespostasPossiveis_->SetText(Percentage(stats->PercentualAcertosPorRespostasPossiveis));
    RecordeDoDia_->SetNumber(stats->MaiorPontuacaoDia);
    RecordeDaSemana_->SetNumber(stats->MaiorPontuacaoSemana);
    // With no scores there is nothing to draw: the whole graph object is switched off and its view
    // gets no Create call.
    if (stats->HistoricoPontuacao.empty()) {
        ProfileStatsInfoGraphController_->SetActive(false);
    } else {
        // The history is copied into the by-value parameter, so the stats object keeps its own.
        ProfileStatsInfoGraphController_->Init(stats->HistoricoPontuacao);
    }
    return BaseProfileStatsController::Init(stats);
}

}  // namespace Velkor::Quillo::Controller
