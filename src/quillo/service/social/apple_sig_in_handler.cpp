/*
 * Runs the Apple sign-in through the platform plug-in and then links the identity to the player's
 * account on the server. `Login` opens the dialog and passes its answer to `LoginCallback`, which
 * ends early or stores the id and calls `Link`. `ValidateOnDatabase` is the callback given to
 * `Link`. `Logout` undoes the sign-in and clears the stored id.
 */
#include "quillo/service/social/apple_sig_in_handler.h"

#include "quillo/service/analytics/i_quillo_analytics_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Tamsel::Plugins;

AppleSigInHandler::AppleSigInHandler(const ServiceUtils& serviceUtils, Ref<IAppleSignInManager> manager)
    : SocialLoginHandler(serviceUtils, LoginType::SignInWithApple, EndPoints::Social_Connect_AppleSignIn),
      Manager_(std::move(manager)) {}

// Takes the id by value because the lambda refers to it while the coroutine is suspended; the copy
// lives in the coroutine's frame. The plug-in's callback carries no result, so the response is a
// success whatever the plug-in found.
Task<ServiceResponse<>> AppleSigInHandler::Initialize(std::string appleId) {
    co_await Tamsel::Threading::AwaitCallback([&](const Action<>& done) { Manager_->Initialize(appleId, done); });
    co_return ServiceResponse<>::CreateSuccessEmptyServiceResponse(EndPoints::Social_Init_AppleSignIn);
}

Task<AppleSigInHandler::LoginResponse> AppleSigInHandler::Login() {
    co_return co_await LoginCallback(
        co_await AwaitDialog<AppleSignInResponse>(Bind(Manager_, &IAppleSignInManager::Login)));
}

Task<AppleSigInHandler::LoginResponse> AppleSigInHandler::LoginCallback(AppleSignInResponse response) {
    using enum AppleSignInResult;
    // `Unknown` counts as a failure, whereas `Unsupported` is reported like a cancelled dialog.
    if (response.Result == Unknown || response.Result == Failed) co_return Ended(LoginResult::Failed);
    if (response.Result == Unsupported || response.Result == Canceled) co_return Ended(LoginResult::Cancelled);
    User_ = response.User;
    // Comes before `Link`, so the id stays stored even when the server call fails, but with the
    // connection marked invalid until `ValidateOnDatabase` runs.
    SaveAppleIdAndInvalidateSignIn(User_->AppleId);
    co_return co_await Link(HttpData().AddField("identityToken", User_->IdentityToken),
                            Bind(this, &AppleSigInHandler::ValidateOnDatabase));
}

void AppleSigInHandler::Logout() {
    // Must come before the plug-in's log-out, which is what `Connected` asks about. Without a
    // connection, neither the stored id nor analytics is touched.
    if (!Connected()) return;
    Manager_->Logout();
    ClearAppleId();
    if (Analytics) Analytics->apple_disconnected();
}

void AppleSigInHandler::ValidateOnDatabase() {
    ValidateConnection();
    if (Analytics) Analytics->apple_connected();
}

/// In one write, so that no crash leaves the id stored without the mark.
void AppleSigInHandler::SaveAppleIdAndInvalidateSignIn(const std::string& appleId) const {
    UpdatePrefs([&](SocialPrefs& prefs) {
        prefs.SetAppleId(appleId);
        prefs.Invalidate(LoginType::SignInWithApple);
    });
}

void AppleSigInHandler::ClearAppleId() const {
    UpdatePrefs([](SocialPrefs& prefs) { prefs.SetAppleId({}); });
}

}  // namespace Velkor::Quillo::Service
