#pragma once

#include <string>

#include "base/callback.h"
#include "base/enum.h"
#include "tamsel/core/i_service.h"

namespace Velkor::Tamsel::Plugins {

NAMED_ENUM(PlayGamesLoginResult, Unknown = 0, Failed, Cancelled, Success);

struct PlayGamesResponse {
    PlayGamesLoginResult Result = PlayGamesLoginResult::Unknown;
    /// What the game's server exchanges for the player's identity.
    std::string AuthenticationCode;
    std::string UserId;
};

using IPlayGamesResponse = PlayGamesResponse;

/// A sign-in needed the Play Games app, and was not allowed to install it.
struct PlayGamesNaoInstaladoException : Error {
    using Error::Error;
};

/// Sign-in with Google Play Games.
class IPlayGamesManager : public virtual Core::IPluginManager {
public:
    virtual bool Supported() const = 0;
    virtual bool PlayGamesAppInstalled() const = 0;
    virtual bool PlayGamesConnected() const = 0;

    virtual void Initialize() = 0;
    virtual void Login(Action<PlayGamesResponse> onComplete, bool installPlayGames, bool silent) = 0;
    virtual void GetNewServerAuthCode(Action<std::string> callback) = 0;
    virtual void Logout() = 0;
};

}  // namespace Velkor::Tamsel::Plugins
