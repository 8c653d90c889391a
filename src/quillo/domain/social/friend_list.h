#pragma once

#include <string>
#include <vector>

#include "quillo/domain/social/i_display_player.h"

namespace Velkor::Quillo::Domain {

/// The networks through which somebody is a friend, as flags.
NAMED_ENUM(AmizadeType, None = 0, Quillo = 1, Facebook = 2);

/// A Facebook friend, whose account in the game may not have been found yet.
class FacebookDisplayPlayer : public IDisplayPlayer {
public:
    FacebookDisplayPlayer(std::string displayName, std::string avatarUrl, std::string facebookId);

    std::string DisplayName() const override { return DisplayName_; }
    std::string AvatarUrl() const override { return AvatarUrl_; }
    std::string FacebookId() const override { return FacebookId_; }
    bool ContentCreator() const override { return ContentCreator_; }
    Guid QuilloId() const override { return QuilloId_; }
    FriendSource Source() const override { return FriendSource::Facebook; }
    void UpdateQuilloId(const Ref<PlayerResumo>& playerSummary) override;

private:
    std::string DisplayName_;
    std::string AvatarUrl_;
    std::string FacebookId_;
    bool ContentCreator_ = false;
    Guid QuilloId_;
};

/// The networks of one friendship.
class FriendshipState {
public:
    void AddType(AmizadeType type);
    void RemoveType(AmizadeType type);
    bool ContainsType(AmizadeType type) const;

    AmizadeType Type = AmizadeType::None;
};

/// One entry of the friend list.
class Friend {
public:
    void UpdateQuilloId(const Ref<PlayerResumo>& playerSummary) { Player->UpdateQuilloId(playerSummary); }

    Ref<IDisplayPlayer> Player;
    Ref<FriendshipState> State;
};

/// The local player's friends from both networks. Players who share either id are one entry.
class FriendList {
public:
    const std::vector<Ref<Friend>>& Friends() const { return Friends_; }
    bool IsFriend(const Ref<IDisplayPlayer>& player) const;
    // These two and RemoveQuilloFriend throw InvalidOperationError for a player who is no friend.
    Ref<Friend> GetFriend(const Ref<IDisplayPlayer>& player) const;
    Ref<FriendshipState> GetFriendState(const Ref<IDisplayPlayer>& player) const { return GetFriend(player)->State; }

    /// An entry keeps the player object with which it was first added.
    void AddFriend(const Ref<IDisplayPlayer>& player, AmizadeType type);
    void RemoveQuilloFriend(const Ref<IDisplayPlayer>& player);
    void RemoveAllFacebookFriends();
    /// Gives Facebook friends their accounts, and drops those who have none.
    void UpdateQuilloIds(const std::vector<Ref<PlayerResumo>>& playerSummaries);

private:
    void DropEndedFriendships();

    std::vector<Ref<Friend>> Friends_;
};

using IFriendshipState = FriendshipState;
using IFriend = Friend;
using IFriendList = FriendList;

}  // namespace Velkor::Quillo::Domain
