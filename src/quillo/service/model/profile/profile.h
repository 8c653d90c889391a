#pragma once

#include <string>

#include "quillo/domain/profile/profile.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/model/player/player_meta_data.h"
#include "quillo/service/model/profile/player_stats.h"

namespace Velkor::Quillo::Service::Model::Response {

// An incomplete type is enough for the Ref below; profile.cpp includes the definition before
// converting it.
struct PlayerStatsMarathon;

struct CountryFlag : IApiModel {
    REFLECTED(CountryFlag);
    Ref<Domain::CountryFlag> ToDomain() const;

    std::string Code;
    std::string FlagUrl;
};

struct PlayerFollow : IApiModel {
    REFLECTED(PlayerFollow);
    Ref<Domain::PlayerFollow> ToDomain() const;

    Domain::FollowStatus Status{};
};

struct Profile : PlayerResumo {
    REFLECTED(Profile);
    Ref<Domain::Profile> ToDomain() const;

    Ref<PlayerLigaResumo> Liga;
    Ref<PlayerStats> Stats;
    Ref<PlayerStatsMarathon> StatsMarathon;
    Ref<PlayerStatsPalavraSecreta> StatsPalavraSecreta;
    Ref<PlayerStatsConsensus> StatsConsensus;
    Ref<PlayerStatsZen> StatsZen;
    Ref<PlayerStatsLadder> StatsArcade;
    // Qualified because the field takes the same name as its type.
    Ref<Response::CountryFlag> CountryFlag;
};

struct ProfileOponente : Profile {
    REFLECTED(ProfileOponente);
    Ref<Domain::ProfileOponente> ToDomain() const;

    Ref<PlayerVersus> Versus;
    Ref<PlayerFollow> Follow;
};

struct ProfileUpdate : PlayerMetaData {
    REFLECTED(ProfileUpdate);
    Ref<Domain::Profile> ToDomain() const;

    Ref<Response::Profile> Profile;
};

}  // namespace Velkor::Quillo::Service::Model::Response
