#pragma once

#include <string>
#include <vector>
#include "base/enum.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
enum class LoginType : int;
class IDisplayPlayer;
class PlayerResumo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

class IAppleSignInHandler;
class IFacebookHandler;
class IKeychainHandler;
class IPlayGamesHandler;

NAMED_ENUM(SocialLink, Unknown = 0, Facebook, Instagram, Twitter, TikTok);
NAMED_ENUM(CommunityLink, Unknown = 0, Facebook, Discord);

/// Holds the handlers of the social logins, finds players, and opens the game's pages on social networks.
class ISocialService : public virtual IService, public virtual IBootable {
public:
    virtual Ref<IFacebookHandler> FacebookHandler() const = 0;
    virtual Ref<IPlayGamesHandler> GoogleHandler() const = 0;
    virtual Ref<IKeychainHandler> KeychainHandler() const = 0;
    virtual Ref<IAppleSignInHandler> AppleSignInHandler() const = 0;

    /// A boot step that comes before the login.
    virtual Task<ServiceResponse<>> InitSocialPlugins() = 0;

    virtual Task<ServiceResponse<std::vector<Ref<Domain::PlayerResumo>>>> SearchQuilloPlayers(std::string query) = 0;
    /// The data is null when there is no such player.
    virtual Task<ServiceResponse<Ref<Domain::PlayerResumo>>> GetPlayerFromDisplayPlayer(
        Ref<Domain::IDisplayPlayer> displayPlayer) = 0;
    virtual Task<ServiceResponse<std::vector<Ref<Domain::IDisplayPlayer>>>> GetFacebookFriendsQuilloId() = 0;

    virtual void LogoutSocialByType(Domain::LoginType loginType) = 0;
    virtual void ValidateNetworkAfterConflict(Domain::LoginType loginType) = 0;
    virtual void DisconnectAllNetworks() = 0;
    /// Spares one login.
    virtual void DisconnectAllNetworks(Domain::LoginType exception) = 0;

    virtual void OpenSocialLink(SocialLink social) = 0;
    virtual void OpenCommunityLink(CommunityLink community) = 0;
};

}  // namespace Velkor::Quillo::Service
