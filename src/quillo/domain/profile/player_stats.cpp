/*
 * Builds the statistics of the game modes, passing counts and percentages through NotNegative
 * under the argument's own name. The secret word and consensus classes fix their mode themselves,
 * while the streak summary takes it from its caller. After construction, the code here changes
 * only the consensus bests of the day and week.
 */
#include "quillo/domain/profile/player_stats.h"

#include <algorithm>

namespace Velkor::Quillo::Domain {

// The base is built first, so the mode is checked before the streak.
PlayerStatsResumo::PlayerStatsResumo(Domain::GameMode gameMode, int streak)
    : BaseStats(gameMode), Streak(NotNegative(streak, "streak")) {}

StreakTier PlayerStatsResumo::StreakTier() const {
    constexpr int HighStreak = 5;
    // Streaks of 0 to 4 are Low, and 5 itself is already High; Unknown is not an answer here.
    return Streak < HighStreak ? StreakTier::Low : StreakTier::High;
}

// TempoMedio is stored as given; only the counts go through the check.
RoundStats::RoundStats(int maxStreak, TimeSpan tempoMedio, int palavrasCorretas, int palavrasRaras, int vitorias)
    : MaxStreak(NotNegative(maxStreak, "maxStreak")),
      TempoMedio(tempoMedio),
      PalavrasCorretas(NotNegative(palavrasCorretas, "palavrasCorretas")),
      PalavrasRaras(NotNegative(palavrasRaras, "palavrasRaras")),
      Vitorias(NotNegative(vitorias, "vitorias")) {}

PlayerStatsPalavraSecreta::PlayerStatsPalavraSecreta(int partidas, int acertos, float percentualVitorias,
                                                     int categorias, int tentativas)
    : BaseStats(GameMode::SecretWord),
      Partidas(NotNegative(partidas, "partidas")),
      Acertos(NotNegative(acertos, "acertos")),
      PercentualVitorias(NotNegative(percentualVitorias, "percentualVitorias")),
      Categorias(NotNegative(categorias, "categorias")),
      Tentativas(NotNegative(tentativas, "tentativas")) {}

// The history is taken by value and moved in, so the caller keeps its own vector unless it hands
// it over with std::move.
PlayerStatsConsensus::PlayerStatsConsensus(int partidasJogadas, int maiorPontuacao, int palavrasCorretas,
                                           float percentualAcertosPorRespostasEnviadas,
                                           float percentualAcertosPorRespostasPossiveis, int categorias,
                                           int maiorPontuacaoDia, int maiorPontuacaoSemana,
                                           std::vector<int> historicoPontuacao)
    : BaseStats(GameMode::Consensus),
      PartidasJogadas(NotNegative(partidasJogadas, "partidasJogadas")),
      MaiorPontuacao(NotNegative(maiorPontuacao, "maiorPontuacao")),
      PalavrasCorretas(NotNegative(palavrasCorretas, "palavrasCorretas")),
      PercentualAcertosPorRespostasEnviadas(
          NotNegative(percentualAcertosPorRespostasEnviadas, "percentualAcertosPorRespostasEnviadas")),
      PercentualAcertosPorRespostasPossiveis(
          NotNegative(percentualAcertosPorRespostasPossiveis, "percentualAcertosPorRespostasPossiveis")),
      Categorias(NotNegative(categorias, "categorias")),
      MaiorPontuacaoDia(NotNegative(maiorPontuacaoDia, "maiorPontuacaoDia")),
      MaiorPontuacaoSemana(NotNegative(maiorPontuacaoSemana, "maiorPontuacaoSemana")),
      HistoricoPontuacao(std::move(historicoPontuacao)) {}

// A lower score changes nothing: with 40 for the day and 90 for the week, a score of 60 leaves 60
// and 90. MaiorPontuacao and HistoricoPontuacao are not touched.
void PlayerStatsConsensus::AtualizarPontuacao(int score) {
    MaiorPontuacaoDia = std::max(MaiorPontuacaoDia, score);
    MaiorPontuacaoSemana = std::max(MaiorPontuacaoSemana, score);
}

PlayerVersus::PlayerVersus(int playerVitorias, int oponenteVitorias)
    : PlayerVitorias(NotNegative(playerVitorias, "playerVitorias")),
      OponenteVitorias(NotNegative(oponenteVitorias, "oponenteVitorias")) {}

}  // namespace Velkor::Quillo::Domain
