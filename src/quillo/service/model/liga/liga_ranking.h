#pragma once

#include "quillo/domain/liga/liga_ranking.h"
#include "quillo/service/model/player/player.h"

namespace Velkor::Quillo::Service::Model::Response {

/// One row of a ranking.
struct PlayerRanking : PlayerResumo {
    REFLECTED(PlayerRanking);
    /// The Facebook link is dropped.
    Ref<Domain::PlayerRanking> ToDomain() const;

    int Posicao = 0;
    int Pontuacao = 0;
};

/// The answer of liga/ranking.
struct LigaRanking : IApiModel {
    REFLECTED(LigaRanking);
    Ref<Domain::LigaRanking> ToDomain() const;

    Guid Id;
    Domain::TierLiga Tier{};
    ModelList<PlayerRanking> Players;
    int ZonaPromocao = 0;
    int ZonaRebaixamento = 0;
};

/// The answer of liga/rankingamigos.
struct LigaRankingAmigos : IApiModel {
    REFLECTED(LigaRankingAmigos);
    Ref<Domain::LigaRankingAmigos> ToDomain() const;

    ModelList<PlayerRanking> Players;
};

}  // namespace Velkor::Quillo::Service::Model::Response
