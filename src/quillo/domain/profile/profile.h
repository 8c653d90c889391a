#pragma once

#include <string>

#include "quillo/domain/player/player_publico.h"
#include "quillo/domain/profile/player_stats.h"

namespace Velkor::Quillo::Domain {

class PlayerStatsMarathon;

NAMED_ENUM(FollowStatus, None = 0, Following, Blocked);

/// The local player's relation to another.
class PlayerFollow {
public:
    FollowStatus Status = FollowStatus::None;
};

/// A player's country, with the address of its flag.
class CountryFlag {
public:
    CountryFlag(std::string code, std::string flagUrl);

    std::string Code;
    std::string FlagUrl;
};

/// The full public picture of a player. The class's name hides the inherited name and avatar, which are reached as
/// `profile->PlayerResumo::Profile`.
class Profile : public PlayerPublico {
public:
    Profile(Guid playerId, Ref<PlayerProfile> profile, Ref<PlayerLevel> level, Ref<PlayerLigaResumo> liga,
            Ref<PlayerCollectible> collectibles, Ref<PlayerStats> stats, Ref<PlayerStatsMarathon> statsMarathon,
            Ref<PlayerStatsPalavraSecreta> statsPalavraSecreta, Ref<PlayerStatsConsensus> statsConsensus,
            Ref<PlayerStatsZen> statsZen, Ref<PlayerStatsLadder> statsLadder, Ref<Domain::CountryFlag> countryFlag);

    /// The same object as the public streak summary.
    Ref<PlayerStats> Stats;
    Ref<PlayerStatsMarathon> StatsMarathon;
    Ref<PlayerStatsPalavraSecreta> StatsPalavraSecreta;
    Ref<PlayerStatsConsensus> StatsConsensus;
    Ref<PlayerStatsZen> StatsZen;
    Ref<PlayerStatsLadder> StatsLadder;
    Ref<Domain::CountryFlag> CountryFlag;
};

/// Another player's profile, with how the local player stands towards them.
class ProfileOponente : public Profile {
public:
    ProfileOponente(const Domain::Profile& profile, Ref<PlayerVersus> versus, Ref<PlayerFollow> follow);

    void UpdateFollow(Ref<PlayerFollow> follow) { Follow = NotNull(follow, "follow"); }

    Ref<PlayerVersus> Versus;
    Ref<PlayerFollow> Follow;
};

using IPlayerFollow = PlayerFollow;
using ICountryFlag = CountryFlag;
using IProfile = Profile;
using IProfileOponente = ProfileOponente;

}  // namespace Velkor::Quillo::Domain
