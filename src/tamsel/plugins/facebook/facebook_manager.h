/*
 * Declares the Facebook login over the platform SDK, whose private coroutines do the waiting while
 * the public methods return at once or report through callbacks.
 */
#pragma once

#include <string>
#include <vector>

#include "base/task.h"
#include "tamsel/plugins/facebook/i_facebook_manager.h"

namespace Velkor::Tamsel::Plugins {

class FacebookManager : public IFacebookManager {
public:
    bool Supported() const override { return true; }
    bool FacebookConnected() const override;
    bool LimitedLogin() const override { return LimitedLogin_; }

    void Initialize(const std::string& nonce, FacebookPermissions permissions,
                    Action<std::optional<FacebookLoginResponse>> callback) override;
    void Login(Action<FacebookLoginResponse> onComplete) override;
    void Logout() override;

private:
    Task<> ResumeSession(Action<std::optional<FacebookLoginResponse>> callback);
    Task<> LoginAndReport(Action<FacebookLoginResponse> onComplete);
    Task<FacebookLoginResponse> LoginWithDialog();
    Task<FacebookLoginResponse> RetrieveUser();
    Task<FacebookLoginResponse> FetchUser(std::string accessToken, std::string authToken);
    FacebookLoginResponse UserOfCurrentProfile(const std::string& authToken) const;

    bool Initialized_ = false;
    // The SDK's names for the permissions, with the profile permission first; they also decide the
    // fields of the Graph request.
    std::vector<std::string> Permissions_;
    std::string Nonce_;
    // Set by RetrieveUser from whether an access token came back, and read again as the kind of
    // login when the dialog next opens.
    bool LimitedLogin_ = false;
};

}  // namespace Velkor::Tamsel::Plugins
