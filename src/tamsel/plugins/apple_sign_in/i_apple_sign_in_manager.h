#pragma once

#include <string>

#include "base/callback.h"
#include "platform/i_apple_sign_in.h"
#include "tamsel/core/i_service.h"

namespace Velkor::Tamsel::Plugins {

using Platform::AppleSignInResult;

struct AppleSignInUser : Platform::AppleIdCredential {};

struct AppleSignInResponse {
    AppleSignInResult Result = AppleSignInResult::Unknown;
    /// Null unless the platform returned a credential.
    Ref<AppleSignInUser> User;
};

using IAppleSignInUser = AppleSignInUser;
using IAppleSignInResponse = AppleSignInResponse;

/// Sign in with Apple. Where it is not supported, everything but `Supported` throws InvalidOperationError.
class IAppleSignInManager : public virtual Core::IPluginManager {
public:
    virtual bool Supported() const = 0;
    virtual bool AppleSignInConnected() const = 0;
    /// Takes the user id of the last sign-in, or empty text.
    virtual void Initialize(const std::string& appleId, Action<> callback) = 0;
    virtual void Login(Action<AppleSignInResponse> onComplete) = 0;
    virtual void Logout() = 0;
};

}  // namespace Velkor::Tamsel::Plugins
