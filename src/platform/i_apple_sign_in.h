#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/enum.h"

namespace Velkor::Platform {

NAMED_ENUM(AppleSignInResult, Unknown = 0, Unsupported, Success, Canceled, Failed);

/// What Apple tells of a user who has signed in. Whatever the user has withheld is empty.
struct AppleIdCredential {
    std::string AuthorizationCode;
    std::string IdentityToken;
    std::string AppleId;
    std::string GivenName;
    std::string MiddleName;
    std::string FamilyName;
    std::string Nickname;
    std::string Email;
};

/// Sign in with Apple. Callbacks come on the main thread.
class IAppleSignIn : public virtual Object {
public:
    virtual bool IsSupported() const = 0;
    /// Takes up the session of that user, if Apple still honours it.
    virtual void Initialize(const std::string& appleId, Action<> onComplete) = 0;
    virtual bool IsConnected() const = 0;
    virtual void SignIn(Action<AppleSignInResult, std::optional<AppleIdCredential>> onComplete) = 0;
    virtual void SignOut() = 0;
};

}  // namespace Velkor::Platform
