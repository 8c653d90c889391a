#pragma once

#include <string>

#include "quillo/service/service_types.h"

namespace Velkor::Tamsel::Plugins {
struct AppleSignInUser;
}

namespace Velkor::Quillo::Domain {
class SocialLoginResponse;
}

namespace Velkor::Quillo::Service {

class IQuilloAnalyticsService;

/// Links the account to an Apple ID. Ask `Supported` before anything else.
class IAppleSignInHandler : public virtual Object {
public:
    virtual bool Supported() const = 0;
    virtual bool Connected() const = 0;
    /// The last who signed in, or null.
    virtual Ref<Tamsel::Plugins::AppleSignInUser> User() const = 0;

    virtual Task<ServiceResponse<>> Initialize(std::string appleId) = 0;
    virtual void SetAnalyticsService(Weak<IQuilloAnalyticsService> analytics) = 0;

    /// A failure of the dialog is an ok response whose result is `Failed`.
    virtual Task<ServiceResponse<Ref<Domain::SocialLoginResponse>>> Login() = 0;
    virtual void Logout() = 0;
    /// Notes that the link is confirmed.
    virtual void ValidateOnDatabase() = 0;
};

}  // namespace Velkor::Quillo::Service
