#pragma once

#include <string>

#include "base/ref.h"

namespace Velkor::Quillo::Domain {

/// The identifiers of the theme, timer and frame that a player has equipped.
class PlayerCollectible {
public:
    PlayerCollectible(std::string theme, std::string timer, std::string frame);

    void Update(const Ref<PlayerCollectible>& newCollectibles);

    std::string Theme;
    std::string Timer;
    std::string Frame;
};
using IPlayerCollectible = PlayerCollectible;

}  // namespace Velkor::Quillo::Domain
