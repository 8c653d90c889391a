/*
 * Forwards sign-in calls to the platform's Apple sign-in object, which is fetched anew on each
 * call, and wraps the returned credential in the plugin's own user type.
 */
#include "tamsel/plugins/apple_sign_in/apple_sign_in_manager.h"

#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins {
namespace {

// The gate for everything but `Supported`: the support check comes before the object is handed
// out, so no caller can forget it.
Ref<Platform::IAppleSignIn> SupportedSignIn() {
    const auto signIn = Platform::Get<Platform::IAppleSignIn>();
    if (!signIn->IsSupported()) throw InvalidOperationError("AppleSignInManager is for the iOS platform only.");
    return signIn;
}

}  // namespace

bool AppleSignInManager::Supported() const {
    return Platform::Get<Platform::IAppleSignIn>()->IsSupported();
}

bool AppleSignInManager::AppleSignInConnected() const {
    return SupportedSignIn()->IsConnected();
}

void AppleSignInManager::Initialize(const std::string& appleId, Action<> callback) {
    SupportedSignIn()->Initialize(appleId, std::move(callback));
}

void AppleSignInManager::Login(Action<AppleSignInResponse> onComplete) {
    SupportedSignIn()->SignIn(
        [onComplete](AppleSignInResult result, const std::optional<Platform::AppleIdCredential>& credential) {
            // The user is null whenever the credential is absent, whatever `result` says, so test
            // it before use.
            onComplete({result, credential ? New<AppleSignInUser>(AppleSignInUser{*credential}) : nullptr});
        });
}

void AppleSignInManager::Logout() {
    SupportedSignIn()->SignOut();
}

}  // namespace Velkor::Tamsel::Plugins
