/*
 * Builds Facebook profiles and users, and guards the friends list by the kind of login.
 */
#include "tamsel/plugins/facebook/facebook_user.h"

#include "base/lists.h"
#include "base/strings.h"

namespace Velkor::Tamsel::Plugins {

FacebookProfile::FacebookProfile(std::string id, std::string name, std::string pictureUrl)
    : Id(std::move(id)), PictureUrl(std::move(pictureUrl)) {
    // Checks the member, since the parameter has been moved from by now.
    if (Strings::IsBlank(Id)) throw ArgumentError("id nulo/whitespace");
    if (!Strings::IsBlank(name)) Name = std::move(name);
}

FacebookUser::FacebookUser(FacebookProfile profile, FacebookUserLoginType loginType)
    : FacebookProfile(std::move(profile)), LoginType(loginType) {}

// A limited login does fill FriendsList, but with ids alone, so the list is refused here and read
// through FriendIds, which works for both kinds.
const std::vector<FacebookProfile>& FacebookUser::Friends() const {
    if (LoginType != FacebookUserLoginType::Classic) {
        throw InvalidOperationError("A lista de amigos não está disponível em LimitedLogin! Utilize 'FriendIds'.");
    }
    return FriendsList;
}

std::vector<std::string> FacebookUser::FriendIds() const {
    return Lists::Select(FriendsList, &FacebookProfile::Id);
}

}  // namespace Velkor::Tamsel::Plugins
