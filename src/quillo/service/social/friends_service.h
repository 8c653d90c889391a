/*
 * Declares the service that owns the merged friend list. Simple queries are answered straight from
 * that list, while changes to a relation are asynchronous and go to the server first. Facebook
 * entries can be removed and rebuilt as a group without reloading the followed players.
 */
#pragma once

#include "quillo/domain/social/friend_list.h"
#include "quillo/service/service_base.h"
#include "quillo/service/social/i_friends_service.h"

namespace Velkor::Quillo::Service {

/// The list lives in memory only; every run loads it anew.
class FriendsService : public BaseService, public virtual IFriendsService {
public:
    using BaseService::BaseService;

    std::vector<Ref<Domain::Friend>> Friends() const override { return FriendList_.Friends(); }

    void SyncronizeFacebookFriends() override;
    // Changes only this list; the Facebook handler keeps its own, so a later synchronization
    // brings the same friends back.
    void RemoveFacebookFriends() override { FriendList_.RemoveAllFacebookFriends(); }
    void LoadFriendList() override;

    Task<ServiceResponse<Ref<Domain::Friend>>> AddFriend(Ref<Domain::IDisplayPlayer> player,
                                                         Domain::TipoAmizadeAnalyticsIdentifier tipoAmizade) override;
    Task<ServiceResponse<Ref<Domain::PlayerFollow>>> RemoveFriend(Ref<Domain::IDisplayPlayer> player) override;
    Task<ServiceResponse<Ref<Domain::PlayerFollow>>> BlockPlayer(Ref<Domain::PlayerResumo> player) override;
    Task<ServiceResponse<Ref<Domain::PlayerFollow>>> UnblockPlayer(Ref<Domain::PlayerResumo> player) override;

    void UpdateQuilloIds(const std::vector<Ref<Domain::PlayerResumo>>& playerResumos) override;
    void UpdateLocalFriendList(const Ref<Domain::IDisplayPlayer>& player) override;
    // Answers from memory, so followed players are missing until the load started by
    // `LoadFriendList` has finished.
    bool IsFriend(const Ref<Domain::IDisplayPlayer>& player) const override { return FriendList_.IsFriend(player); }
    Ref<Domain::FriendshipState> GetFriendState(const Ref<Domain::IDisplayPlayer>& displayPlayer) const override;

private:
    // Separate from `LoadFriendList` because that one returns nothing, while this coroutine needs
    // a task to wait for the server.
    Task<> FetchFollowedPlayers();
    /// Tells the server, and gives the new status to the player if that is a profile.
    Task<ServiceResponse<Ref<Domain::PlayerFollow>>> ChangeRelation(Tamsel::Service::ServiceEndPointCode endPoint,
                                                                    Ref<Domain::IDisplayPlayer> player);
    // Local only: call it after the server has accepted the unfollow or block.
    void StopFollowing(const Ref<Domain::IDisplayPlayer>& player);

    // The single store behind both kinds of friend, told apart by the `AmizadeType` given when
    // they are added.
    Domain::FriendList FriendList_;
};

}  // namespace Velkor::Quillo::Service
