/*
 * Declares the Apple variant of the social login, which adds the plug-in and the signed-in user to
 * the shared login base. The connection state is read from the plug-in, while the user is
 * remembered here from the last successful dialog.
 */
#pragma once

#include "quillo/service/social/i_apple_sign_in_handler.h"
#include "quillo/service/social/social_login_handler.h"
#include "tamsel/plugins/apple_sign_in/i_apple_sign_in_manager.h"

namespace Velkor::Quillo::Service {

/// Keeps the Apple user id from a sign-in until the log-out, for later boots to hand back to the plug-in.
class AppleSigInHandler : public SocialLoginHandler, public virtual IAppleSignInHandler {
public:
    AppleSigInHandler(const ServiceUtils& serviceUtils, Ref<Tamsel::Plugins::IAppleSignInManager> manager);

    bool Supported() const override { return Manager_->Supported(); }
    // Independent of `User_`: after a boot this can be true while `User` is still null, and after
    // a log-out `User` still returns the last user.
    bool Connected() const override { return Manager_->AppleSignInConnected(); }
    Ref<Tamsel::Plugins::AppleSignInUser> User() const override { return User_; }

    Task<ServiceResponse<>> Initialize(std::string appleId) override;
    void SetAnalyticsService(Weak<IQuilloAnalyticsService> analytics) override { Analytics = std::move(analytics); }
    Task<LoginResponse> Login() override;
    void Logout() override;
    void ValidateOnDatabase() override;

private:
    Task<LoginResponse> LoginCallback(Tamsel::Plugins::AppleSignInResponse response);
    void SaveAppleIdAndInvalidateSignIn(const std::string& appleId) const;
    void ClearAppleId() const;

    const Ref<Tamsel::Plugins::IAppleSignInManager> Manager_;
    // Set only by `LoginCallback`; `Initialize` does not fill it.
    Ref<Tamsel::Plugins::AppleSignInUser> User_;
};

}  // namespace Velkor::Quillo::Service
