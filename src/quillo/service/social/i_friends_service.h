#pragma once

#include <vector>
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
enum class TipoAmizadeAnalyticsIdentifier : int;
class Friend;
class FriendshipState;
class IDisplayPlayer;
class PlayerFollow;
class PlayerResumo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// The player's friends: those followed in the game, merged with those on Facebook.
class IFriendsService : public virtual IService, public virtual IBootable {
public:
    virtual std::vector<Ref<Domain::Friend>> Friends() const = 0;

    /// Rebuilds the Facebook part of the list.
    virtual void SyncronizeFacebookFriends() = 0;
    virtual void RemoveFacebookFriends() = 0;
    /// Starts loading the followed players without waiting for them.
    virtual void LoadFriendList() = 0;

    virtual Task<ServiceResponse<Ref<Domain::Friend>>> AddFriend(
        Ref<Domain::IDisplayPlayer> player, Domain::TipoAmizadeAnalyticsIdentifier tipoAmizade) = 0;
    virtual Task<ServiceResponse<Ref<Domain::PlayerFollow>>> RemoveFriend(Ref<Domain::IDisplayPlayer> player) = 0;
    virtual Task<ServiceResponse<Ref<Domain::PlayerFollow>>> BlockPlayer(Ref<Domain::PlayerResumo> player) = 0;
    virtual Task<ServiceResponse<Ref<Domain::PlayerFollow>>> UnblockPlayer(Ref<Domain::PlayerResumo> player) = 0;

    virtual void UpdateQuilloIds(const std::vector<Ref<Domain::PlayerResumo>>& playerResumos) = 0;
    /// Adds a followed player without telling the server.
    virtual void UpdateLocalFriendList(const Ref<Domain::IDisplayPlayer>& player) = 0;

    virtual bool IsFriend(const Ref<Domain::IDisplayPlayer>& player) const = 0;
    /// Only for a friend.
    virtual Ref<Domain::FriendshipState> GetFriendState(const Ref<Domain::IDisplayPlayer>& displayPlayer) const = 0;
};

}  // namespace Velkor::Quillo::Service
