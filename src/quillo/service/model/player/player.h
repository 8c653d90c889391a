#pragma once

#include <string>

#include "base/time_span.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Domain {
// Declarations are enough for these, because the header names them only as the argument of Ref in
// return types.
class AuthData;
class PlayerBank;
class PlayerPublico;
class PlayerRefresh;
class PlayerSocialConnect;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service::Model::Response {

struct PlayerCollectible;
struct PlayerLiga;
struct PlayerLigaResumo;
struct PlayerStatsResumo;

struct PlayerProfile : IApiModel {
    REFLECTED(PlayerProfile);
    Ref<Domain::PlayerProfile> ToDomain() const;

    std::optional<std::string> Username;
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> Codigo;
    bool ContentCreator = false;
};

struct PlayerLevel : IApiModel {
    REFLECTED(PlayerLevel);
    Ref<Domain::PlayerLevel> ToDomain() const;

    int Level = 0;
    int Xp = 0;
    int XpNextLevel = 0;
};

struct PlayerFacebook : IApiModel {
    REFLECTED(PlayerFacebook);
    Ref<Domain::PlayerFacebook> ToDomain() const;

    std::string FacebookId;
};

struct PlayerBank : IApiModel {
    REFLECTED(PlayerBank);
    Ref<Domain::PlayerBank> ToDomain() const;

    int Coins = 0;
    int Vidas = 0;
    int Gems = 0;
    bool VidasInfinitas = false;
    TimeSpan TempoParaProximaVida;
};

/// The block with which almost every answer updates the local player. Any part may be null.
struct PlayerRefresh : IApiModel {
    REFLECTED(PlayerRefresh);
    Ref<Domain::PlayerRefresh> ToDomain() const;

    Guid Id;
    Ref<PlayerProfile> Profile;
    Ref<PlayerLevel> Level;
    Ref<PlayerCollectible> Collectibles;
    Ref<PlayerLiga> Liga;
    Ref<PlayerBank> Bank;
    Ref<PlayerStatsResumo> Stats;
};

/// A player together with the token of their account.
struct PlayerRegister : PlayerRefresh {
    REFLECTED(PlayerRegister);
    Ref<Domain::AuthData> GetAuthData() const;

    Guid Token;
};

struct PlayerSocialConnect : IApiModel {
    REFLECTED(PlayerSocialConnect);
    Ref<Domain::PlayerSocialConnect> ToDomain() const;

    bool FirstConnected = false;
    /// Null unless the social account belongs to another player.
    Ref<PlayerRegister> Conflict;
};

struct PlayerResumo : IApiModel {
    REFLECTED(PlayerResumo);
    Ref<Domain::PlayerResumo> ToDomain() const;

    Guid Id;
    Ref<PlayerProfile> Profile;
    Ref<PlayerLevel> Level;
    Ref<PlayerCollectible> Collectibles;
    /// May be null.
    Ref<PlayerFacebook> Facebook;
};

struct PlayerPublico : PlayerResumo {
    REFLECTED(PlayerPublico);
    /// The Facebook link is not public, and is dropped.
    Ref<Domain::PlayerPublico> ToDomain() const;

    Ref<PlayerLigaResumo> Liga;
    Ref<PlayerStatsResumo> Stats;
};

struct PlayerResumoList : IApiModel {
    REFLECTED(PlayerResumoList);
    std::vector<Ref<Domain::PlayerResumo>> ToDomain() const;

    ModelList<PlayerResumo> Players;
};

}  // namespace Velkor::Quillo::Service::Model::Response
