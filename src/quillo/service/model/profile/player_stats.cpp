/*
 * Converts a player's statistics to domain objects, with a conversion for each kind of game.
 * Classic, zen and ladder share the totals of RoundStats, which ToTotals turns into a plain value
 * that their conversions pass on. Percentages go through as received and are not worked out from
 * the counts beside them.
 */
#include "quillo/service/model/profile/player_stats.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PlayerStatsResumo, (), Streak);
FIELD_TABLE(RoundStats, (), MaxStreak, TempoMedio, PalavrasCorretas, PalavrasRaras, Vitorias);
// There are no fields of its own to list; everything comes from the two bases in parentheses.
FIELD_TABLE(PlayerStats, (RoundStats, PlayerStatsResumo));
FIELD_TABLE(PlayerStatsZen, (RoundStats));
FIELD_TABLE(PlayerStatsLadder, (RoundStats));
FIELD_TABLE(PlayerStatsPalavraSecreta, (), Partidas, Acertos, PercentualVitorias, Categorias, Tentativas);
FIELD_TABLE(PlayerStatsConsensus, (), PartidasJogadas, MaiorPontuacao, Categorias,
            PercentualAcertosPorRespostasEnviadas, PercentualAcertosPorRespostasPossiveis, PalavrasCorretas,
            MaiorPontuacaoDia, MaiorPontuacaoSemana, ScoreHistory);
FIELD_TABLE(PlayerVersus, (), PlayerVitorias, OponenteVitorias);

Ref<Domain::PlayerStatsResumo> PlayerStatsResumo::ToDomain() const {
    // The model carries no mode, so the summary is set down as Classic here.
    return New<Domain::PlayerStatsResumo>(Domain::GameMode::Classic, Streak);
}

Domain::RoundStats RoundStats::ToTotals() const {
    // The list is filled by position and must follow the order that Domain::RoundStats expects.
    // Four of the five values are int, so swapping two of those would compile.
    return {MaxStreak, TempoMedio, PalavrasCorretas, PalavrasRaras, Vitorias};
}

Ref<Domain::PlayerStats> PlayerStats::ToDomain() const {
    return New<Domain::PlayerStats>(Streak, ToTotals());
}

Ref<Domain::PlayerStatsZen> PlayerStatsZen::ToDomain() const {
    return New<Domain::PlayerStatsZen>(ToTotals());
}

Ref<Domain::PlayerStatsLadder> PlayerStatsLadder::ToDomain() const {
    return New<Domain::PlayerStatsLadder>(ToTotals());
}

Ref<Domain::PlayerStatsPalavraSecreta> PlayerStatsPalavraSecreta::ToDomain() const {
    return New<Domain::PlayerStatsPalavraSecreta>(Partidas, Acertos, PercentualVitorias, Categorias, Tentativas);
}

Ref<Domain::PlayerStatsConsensus> PlayerStatsConsensus::ToDomain() const {
    // PalavrasCorretas and Categorias trade places compared with the field table: with 12
    // Categorias and 340 PalavrasCorretas, 340 goes third and 12 sixth. Both are int, so copying
    // the table's order would compile.
    return New<Domain::PlayerStatsConsensus>(
        PartidasJogadas, MaiorPontuacao, PalavrasCorretas, PercentualAcertosPorRespostasEnviadas,
        PercentualAcertosPorRespostasPossiveis, Categorias, MaiorPontuacaoDia, MaiorPontuacaoSemana, ScoreHistory);
}

Ref<Domain::PlayerVersus> PlayerVersus::ToDomain() const {
    return New<Domain::PlayerVersus>(PlayerVitorias, OponenteVitorias);
}

}  // namespace Velkor::Quillo::Service::Model::Response
