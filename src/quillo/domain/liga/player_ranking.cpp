/*
 * Builds a ranking row, leaving the player's data to PlayerResumo and checking just the position
 * and the score.
 */
#include "quillo/domain/liga/player_ranking.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

PlayerRanking::PlayerRanking(Guid id, Ref<PlayerProfile> profile, Ref<PlayerLevel> level, int posicao, int pontuacao,
                             Ref<PlayerCollectible> collectibles)
    : PlayerResumo(id, std::move(profile), std::move(level), std::move(collectibles)),
      Posicao(AtLeast(posicao, 1, "posicao")),
      Pontuacao(NotNegative(pontuacao, "pontuacao")) {}

}  // namespace Velkor::Quillo::Domain
