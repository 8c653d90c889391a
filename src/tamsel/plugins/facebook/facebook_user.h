#pragma once

#include <string>
#include <vector>

#include "base/enum.h"

namespace Velkor::Tamsel::Plugins {

NAMED_ENUM(FacebookUserLoginType, Unknown = 0, Classic, LimitedLogin);

/// Somebody on Facebook.
class FacebookProfile {
public:
    /// Throws ArgumentError for a blank id. A blank name counts as none.
    explicit FacebookProfile(std::string id, std::string name = {}, std::string pictureUrl = {});

    std::string Id;
    std::string Name;
    std::string PictureUrl;
};

/// Whoever is logged in to Facebook.
class FacebookUser : public FacebookProfile {
public:
    FacebookUser(FacebookProfile profile, FacebookUserLoginType loginType);

    /// Throws InvalidOperationError for a limited login, which knows only its friends' ids.
    const std::vector<FacebookProfile>& Friends() const;
    std::vector<std::string> FriendIds() const;

    FacebookUserLoginType LoginType;
    std::string AccessToken;
    std::string AuthToken;
    std::string Email;
    std::vector<FacebookProfile> FriendsList;
};

using IFacebookProfile = FacebookProfile;
using IFacebookUser = FacebookUser;

}  // namespace Velkor::Tamsel::Plugins
