/*
 * Combines the linking steps of SocialLoginHandler with the Play Games manager. Questions about
 * support, installation and connection go straight to the manager, while the permission for silent
 * sign-ins lives in the stored preferences and so outlasts the process. The user id is kept in
 * memory only.
 */
#pragma once

#include "quillo/service/social/i_play_games_handler.h"
#include "quillo/service/social/social_login_handler.h"
#include "tamsel/plugins/play_games/i_play_games_manager.h"

namespace Velkor::Quillo::Service {

/// A silent sign-in is tried at boot only while the last sign-in of any kind has succeeded, and the player has not
/// logged out since.
class PlayGamesHandler : public SocialLoginHandler, public virtual IPlayGamesHandler {
public:
    PlayGamesHandler(const ServiceUtils& serviceUtils, Ref<Tamsel::Plugins::IPlayGamesManager> manager);

    bool Supported() const override { return Manager_->Supported(); }
    bool AppInstalled() const override { return Manager_->PlayGamesAppInstalled(); }
    bool Connected() const override { return Manager_->PlayGamesConnected(); }
    std::string UserId() const override { return UserId_; }

    Task<ServiceResponse<>> Initialize() override;
    // Held weakly and tested before each use, so a log-out works before this has been called; it
    // just sends no event.
    void SetAnalyticsService(Weak<IQuilloAnalyticsService> analytics) override { Analytics = std::move(analytics); }
    Task<LoginResponse> LoginAndPostToBackend() override;
    Task<std::pair<bool, std::string>> Login() override;
    void Logout() override;
    Task<std::string> GetNewAuthCode() override;
    void ValidateOnDatabase() override;
    // This and AllowSilentLogin only change the stored permission, which Initialize reads; they
    // neither sign in nor log out.
    void DisallowSilentLogin() override { SetSilentLoginAllowed(false); }
    void AllowSilentLogin() override { SetSilentLoginAllowed(true); }

private:
    // Turns a sign-in result into a failed, a cancelled or a linked response. Only the last of
    // these reaches the server.
    Task<LoginResponse> LoginCallback(Tamsel::Plugins::PlayGamesResponse response);
    LoginResponse CreateCancelledResponse() const { return Ended(Domain::LoginResult::Cancelled); }
    bool CheckSilentLoginAllowed() const;
    void SetSilentLoginAllowedAfterLogin(Tamsel::Plugins::PlayGamesLoginResult result) const;
    void SetSilentLoginAllowed(bool value) const;

    const Ref<Tamsel::Plugins::IPlayGamesManager> Manager_;
    // Empty until LoginAndPostToBackend gets a user id. The silent sign-in and Login do not fill
    // it, and Logout does not clear it.
    std::string UserId_;
};

}  // namespace Velkor::Quillo::Service
