#pragma once

#include <string>

#include "base/enum.h"
#include "base/ref.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Quillo::Domain {

class PlayerSocialConnect;

NAMED_ENUM(LoginType, Unknown = 0, GooglePlayGames, Facebook, CloudKeychain, SignInWithApple, LocalPrefs);

NAMED_ENUM(LoginResult, Unknown = 0, PlayerRetrieved, NoPlayerToRetrieve, PlayerSaved, NoPlayerToSave, Cancelled,
           Failed, PlayerConflict);

/// How a social login ended.
class SocialLoginResponse {
public:
    SocialLoginResponse(LoginResult result, LoginType type, Ref<PlayerSocialConnect> socialLogin = nullptr);

    LoginResult Result;
    LoginType Type;
    /// May be null.
    Ref<PlayerSocialConnect> SocialLogin;
};

/// What this installation remembers of its social logins.
class SocialPrefs : public Tamsel::DataMapper::IRoot {
public:
    REFLECTED(SocialPrefs);

    explicit SocialPrefs(std::string appleId = {}, bool invalidAppleSignIn = false, bool invalidPlayGames = false,
                         bool invalidFacebook = false);

    void SetAppleId(std::string id) { AppleId = std::move(id); }
    void SetSilentLoginAllowed(bool value) { AllowGpgSilentLogin = value; }
    // The keychain and the local login have no such mark, and are left alone.
    void Validate(LoginType loginType) { SetInvalid(loginType, false); }
    void Invalidate(LoginType loginType) { SetInvalid(loginType, true); }

    std::string AppleId;
    bool InvalidAppleSignIn;
    bool InvalidPlayGames;
    bool InvalidFacebook;
    bool AllowGpgSilentLogin = true;

private:
    void SetInvalid(LoginType loginType, bool invalid);
};

using ISocialLoginResponse = SocialLoginResponse;
using ISocialPrefs = SocialPrefs;

}  // namespace Velkor::Quillo::Domain
