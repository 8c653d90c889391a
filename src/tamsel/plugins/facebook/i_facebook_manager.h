#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "tamsel/core/i_service.h"
#include "tamsel/plugins/facebook/facebook_user.h"

namespace Velkor::Tamsel::Plugins {

/// What the app asks to see, as flags.
NAMED_ENUM(FacebookPermissions, None = 0, GamingUserPicture = 1, Email = 2, UserFriends = 4);

constexpr FacebookPermissions operator|(FacebookPermissions left, FacebookPermissions right) {
    return static_cast<FacebookPermissions>(static_cast<int>(left) | static_cast<int>(right));
}

NAMED_ENUM(FacebookLoginResult, Unknown = 0, Error, Cancelled, InvalidToken, Success);

struct FacebookLoginResponse {
    FacebookLoginResult Result = FacebookLoginResult::Unknown;
    /// Null unless it succeeded.
    Ref<FacebookUser> User;
};

using IFacebookLoginResponse = FacebookLoginResponse;

/// Logs in to Facebook, and fetches the user with their friends.
class IFacebookManager : public virtual Core::IPluginManager {
public:
    virtual bool Supported() const = 0;
    virtual bool FacebookConnected() const = 0;
    /// The present login gives no access token, only an authentication token and a profile.
    virtual bool LimitedLogin() const = 0;

    /// Done once. Calls back with the user who is still logged in from an earlier run, or with nothing.
    virtual void Initialize(const std::string& nonce, FacebookPermissions permissions,
                            Action<std::optional<FacebookLoginResponse>> callback) = 0;
    virtual void Login(Action<FacebookLoginResponse> onComplete) = 0;
    virtual void Logout() = 0;
};

}  // namespace Velkor::Tamsel::Plugins
