/*
 * Declares a ranking row: a player's summary with a position and a score.
 */
#pragma once

#include "quillo/domain/player/player_resumo.h"

namespace Velkor::Quillo::Domain {

/// One row of a ranking.
class PlayerRanking : public PlayerResumo {
public:
    PlayerRanking(Guid id, Ref<PlayerProfile> profile, Ref<PlayerLevel> level, int posicao, int pontuacao,
                  Ref<PlayerCollectible> collectibles);

    // Starts at 1, so a zone limit of 0 has no rows above it.
    int Posicao;
    int Pontuacao;
};
using IPlayerRanking = PlayerRanking;

}  // namespace Velkor::Quillo::Domain
