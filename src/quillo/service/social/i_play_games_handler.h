#pragma once

#include <string>
#include <utility>

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class SocialLoginResponse;
}

namespace Velkor::Quillo::Service {

class IQuilloAnalyticsService;

/// Links the account to Google Play Games, through which a new installation finds it again without any dialog.
class IPlayGamesHandler : public virtual Object {
public:
    virtual bool Supported() const = 0;
    virtual bool AppInstalled() const = 0;
    virtual bool Connected() const = 0;
    /// Of the last sign-in that went on to be linked.
    virtual std::string UserId() const = 0;

    /// Tries a silent sign-in where that is allowed, and succeeds whatever comes of it.
    virtual Task<ServiceResponse<>> Initialize() = 0;
    virtual void SetAnalyticsService(Weak<IQuilloAnalyticsService> analytics) = 0;

    virtual Task<ServiceResponse<Ref<Domain::SocialLoginResponse>>> LoginAndPostToBackend() = 0;
    /// Signs in without linking: whether that succeeded, and the server auth code.
    virtual Task<std::pair<bool, std::string>> Login() = 0;
    virtual void Logout() = 0;
    /// May be empty.
    virtual Task<std::string> GetNewAuthCode() = 0;
    /// Notes that the link is confirmed.
    virtual void ValidateOnDatabase() = 0;

    virtual void DisallowSilentLogin() = 0;
    virtual void AllowSilentLogin() = 0;
};

}  // namespace Velkor::Quillo::Service
