#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "quillo/service/service_types.h"

namespace Velkor::Tamsel::Plugins {
class FacebookUser;
}

namespace Velkor::Quillo::Domain {
class IDisplayPlayer;
class PlayerResumo;
class SocialLoginResponse;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

class IFriendsService;
class IQuilloAnalyticsService;
class ITutorialService;

/// Links the account to Facebook, and knows the player's friends there.
class IFacebookHandler : public virtual Object {
public:
    /// The players are absent when the call failed.
    using PlayersAndResponse = std::pair<std::optional<std::vector<Ref<Domain::PlayerResumo>>>, ServiceResponse<>>;

    /// The last that the plug-in returned, or null.
    virtual Ref<Tamsel::Plugins::FacebookUser> User() const = 0;
    virtual bool Supported() const = 0;
    virtual bool Connected() const = 0;
    virtual bool LimitedLogin() const = 0;
    virtual std::vector<Ref<Domain::IDisplayPlayer>> FacebookFriendList() const = 0;

    virtual Task<ServiceResponse<>> Initialize() = 0;
    virtual void SetServices(Weak<IQuilloAnalyticsService> analytics, Weak<IFriendsService> friendsService,
                             Weak<ITutorialService> tutorialService) = 0;

    virtual Task<ServiceResponse<Ref<Domain::SocialLoginResponse>>> Login() = 0;
    virtual Task<PlayersAndResponse> GetPlayersByFacebookId(std::vector<std::string> facebookIds) = 0;
    virtual void Logout() = 0;
    virtual void OnFacebookConnectSuccess() = 0;
};

}  // namespace Velkor::Quillo::Service
