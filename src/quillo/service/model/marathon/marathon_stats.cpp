/*
 * Converts marathon statistics, those of one run and those of a profile, by handing their numbers
 * to the domain constructors.
 */
#include "quillo/service/model/marathon/marathon_stats.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PlayerStatsMarathonResumo, (), PalavrasCorretas, PalavrasRaras, MaiorStreak, MaiorTempo);
FIELD_TABLE(PlayerStatsMarathon, (PlayerStatsMarathonResumo), MelhorPosicao, MaiorPontuacao);

Ref<Domain::PlayerStatsMarathonResumo> PlayerStatsMarathonResumo::ToDomain() const {
    return New<Domain::PlayerStatsMarathonResumo>(MaiorTempo, PalavrasCorretas, PalavrasRaras, MaiorStreak);
}

Ref<Domain::PlayerStatsMarathon> PlayerStatsMarathon::ToDomain() const {
    return New<Domain::PlayerStatsMarathon>(MelhorPosicao, MaiorPontuacao, MaiorTempo, PalavrasCorretas, PalavrasRaras,
                                            MaiorStreak);
}

}  // namespace Velkor::Quillo::Service::Model::Response
