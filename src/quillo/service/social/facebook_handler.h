/*
 * Declares the Facebook variant of the social login, which holds the plug-in, the last user and
 * that user's friends. The friends service does not receive the list directly; it is notified and
 * then fetches it from here.
 */
#pragma once

#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/social_login_handler.h"
#include "tamsel/plugins/facebook/i_facebook_manager.h"

namespace Velkor::Quillo::Service {

class FacebookHandler : public SocialLoginHandler, public virtual IFacebookHandler {
public:
    FacebookHandler(const ServiceUtils& serviceUtils, Ref<Tamsel::Plugins::IFacebookManager> manager,
                    std::string nonce);

    Ref<Tamsel::Plugins::FacebookUser> User() const override { return User_; }
    bool Supported() const override { return Manager_->Supported(); }
    bool Connected() const override { return Manager_->FacebookConnected(); }
    // Decides where friends come from: the plug-in's profiles when false, a server lookup by id
    // when true.
    bool LimitedLogin() const override { return Manager_->LimitedLogin(); }
    // Returns a copy, so a caller can loop over it while the handler replaces its own list.
    std::vector<Ref<Domain::IDisplayPlayer>> FacebookFriendList() const override { return FacebookFriendList_; }

    Task<ServiceResponse<>> Initialize() override;
    void SetServices(Weak<IQuilloAnalyticsService> analytics, Weak<IFriendsService> friendsService,
                     Weak<ITutorialService> tutorialService) override;
    Task<LoginResponse> Login() override;
    Task<PlayersAndResponse> GetPlayersByFacebookId(std::vector<std::string> facebookIds) override;
    void Logout() override;
    void OnFacebookConnectSuccess() override;

private:
    Task<LoginResponse> LoginCallback(Tamsel::Plugins::FacebookLoginResponse response);
    Task<ServiceResponse<>> PopulateFacebookFriends();
    void SetFriends(std::vector<Ref<Domain::IDisplayPlayer>> friends);

    const Ref<Tamsel::Plugins::IFacebookManager> Manager_;
    const std::string Nonce_;
    // Empty until the first `Initialize`, then kept for the handler's lifetime so that later calls
    // await the same start.
    Task<std::optional<Tamsel::Plugins::FacebookLoginResponse>> PluginStart_;
    Weak<IFriendsService> FriendsService_;
    Weak<ITutorialService> TutorialService_;
    // Not cleared by `Logout`, so use `Connected` to learn whether there is a session.
    Ref<Tamsel::Plugins::FacebookUser> User_;
    // Replace it only through `SetFriends`, or the friends service keeps an outdated copy.
    std::vector<Ref<Domain::IDisplayPlayer>> FacebookFriendList_;
};

}  // namespace Velkor::Quillo::Service
