#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"

namespace Velkor::Platform {

/// How Facebook's log-in dialog ended. A token that was not given is empty.
struct FacebookSdkLogin {
    std::string Error;
    bool Cancelled = false;
    std::string AccessToken;
    std::string AuthenticationToken;
};

/// What is known of the user without a Graph request.
struct FacebookSdkProfile {
    std::string UserId;
    std::string Name;
    std::string Email;
    std::string ImageUrl;
    std::vector<std::string> FriendIds;
};

struct FacebookGraphResult {
    std::string Error;
    std::string Json;
};

/// Facebook's own library. A log-in outlasts the run. Callbacks come on the main thread.
class IFacebookSdk : public virtual Object {
public:
    using LoginCallback = Action<std::optional<FacebookSdkLogin>>;

    virtual bool IsInitialized() const = 0;
    virtual void Init(Action<> onComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual std::string AppId() const = 0;

    virtual bool IsLoggedIn() const = 0;
    /// Which of the two ways of logging in this phone has.
    virtual bool AsksTrackingPreference() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginCallback onComplete) = 0;
    virtual void LogInWithTrackingPreference(bool limited, const std::vector<std::string>& permissions,
                                             const std::string& nonce, LoginCallback onComplete) = 0;
    virtual void LogOut() = 0;

    /// A limited log-in has none, and gives empty text.
    virtual void RefreshCurrentAccessToken(Action<std::string> onComplete) = 0;
    virtual FacebookSdkProfile CurrentProfile() const = 0;
    virtual void GraphGet(const std::string& path, Action<FacebookGraphResult> onComplete) = 0;
};

}  // namespace Velkor::Platform
