#pragma once

#include "quillo/domain/player/player_resumo.h"

namespace Velkor::Quillo::Domain {

class PlayerLigaResumo;
class PlayerStatsResumo;

/// What anybody may see of a player: the summary, the league tier and the win streak.
class PlayerPublico : public PlayerResumo {
public:
    PlayerPublico(Guid id, Ref<PlayerProfile> profile, Ref<PlayerLevel> level, Ref<PlayerLigaResumo> liga,
                  Ref<PlayerStatsResumo> stats, Ref<PlayerCollectible> collectibles)
        : PlayerResumo(id, profile, level, collectibles), Liga(NotNull(liga, "liga")), Stats(NotNull(stats, "stats")) {}

    Ref<PlayerLigaResumo> Liga;
    Ref<PlayerStatsResumo> Stats;
};

using IPlayerPublico = PlayerPublico;

}  // namespace Velkor::Quillo::Domain
