#pragma once

#include "base/time_span.h"
#include "quillo/domain/profile/base_stats.h"

namespace Velkor::Quillo::Domain {

/// The statistics of a finished marathon run.
class PlayerStatsMarathonResumo : public BaseStats {
public:
    PlayerStatsMarathonResumo(TimeSpan maiorTempo, int palavrasCorretas, int palavrasRaras, int maxStreak);

    int PalavrasCorretas;
    int PalavrasRaras;
    int MaxStreak;
    TimeSpan MaiorTempo;
};
using IPlayerStatsMarathonResumo = PlayerStatsMarathonResumo;

/// A player's marathon records, as the profile shows them.
class PlayerStatsMarathon : public PlayerStatsMarathonResumo {
public:
    PlayerStatsMarathon(int melhorPosicao, int maiorPontucao, TimeSpan maiorTempo, int palavrasCorretas,
                        int palavrasRaras, int maxStreak);

    int MelhorPosicao;
    int MaiorPontucao;
};
using IPlayerStatsMarathon = PlayerStatsMarathon;

}  // namespace Velkor::Quillo::Domain
