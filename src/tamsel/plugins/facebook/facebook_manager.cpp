/*
 * Runs the Facebook login through the platform's SDK and turns its answers into a
 * FacebookLoginResponse. Initialize stores the permissions and the nonce, starts the SDK and
 * resumes a session left from before, so it has to come ahead of Login. Login reuses a present
 * session through RetrieveUser and opens the dialog only without one. Both ways end either in
 * FetchUser, which asks the Graph API, or in UserOfCurrentProfile, which reads what the SDK
 * already holds; LimitedLogin_ takes part in that choice.
 */
#include "tamsel/plugins/facebook/facebook_manager.h"

#include <fmt/format.h>

#include "base/logging.h"
#include "base/strings.h"
#include "platform/i_facebook_sdk.h"
#include "platform/platform.h"
#include "tamsel/jalvo/jalvo_converter.h"
#include "tamsel/plugins/facebook/facebook_response_user.h"
#include "tamsel/threading/await_callback.h"

namespace Velkor::Tamsel::Plugins {
namespace {

using Threading::AwaitCallback;

// Asked for on every login. GraphPathOf skips it, since the name and id that it stands beside are
// in the path from the start.
constexpr const char* ProfilePermission = "gaming_profile";

constexpr std::pair<FacebookPermissions, const char*> PermissionNames[] = {
    {FacebookPermissions::GamingUserPicture, "gaming_user_picture"},
    {FacebookPermissions::Email, "email"},
    {FacebookPermissions::UserFriends, "user_friends"},
};

Ref<Platform::IFacebookSdk> Sdk() {
    return Platform::Get<Platform::IFacebookSdk>();
}

std::vector<std::string> NamesOf(FacebookPermissions permissions) {
    std::vector<std::string> names{ProfilePermission};
    for (const auto& [flag, name] : PermissionNames) {
        // Adding a flag that is already set changes nothing. For permissions of 5, 5|1 and 5|4
        // stay 5 and are taken, while 5|2 gives 7 and is left out.
        if ((permissions | flag) == permissions) names.push_back(name);
    }
    return names;
}

/// Asks for every field that the permissions open.
std::string GraphPathOf(const std::vector<std::string>& permissions) {
    std::string path = "/me?fields=name,id";
    for (const std::string& permission : permissions) {
        if (permission == ProfilePermission) continue;
        // The field is the permission without its prefixes, and "gaming_" has to go as well as
        // "user_": "gaming_user_picture" becomes "user_picture", then "picture". With all three
        // flags the path is "/me?fields=name,id,picture,email,friends".
        path += "," + Strings::Replace(Strings::Replace(permission, "gaming_", ""), "user_", "");
    }
    return path;
}

}  // namespace

bool FacebookManager::FacebookConnected() const {
    return Sdk()->IsLoggedIn();
}

void FacebookManager::Initialize(const std::string& nonce, FacebookPermissions permissions,
                                 Action<std::optional<FacebookLoginResponse>> callback) {
    // Both checks come before any state changes, so a call refused for its nonce may be repeated.
    // The flag is set before the SDK starts, so a second call throws even while the first is still
    // at work.
    if (Initialized_) throw InvalidOperationError("FacebookManager já foi inicializado!");
    if (Strings::IsBlank(nonce)) throw ArgumentError("Value cannot be null or whitespace. (nonce)");
    Initialized_ = true;
    Permissions_ = NamesOf(permissions);
    Nonce_ = nonce;
    LimitedLogin_ = false;
    ResumeSession(std::move(callback));
}

void FacebookManager::Login(Action<FacebookLoginResponse> onComplete) {
    LoginAndReport(std::move(onComplete));
}

void FacebookManager::Logout() {
    Sdk()->LogOut();
}

Task<> FacebookManager::ResumeSession(Action<std::optional<FacebookLoginResponse>> callback) {
    // An SDK that is already running is not started again. Otherwise the app is activated only
    // after Init has reported back.
    if (!Sdk()->IsInitialized()) {
        co_await AwaitCallback([](const Action<>& done) { Sdk()->Init(done); });
        Sdk()->ActivateApp();
        Log::I(this, "Usando AppId: [" + Sdk()->AppId() + "]");
        Log::I(this, fmt::format("FacebookConnected: [{}]", FacebookConnected() ? "True" : "False"));
    }
    if (!FacebookConnected()) co_return callback(std::nullopt);
    callback(co_await RetrieveUser());
}

Task<> FacebookManager::LoginAndReport(Action<FacebookLoginResponse> onComplete) {
    onComplete(co_await (FacebookConnected() ? RetrieveUser() : LoginWithDialog()));
}

Task<FacebookLoginResponse> FacebookManager::LoginWithDialog() {
    const bool asksTracking = Sdk()->AsksTrackingPreference();
    const auto login = co_await AwaitCallback<std::optional<Platform::FacebookSdkLogin>>([&](const auto& done) {
        // LimitedLogin_ is here the kind of login to ask for, as left by Initialize or the last
        // RetrieveUser. The nonce matters only on this branch.
        if (asksTracking) return Sdk()->LogInWithTrackingPreference(LimitedLogin_, Permissions_, Nonce_, done);
        Sdk()->LogInWithReadPermissions(Permissions_, done);
    });
    if (!login || !Strings::IsBlank(login->Error)) co_return {.Result = FacebookLoginResult::Error};
    if (login->Cancelled) co_return {.Result = FacebookLoginResult::Cancelled};
    // Either token is enough to go on; only a login with neither is invalid.
    if (login->AccessToken.empty() && login->AuthenticationToken.empty()) {
        Log::E(this, InvalidOperationError("Invalid Facebook tokens"));
        co_return {.Result = FacebookLoginResult::InvalidToken};
    }
    // A limited login takes its user from the SDK's profile rather than from a Graph request.
    if (asksTracking && LimitedLogin_) co_return UserOfCurrentProfile(login->AuthenticationToken);
    co_return co_await FetchUser(login->AccessToken, login->AuthenticationToken);
}

Task<FacebookLoginResponse> FacebookManager::RetrieveUser() {
    if (!FacebookConnected()) {
        throw InvalidOperationError("Não é possível obter dados do usuário se ele não está conectado.");
    }
    const std::string accessToken =
        co_await AwaitCallback<std::string>([](const auto& done) { Sdk()->RefreshCurrentAccessToken(done); });
    // An empty token after the refresh is what marks the resumed session as limited.
    LimitedLogin_ = accessToken.empty();
    if (LimitedLogin_) co_return UserOfCurrentProfile({});
    co_return co_await FetchUser(accessToken, {});
}

// The tokens are taken by value, because the coroutine still needs them after waiting for the
// answer. They are only stored on the user.
Task<FacebookLoginResponse> FacebookManager::FetchUser(std::string accessToken, std::string authToken) {
    const auto answer = co_await AwaitCallback<Platform::FacebookGraphResult>(
        [&](const auto& done) { Sdk()->GraphGet(GraphPathOf(Permissions_), done); });
    if (!answer.Error.empty()) co_return {.Result = FacebookLoginResult::Error};
    // Besides unreadable JSON this covers ToUser, which throws for a blank id of the user or of a
    // friend.
    try {
        const auto user = Jalvo::JalvoConverter().ToObject<FacebookResponseUser>(answer.Json).ToUser();
        user->AccessToken = accessToken;
        user->AuthToken = authToken;
        co_return {FacebookLoginResult::Success, user};
    } catch (const Error& error) {
        // The boot or a screen is waiting, and must hear back.
        Log::E(this, error);
        co_return {.Result = FacebookLoginResult::Error};
    }
}

// Sends no request. Friends come as bare ids, with names and pictures left empty, and one blank id
// among them turns the whole answer into an error.
FacebookLoginResponse FacebookManager::UserOfCurrentProfile(const std::string& authToken) const {
    const Platform::FacebookSdkProfile profile = Sdk()->CurrentProfile();
    try {
        const auto user = New<FacebookUser>(FacebookProfile(profile.UserId, profile.Name, profile.ImageUrl),
                                            FacebookUserLoginType::LimitedLogin);
        user->AuthToken = authToken;
        user->Email = profile.Email;
        for (const std::string& id : profile.FriendIds) user->FriendsList.emplace_back(id);
        return {FacebookLoginResult::Success, user};
    } catch (const ArgumentError& error) {
        Log::E(this, error);
        return {.Result = FacebookLoginResult::Error};
    }
}

}  // namespace Velkor::Tamsel::Plugins
