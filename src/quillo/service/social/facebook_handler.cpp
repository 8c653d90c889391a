/*
 * Signs the player in to Facebook, links that identity to the game account and keeps the list of
 * Facebook friends. A user arrives either from `Initialize`, when the plug-in starts with a
 * session, or from `Login`. Both paths then load the friends, from the profiles themselves or from
 * the server, and `SetFriends` stores them and tells the friends service to copy them.
 */
#include "quillo/service/social/facebook_handler.h"

#include "quillo/domain/player/auth_data.h"
#include "quillo/domain/social/friend_list.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/social/i_friends_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Tamsel::Plugins;

FacebookHandler::FacebookHandler(const ServiceUtils& serviceUtils, Ref<IFacebookManager> manager, std::string nonce)
    : SocialLoginHandler(serviceUtils, LoginType::Facebook, EndPoints::Social_Connect_Facebook),
      Manager_(std::move(manager)),
      Nonce_(std::move(nonce)) {}

// Call this before `Initialize` and `Login`: both can reach `TutorialService_`, which is used
// without a check, unlike the other two services.
void FacebookHandler::SetServices(Weak<IQuilloAnalyticsService> analytics, Weak<IFriendsService> friendsService,
                                  Weak<ITutorialService> tutorialService) {
    Analytics = std::move(analytics);
    FriendsService_ = std::move(friendsService);
    TutorialService_ = std::move(tutorialService);
}

Task<ServiceResponse<>> FacebookHandler::Initialize() {
    // The plug-in starts only once, though the boot may try this step again.
    if (!PluginStart_) {
        constexpr auto permissions = FacebookPermissions::GamingUserPicture | FacebookPermissions::UserFriends;
        PluginStart_ = Tamsel::Threading::AwaitCallback<std::optional<FacebookLoginResponse>>(
            [&](const auto& done) { Manager_->Initialize(Nonce_, permissions, done); });
    }
    // A repeated call awaits the stored task and so gets the first start's answer. No answer, or
    // one other than `Success`, just means that nobody is logged in, and is reported as a success
    // so that it does not fail the step.
    const auto response = co_await PluginStart_;
    if (!response || response->Result != FacebookLoginResult::Success) {
        co_return ServiceResponse<>::CreateSuccessEmptyServiceResponse(EndPoints::Social_Init_Facebook);
    }
    User_ = response->User;
    // The result is held back until the tutorial has been told, so a failed friends call does not
    // skip that. It is the only failure that `Initialize` can return.
    const ServiceResponse<> friends = co_await PopulateFacebookFriends();
    TutorialService_->DudaShowingFacebookTutorial();
    co_return friends;
}

Task<FacebookHandler::LoginResponse> FacebookHandler::Login() {
    co_return co_await LoginCallback(
        co_await AwaitDialog<FacebookLoginResponse>(Bind(Manager_, &IFacebookManager::Login)));
}

Task<FacebookHandler::LoginResponse> FacebookHandler::LoginCallback(FacebookLoginResponse response) {
    // A plug-in error becomes `PluginFailure`, while a cancelled dialog, or an answer without a
    // user, ends the login as `Cancelled`.
    if (response.Result == FacebookLoginResult::Error) co_return PluginFailure();
    if (response.Result == FacebookLoginResult::Cancelled || !response.User) co_return Ended(LoginResult::Cancelled);

    User_ = response.User;
    const LoginResponse link = co_await Link(
        HttpData().AddField("facebookAccessToken", User_->AccessToken).AddField("facebookAuthToken", User_->AuthToken),
        Bind(this, &FacebookHandler::OnFacebookConnectSuccess));
    // `Ok` alone is not enough, as a good response can carry another login result. For those the
    // friends stay as they were. A failure to load friends does not change the returned link.
    if (link.Ok && link.Data->Result == LoginResult::PlayerSaved) co_await PopulateFacebookFriends();
    co_return link;
}

void FacebookHandler::OnFacebookConnectSuccess() {
    ValidateConnection();
    if (Analytics) Analytics->facebook_connected();
    TutorialService_->DudaShowingFacebookTutorial();
}

Task<ServiceResponse<>> FacebookHandler::PopulateFacebookFriends() {
    const auto done = ServiceResponse<>::CreateSuccessEmptyServiceResponse(EndPoints::Player_List);
    // Leaves early without calling `SetFriends`, so the current list stays in place.
    if (!Connected() || !User_ || User_->FriendsList.empty()) co_return done;
    if (!LimitedLogin()) {
        // A full login has names and pictures, so the list is built here without a server call.
        SetFriends(Lists::Select(User_->Friends(), [](const FacebookProfile& profile) -> Ref<IDisplayPlayer> {
            return New<FacebookDisplayPlayer>(profile.Name, profile.PictureUrl, profile.Id);
        }));
        co_return done;
    }
    // A limited login gives only ids. The server has the rest, but tells nothing to a device without an account.
    if (!LoadDocument<AuthData>()) co_return done;
    const auto [players, response] = co_await GetPlayersByFacebookId(User_->FriendIds());
    // When the call fails there are no players, and the earlier list is kept.
    if (players) SetFriends({players->begin(), players->end()});
    co_return response;
}

Task<FacebookHandler::PlayersAndResponse> FacebookHandler::GetPlayersByFacebookId(
    std::vector<std::string> facebookIds) {
    const auto answer = co_await ApiCaller->Call<Model::Response::PlayerResumoList>(
        EndPoints::Player_List, HttpData().AddField("facebookIds", facebookIds));
    const auto players = answer.ToDomain();
    // Failure is judged after conversion to domain objects, so the caller gets no players together
    // with the response that says why.
    if (players.Fail()) co_return {std::nullopt, players};
    co_return {players.Data, answer};
}

void FacebookHandler::Logout() {
    // Asked first, because the plug-in's log-out changes the answer. The empty list at the end
    // also clears the Facebook friends held by the friends service.
    if (!Connected()) return;
    Manager_->Logout();
    if (Analytics) Analytics->facebook_disconnected();
    SetFriends({});
}

void FacebookHandler::SetFriends(std::vector<Ref<IDisplayPlayer>> friends) {
    // Store first: `SyncronizeFacebookFriends` takes no list but reads it back through
    // `FacebookFriendList`. In the other order it would copy the old friends.
    FacebookFriendList_ = std::move(friends);
    if (FriendsService_) FriendsService_->SyncronizeFacebookFriends();
}

}  // namespace Velkor::Quillo::Service
