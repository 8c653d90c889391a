/*
 * Mirrors the nesting of the Graph API's JSON, so that an answer can be read straight into these
 * structs and then turned into the plugin's own profile and user types.
 */
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "base/reflected.h"
#include "tamsel/plugins/facebook/facebook_user.h"

// The Graph API's answer about the current user.
namespace Velkor::Tamsel::Plugins {

struct FacebookResponsePictureData {
    REFLECTED(FacebookResponsePictureData);

    int Width = 0;
    int Height = 0;
    bool IsSilhouette = false;
    std::string Url;
};

struct FacebookResponsePicture {
    REFLECTED(FacebookResponsePicture);

    FacebookResponsePictureData Data;
};

struct FacebookResponseFriend {
    REFLECTED(FacebookResponseFriend);
    // Throws ArgumentError for a blank Id. The address lies two levels down, at picture, data,
    // url.
    FacebookProfile ToProfile() const { return FacebookProfile(Id, Name, Picture.Data.Url); }

    std::string Id;
    std::string Name;
    FacebookResponsePicture Picture;
};

struct FacebookResponseFriendsSummary {
    REFLECTED(FacebookResponseFriendsSummary);

    int TotalCount = 0;
};

struct FacebookResponseFriends {
    REFLECTED(FacebookResponseFriends);

    std::vector<FacebookResponseFriend> Data;
    FacebookResponseFriendsSummary Summary;
};

// The user has the same id, name and picture as a friend, so it inherits them along with
// ToProfile, which ToUser relies on.
struct FacebookResponseUser : FacebookResponseFriend {
    REFLECTED(FacebookResponseUser);
    /// A classic user, as yet without tokens.
    Ref<FacebookUser> ToUser() const;

    std::string Email;
    FacebookResponseFriends Friends;
};

}  // namespace Velkor::Tamsel::Plugins
