/*
 * Keeps the local friend list in step with two sources: the players followed on the server and the
 * friends held by the Facebook handler. Follow, unfollow, block and unblock all go through
 * `ChangeRelation`, and the local list changes only after the server has agreed.
 */
#include "quillo/service/social/friends_service.h"

#include "quillo/domain/profile/profile.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/model/profile/profile.h"
#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/i_social_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

void FriendsService::SyncronizeFacebookFriends() {
    // Clearing first drops people who are no longer Facebook friends. If the handler goes from
    // three friends to two, all three are removed and the two are added again.
    RemoveFacebookFriends();
    for (const Ref<IDisplayPlayer>& player : GetService<ISocialService>()->FacebookHandler()->FacebookFriendList()) {
        FriendList_.AddFriend(player, AmizadeType::Facebook);
    }
}

void FriendsService::LoadFriendList() {
    // The task is dropped, so the caller learns neither when it ends nor whether it failed.
    FetchFollowedPlayers();
}

Task<> FriendsService::FetchFollowedPlayers() {
    const auto answer = co_await ApiCaller->Call<Model::Response::PlayerResumoList>(EndPoints::Player_Following);
    const auto players = answer.ToDomain();
    // A failed call leaves the list as it was. A successful one only adds players; it removes
    // nobody.
    if (players.Fail()) co_return;
    for (const Ref<PlayerResumo>& player : players.Data) UpdateLocalFriendList(player);
}

Task<ServiceResponse<Ref<Friend>>> FriendsService::AddFriend(Ref<IDisplayPlayer> player,
                                                             TipoAmizadeAnalyticsIdentifier tipoAmizade) {
    // Kept as a response without data, because the follow status is not what this method returns:
    // the caller gets the `Friend` looked up after the local update.
    const ServiceResponse<> response = co_await ChangeRelation(EndPoints::Player_Follow, player);
    if (response.Fail()) co_return response;
    UpdateLocalFriendList(player);
    const Ref<Friend> added = FriendList_.GetFriend(player);
    GetService<IQuilloAnalyticsService>()->add_friend(added, tipoAmizade);
    co_return {added, response};
}

Task<ServiceResponse<Ref<PlayerFollow>>> FriendsService::RemoveFriend(Ref<IDisplayPlayer> player) {
    const auto response = co_await ChangeRelation(EndPoints::Player_Unfollow, player);
    if (response.Fail()) co_return response;
    GetService<IQuilloAnalyticsService>()->remove_friend();
    // Reached only on success, so a player whom the server still counts as followed stays in the
    // list.
    StopFollowing(player);
    co_return response;
}

Task<ServiceResponse<Ref<PlayerFollow>>> FriendsService::BlockPlayer(Ref<PlayerResumo> player) {
    const auto response = co_await ChangeRelation(EndPoints::Player_Block, player);
    // Blocking also ends the following locally, but sends no `remove_friend` event as
    // `RemoveFriend` does.
    if (response.Ok) StopFollowing(player);
    co_return response;
}

Task<ServiceResponse<Ref<PlayerFollow>>> FriendsService::UnblockPlayer(Ref<PlayerResumo> player) {
    // Hands on the task as it is. Unblocking does not put the player back in the friend list.
    return ChangeRelation(EndPoints::Player_Unblock, player);
}

Task<ServiceResponse<Ref<PlayerFollow>>> FriendsService::ChangeRelation(Tamsel::Service::ServiceEndPointCode endPoint,
                                                                        Ref<IDisplayPlayer> player) {
    const auto answer = co_await ApiCaller->Call<Model::Response::PlayerFollow>(
        endPoint, HttpData().AddField("player", player->QuilloId()));
    const auto response = answer.ToDomain();
    // `As` gives null for a player of another type, which then has no follow status to update. A
    // failed response leaves the profile unchanged.
    if (const auto profile = player.As<ProfileOponente>(); profile && response.Ok) profile->UpdateFollow(response.Data);
    co_return response;
}

void FriendsService::StopFollowing(const Ref<IDisplayPlayer>& player) {
    // Blocking can concern someone who was never a friend, hence the check.
    if (IsFriend(player)) FriendList_.RemoveQuilloFriend(player);
}

void FriendsService::UpdateQuilloIds(const std::vector<Ref<PlayerResumo>>& playerResumos) {
    FriendList_.UpdateQuilloIds(playerResumos);
}

void FriendsService::UpdateLocalFriendList(const Ref<IDisplayPlayer>& player) {
    // Shared by `AddFriend` and the initial load, so both enter players with the same `Quillo`
    // type.
    FriendList_.AddFriend(player, AmizadeType::Quillo);
}

Ref<FriendshipState> FriendsService::GetFriendState(const Ref<IDisplayPlayer>& displayPlayer) const {
    return FriendList_.GetFriendState(displayPlayer);
}

}  // namespace Velkor::Quillo::Service
