/*
 * Declares the service that owns the four login handlers, the page settings and a cache of player
 * searches. The accessors return what is stored at the moment, without making anything. The
 * handlers come into being in InitSocialPlugins, or in DisconnectAllNetworks if that is called
 * earlier.
 */
#pragma once

#include <map>

#include "quillo/service/service_base.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/service/social/social_settings.h"

namespace Velkor::Quillo::Service {

/// The handlers are null until InitSocialPlugins.
class SocialService : public BaseService, public virtual ISocialService {
public:
    SocialService(const ServiceUtils& serviceUtils, Ref<SocialSettings> settings);

    Ref<IFacebookHandler> FacebookHandler() const override { return FacebookHandler_; }
    Ref<IPlayGamesHandler> GoogleHandler() const override { return GoogleHandler_; }
    Ref<IKeychainHandler> KeychainHandler() const override { return KeychainHandler_; }
    Ref<IAppleSignInHandler> AppleSignInHandler() const override { return AppleSignInHandler_; }

    Task<ServiceResponse<>> InitSocialPlugins() override;
    Task<ServiceResponse<std::vector<Ref<Domain::PlayerResumo>>>> SearchQuilloPlayers(std::string query) override;
    Task<ServiceResponse<Ref<Domain::PlayerResumo>>> GetPlayerFromDisplayPlayer(
        Ref<Domain::IDisplayPlayer> displayPlayer) override;
    Task<ServiceResponse<std::vector<Ref<Domain::IDisplayPlayer>>>> GetFacebookFriendsQuilloId() override;

    void LogoutSocialByType(Domain::LoginType loginType) override;
    void ValidateNetworkAfterConflict(Domain::LoginType loginType) override;
    void DisconnectAllNetworks() override;
    void DisconnectAllNetworks(Domain::LoginType exception) override;

    void OpenSocialLink(SocialLink social) override;
    void OpenCommunityLink(CommunityLink community) override;

private:
    /// Makes the handlers, once.
    void Init();
    // Logs out through the handlers, so it runs only after they have been initialized.
    void ValidateNetworks();
    std::string LoadAppleSignInUserSpecs() const;
    // Built anew from the friends service on each call, so it shows ids that were matched in the
    // meantime.
    std::vector<Ref<Domain::IDisplayPlayer>> FacebookFriends() const;

    const Ref<SocialSettings> Settings_;
    // Init also reads this field to tell whether the handlers exist, so it must not be set apart
    // from the others.
    Ref<IFacebookHandler> FacebookHandler_;
    Ref<IPlayGamesHandler> GoogleHandler_;
    Ref<IKeychainHandler> KeychainHandler_;
    Ref<IAppleSignInHandler> AppleSignInHandler_;
    // Found players by exact query, with friends already removed. Entries are never erased, so
    // they last as long as the service.
    std::map<std::string, std::vector<Ref<Domain::PlayerResumo>>> SearchCache_;
};

}  // namespace Velkor::Quillo::Service
