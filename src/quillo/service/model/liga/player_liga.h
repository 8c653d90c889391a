#pragma once

#include "quillo/domain/liga/player_liga.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

/// A player's tier.
struct PlayerLigaResumo : IApiModel {
    REFLECTED(PlayerLigaResumo);
    Ref<Domain::PlayerLigaResumo> ToDomain() const;

    Domain::TierLiga Tier{};
};

/// The local player's league.
struct PlayerLiga : PlayerLigaResumo {
    REFLECTED(PlayerLiga);
    Ref<Domain::PlayerLiga> ToDomain() const;

    Guid Id;
    TimeSpan TempoRestante;
};

}  // namespace Velkor::Quillo::Service::Model::Response
