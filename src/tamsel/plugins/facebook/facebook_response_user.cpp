/*
 * Maps the Graph API's JSON names to the response structs and builds a FacebookUser from them.
 */
#include "tamsel/plugins/facebook/facebook_response_user.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "base/strings.h"

namespace Velkor::Tamsel::Plugins {

FIELD_TABLE(FacebookResponsePictureData, (), (Width, "width"), (Height, "height"), (IsSilhouette, "is_silhouette"),
            (Url, "url"));
FIELD_TABLE(FacebookResponsePicture, (), (Data, "data"));
FIELD_TABLE(FacebookResponseFriend, (), (Id, "id"), (Name, "name"), (Picture, "picture"));
FIELD_TABLE(FacebookResponseFriendsSummary, (), (TotalCount, "total_count"));
FIELD_TABLE(FacebookResponseFriends, (), (Data, "data"), (Summary, "summary"));
// Id, name and picture come from the friend's table, named here as the base.
FIELD_TABLE(FacebookResponseUser, (FacebookResponseFriend), (Email, "email"), (Friends, "friends"));

// A blank id, the user's own or any friend's, throws ArgumentError from ToProfile, so no partly
// filled user comes out. A blank email stays empty.
Ref<FacebookUser> FacebookResponseUser::ToUser() const {
    const auto user = New<FacebookUser>(ToProfile(), FacebookUserLoginType::Classic);
    if (!Strings::IsBlank(Email)) user->Email = Email;
    user->FriendsList = Lists::Select(Friends.Data, &FacebookResponseFriend::ToProfile);
    return user;
}

}  // namespace Velkor::Tamsel::Plugins
