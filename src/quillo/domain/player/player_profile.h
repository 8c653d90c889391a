#pragma once

#include <string>

#include "base/ref.h"

namespace Velkor::Quillo::Domain {

/// How a player appears to others.
class PlayerProfile {
public:
    void Update(const Ref<PlayerProfile>& newProfile) { *this = *NotNull(newProfile, "newProfile"); }

    std::string Username;
    std::string AvatarUrl;
    /// The short code by which friends find the player.
    std::string Codigo;
    bool ContentCreator = false;
};

using IPlayerProfile = PlayerProfile;

}  // namespace Velkor::Quillo::Domain
