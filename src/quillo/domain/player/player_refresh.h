#pragma once

#include "base/guid.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class AuthData;
class PlayerBank;
class PlayerCollectible;
class PlayerLevel;
class PlayerLiga;
class PlayerLocal;
class PlayerProfile;
class PlayerStatsResumo;

/// The server's update of the local player. A part that the answer did not carry is null.
class PlayerRefresh {
public:
    bool UpdatedProfile() const { return Profile != nullptr; }
    bool UpdatedLevel() const { return Level != nullptr; }
    bool UpdatedCollectibles() const { return Collectibles != nullptr; }
    bool UpdatedLiga() const { return Liga != nullptr; }
    bool UpdatedBank() const { return Bank != nullptr; }
    bool UpdatedStats() const { return Stats != nullptr; }

    /// Needs every part, and hands them over to the player that it makes.
    Ref<PlayerLocal> ToPlayerLocal(const Ref<AuthData>& authData, bool primeiraVezOnline) const;

    Guid Id;
    Ref<PlayerProfile> Profile;
    Ref<PlayerLevel> Level;
    Ref<PlayerCollectible> Collectibles;
    Ref<PlayerLiga> Liga;
    Ref<PlayerBank> Bank;
    Ref<PlayerStatsResumo> Stats;
};

/// The outcome of linking a social account.
class PlayerSocialConnect {
public:
    bool FirstConnected = true;
    Guid ConflictToken;
    /// The other player to whom the social account already belongs, if any.
    Ref<PlayerRefresh> Conflict;
};

using IPlayerRefresh = PlayerRefresh;
using IPlayerSocialConnect = PlayerSocialConnect;

}  // namespace Velkor::Quillo::Domain
