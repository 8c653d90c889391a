#pragma once

#include <string>

#include "quillo/domain/collectibles/player_collectible.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

/// The items that a player has equipped.
struct PlayerCollectible : IApiModel {
    REFLECTED(PlayerCollectible);
    Ref<Domain::PlayerCollectible> ToDomain() const;

    std::string Theme;
    std::string Timer;
    std::string Frame;
};

}  // namespace Velkor::Quillo::Service::Model::Response
