#pragma once

#include "quillo/domain/marathon/marathon_stats.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

/// The statistics of a finished run.
struct PlayerStatsMarathonResumo : IApiModel {
    REFLECTED(PlayerStatsMarathonResumo);
    Ref<Domain::PlayerStatsMarathonResumo> ToDomain() const;

    int PalavrasCorretas = 0;
    int PalavrasRaras = 0;
    int MaiorStreak = 0;
    TimeSpan MaiorTempo;
};

/// The marathon records of a profile.
struct PlayerStatsMarathon : PlayerStatsMarathonResumo {
    REFLECTED(PlayerStatsMarathon);
    Ref<Domain::PlayerStatsMarathon> ToDomain() const;

    int MelhorPosicao = 0;
    int MaiorPontuacao = 0;
};

}  // namespace Velkor::Quillo::Service::Model::Response
