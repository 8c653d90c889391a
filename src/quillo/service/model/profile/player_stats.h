/*
 * Describes the statistics in the server's answers, as full sets for the kinds of game and as a
 * summary with the streak alone. The summary is also what a refresh and a public player carry.
 * PlayerVersus stands apart: it holds the wins of two players against each other and comes with a
 * Partida.
 */
#pragma once

#include "quillo/domain/profile/player_stats.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

struct PlayerStatsResumo : IApiModel {
    REFLECTED(PlayerStatsResumo);
    Ref<Domain::PlayerStatsResumo> ToDomain() const;

    int Streak = 0;
};

/// The fields that the statistics of classic, zen and the ladder have in common.
struct RoundStats {
    // Not an IApiModel itself: PlayerStats already gets that base through PlayerStatsResumo, and a
    // second one from here would make its conversion to IApiModel ambiguous.
    REFLECTED(RoundStats);
    Domain::RoundStats ToTotals() const;

    int MaxStreak = 0;
    TimeSpan TempoMedio;
    int PalavrasCorretas = 0;
    int PalavrasRaras = 0;
    int Vitorias = 0;
};

struct PlayerStats : RoundStats, PlayerStatsResumo {
    REFLECTED(PlayerStats);
    Ref<Domain::PlayerStats> ToDomain() const;
};

struct PlayerStatsZen : RoundStats, IApiModel {
    REFLECTED(PlayerStatsZen);
    Ref<Domain::PlayerStatsZen> ToDomain() const;
};

struct PlayerStatsLadder : RoundStats, IApiModel {
    REFLECTED(PlayerStatsLadder);
    Ref<Domain::PlayerStatsLadder> ToDomain() const;
};

struct PlayerStatsPalavraSecreta : IApiModel {
    REFLECTED(PlayerStatsPalavraSecreta);
    Ref<Domain::PlayerStatsPalavraSecreta> ToDomain() const;

    int Partidas = 0;
    int Acertos = 0;
    float PercentualVitorias = 0;
    int Categorias = 0;
    int Tentativas = 0;
};

struct PlayerStatsConsensus : IApiModel {
    REFLECTED(PlayerStatsConsensus);
    Ref<Domain::PlayerStatsConsensus> ToDomain() const;

    int PartidasJogadas = 0;
    int MaiorPontuacao = 0;
    int Categorias = 0;
    float PercentualAcertosPorRespostasEnviadas = 0;
    float PercentualAcertosPorRespostasPossiveis = 0;
    int PalavrasCorretas = 0;
    int MaiorPontuacaoDia = 0;
    int MaiorPontuacaoSemana = 0;
    std::vector<int> ScoreHistory;
};

struct PlayerVersus : IApiModel {
    REFLECTED(PlayerVersus);
    Ref<Domain::PlayerVersus> ToDomain() const;

    int PlayerVitorias = 0;
    int OponenteVitorias = 0;
};

}  // namespace Velkor::Quillo::Service::Model::Response
