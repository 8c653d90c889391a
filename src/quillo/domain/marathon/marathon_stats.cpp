/*
 * Builds the statistics of one marathon run and, on top of them, a player's records, checking the
 * counters on the way in.
 */
#include "quillo/domain/marathon/marathon_stats.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

// Zero is accepted for each counter, as for a run without a correct word; the base is tagged with
// the Marathon mode.
PlayerStatsMarathonResumo::PlayerStatsMarathonResumo(TimeSpan maiorTempo, int palavrasCorretas, int palavrasRaras,
                                                     int maxStreak)
    : BaseStats(Domain::GameMode::Marathon),
      PalavrasCorretas(NotNegative(palavrasCorretas, "palavrasCorretas")),
      PalavrasRaras(NotNegative(palavrasRaras, "palavrasRaras")),
      MaxStreak(NotNegative(maxStreak, "maxStreak")),
      MaiorTempo(maiorTempo) {}

// The run's counters are checked by the base constructor, before the position and the points.
PlayerStatsMarathon::PlayerStatsMarathon(int melhorPosicao, int maiorPontucao, TimeSpan maiorTempo,
                                         int palavrasCorretas, int palavrasRaras, int maxStreak)
    : PlayerStatsMarathonResumo(maiorTempo, palavrasCorretas, palavrasRaras, maxStreak),
      MelhorPosicao(NotNegative(melhorPosicao, "melhorPosicao")),
      MaiorPontucao(NotNegative(maiorPontucao, "maiorPontucao")) {}

}  // namespace Velkor::Quillo::Domain
