#pragma once

#include <vector>

#include "base/time_span.h"
#include "quillo/domain/profile/base_stats.h"

namespace Velkor::Quillo::Domain {

NAMED_ENUM(StreakTier, Unknown = 0, Low, High);

/// The one statistic that travels with every player: the current win streak.
class PlayerStatsResumo : public BaseStats {
public:
    PlayerStatsResumo(Domain::GameMode gameMode, int streak);

    Domain::StreakTier StreakTier() const;
    void Update(const Ref<PlayerStatsResumo>& stats) { Streak = NotNull(stats, "stats")->Streak; }

    int Streak;
};

/// The totals that the modes played in rounds of five categories have in common.
class RoundStats {
public:
    RoundStats(int maxStreak, TimeSpan tempoMedio, int palavrasCorretas, int palavrasRaras, int vitorias);

    int MaxStreak;
    TimeSpan TempoMedio;
    int PalavrasCorretas;
    int PalavrasRaras;
    int Vitorias;
};

/// Statistics of the classic mode.
class PlayerStats : public PlayerStatsResumo, public RoundStats {
public:
    PlayerStats(int streak, const RoundStats& totals)
        : PlayerStatsResumo(GameMode::Classic, streak), RoundStats(totals) {}
};

/// Statistics of the zen mode.
class PlayerStatsZen : public BaseStats, public RoundStats {
public:
    explicit PlayerStatsZen(const RoundStats& totals) : BaseStats(GameMode::Zen), RoundStats(totals) {}
};

/// Statistics of the ladder.
class PlayerStatsLadder : public BaseStats, public RoundStats {
public:
    explicit PlayerStatsLadder(const RoundStats& totals) : BaseStats(GameMode::Ladder), RoundStats(totals) {}
};

/// Statistics of the secret word.
class PlayerStatsPalavraSecreta : public BaseStats {
public:
    PlayerStatsPalavraSecreta(int partidas, int acertos, float percentualVitorias, int categorias, int tentativas);

    int Partidas;
    int Acertos;
    float PercentualVitorias;
    int Categorias;
    int Tentativas;
};

/// Statistics of the consensus mode.
class PlayerStatsConsensus : public BaseStats {
public:
    PlayerStatsConsensus(int partidasJogadas, int maiorPontuacao, int palavrasCorretas,
                         float percentualAcertosPorRespostasEnviadas, float percentualAcertosPorRespostasPossiveis,
                         int categorias, int maiorPontuacaoDia, int maiorPontuacaoSemana,
                         std::vector<int> historicoPontuacao);

    /// Raises the best of the day and of the week, so that a match just played shows without loading the profile again.
    void AtualizarPontuacao(int score);

    int PartidasJogadas;
    int MaiorPontuacao;
    int PalavrasCorretas;
    float PercentualAcertosPorRespostasEnviadas;
    float PercentualAcertosPorRespostasPossiveis;
    int Categorias;
    int MaiorPontuacaoDia;
    int MaiorPontuacaoSemana;
    std::vector<int> HistoricoPontuacao;
};

/// The wins of the local player and of an opponent against each other.
class PlayerVersus {
public:
    PlayerVersus(int playerVitorias, int oponenteVitorias);

    int PlayerVitorias;
    int OponenteVitorias;
};

using IPlayerStatsResumo = PlayerStatsResumo;
using IPlayerStats = PlayerStats;
using IPlayerStatsZen = PlayerStatsZen;
using IPlayerStatsLadder = PlayerStatsLadder;
using IPlayerStatsPalavraSecreta = PlayerStatsPalavraSecreta;
using IPlayerStatsConsensus = PlayerStatsConsensus;
using IPlayerVersus = PlayerVersus;

}  // namespace Velkor::Quillo::Domain
