/*
 * Holds the outcome of a login and the stored marks of logins that are invalid. Validate and
 * Invalidate both end in SetInvalid, which turns the login type into the matching flag.
 */
#include "quillo/domain/social/social_login.h"

#include "base/field_table.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(SocialPrefs, (), Id, AppleId, InvalidAppleSignIn, InvalidPlayGames, InvalidFacebook, AllowGpgSilentLogin);

SocialLoginResponse::SocialLoginResponse(LoginResult result, LoginType type, Ref<PlayerSocialConnect> socialLogin)
    : Result(Known(result, "result")), Type(Known(type, "type")), SocialLogin(std::move(socialLogin)) {}

// AllowGpgSilentLogin is not a parameter and starts as true. Since the other arguments have
// defaults, this also serves as the default constructor.
SocialPrefs::SocialPrefs(std::string appleId, bool invalidAppleSignIn, bool invalidPlayGames, bool invalidFacebook)
    : AppleId(std::move(appleId)),
      InvalidAppleSignIn(invalidAppleSignIn),
      InvalidPlayGames(invalidPlayGames),
      InvalidFacebook(invalidFacebook) {
    Id = Guid::NewGuid();
}

// Changes at most one flag; a type without one, Unknown included, matches no line.
void SocialPrefs::SetInvalid(LoginType loginType, bool invalid) {
    if (loginType == LoginType::GooglePlayGames) InvalidPlayGames = invalid;
    if (loginType == LoginType::SignInWithApple) InvalidAppleSignIn = invalid;
    if (loginType == LoginType::Facebook) InvalidFacebook = invalid;
}

}  // namespace Velkor::Quillo::Domain
