/*
 * Signs the player in to Play Games in three ways: silently at boot, by a dialog followed by
 * linking on the server, and by a dialog alone. Each result passes through
 * SetSilentLoginAllowedAfterLogin, which stores whether the next boot may try silently. For
 * linking, LoginCallback sorts the result and hands the auth code to Link of the base class, which
 * calls ValidateOnDatabase once the server has answered without a conflict.
 */
#include "quillo/service/social/play_games_handler.h"

#include "quillo/service/analytics/i_quillo_analytics_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Tamsel::Plugins;
using Tamsel::Threading::AwaitCallback;

PlayGamesHandler::PlayGamesHandler(const ServiceUtils& serviceUtils, Ref<IPlayGamesManager> manager)
    : SocialLoginHandler(serviceUtils, LoginType::GooglePlayGames, EndPoints::Social_Connect_GooglePlay),
      Manager_(std::move(manager)) {}

Task<ServiceResponse<>> PlayGamesHandler::Initialize() {
    const auto done = ServiceResponse<>::CreateSuccessEmptyServiceResponse(EndPoints::Social_Init_GooglePlay);
    if (!Supported()) co_return done;
    // Done even when the silent sign-in is then skipped, since the dialog logins use the same
    // manager.
    Manager_->Initialize();
    if (!CheckSilentLoginAllowed() || !AppInstalled()) co_return done;
    const auto response = co_await AwaitCallback<PlayGamesResponse>(
        [&](const auto& answer) { Manager_->Login(answer, /*installPlayGames=*/false, /*silent=*/true); });
    // A failed silent attempt stores false, so later boots skip it until a dialog sign-in succeeds
    // or AllowSilentLogin is called.
    SetSilentLoginAllowedAfterLogin(response.Result);
    co_return done;
}

Task<PlayGamesHandler::LoginResponse> PlayGamesHandler::LoginAndPostToBackend() {
    const auto response = co_await AwaitDialog<PlayGamesResponse>([&](const Action<PlayGamesResponse>& answer) {
        Manager_->Login(answer, /*installPlayGames=*/true, /*silent=*/false);
    });
    SetSilentLoginAllowedAfterLogin(response.Result);
    co_return co_await LoginCallback(response);
}

Task<PlayGamesHandler::LoginResponse> PlayGamesHandler::LoginCallback(PlayGamesResponse response) {
    using enum PlayGamesLoginResult;
    if (response.Result == Unknown || response.Result == Failed) co_return PluginFailure();
    // A cancelled dialog is a successful response with the result Cancelled, whereas a plug-in
    // failure is a failed response. A sign-in that brings no user id counts as cancelled too.
    if (response.Result == Cancelled || response.UserId.empty()) co_return CreateCancelledResponse();
    // Set before the server is asked, so it stays even if the link then fails or meets a conflict.
    UserId_ = response.UserId;
    co_return co_await Link(HttpData().AddField("authCode", response.AuthenticationCode),
                            Bind(this, &PlayGamesHandler::ValidateOnDatabase));
}

Task<std::pair<bool, std::string>> PlayGamesHandler::Login() {
    const auto response = co_await AwaitDialog<PlayGamesResponse>([&](const Action<PlayGamesResponse>& answer) {
        Manager_->Login(answer, /*installPlayGames=*/false, /*silent=*/false);
    });
    SetSilentLoginAllowedAfterLogin(response.Result);
    // Nothing is linked here, so UserId_ and the invalid mark stay as they were.
    co_return {response.Result == PlayGamesLoginResult::Success, response.AuthenticationCode};
}

void PlayGamesHandler::Logout() {
    if (!Connected()) return;
    Manager_->Logout();
    // Without this the next boot would silently sign the player in again.
    SetSilentLoginAllowed(false);
    if (Analytics) Analytics->googleplay_disconnected();
}

Task<std::string> PlayGamesHandler::GetNewAuthCode() {
    return AwaitCallback<std::string>([&](const auto& answer) { Manager_->GetNewServerAuthCode(answer); });
}

void PlayGamesHandler::ValidateOnDatabase() {
    // This throws when no preferences are stored. Link has created them by the time it confirms,
    // and also by the time a conflict is settled through SocialService.
    ValidateConnection();
    if (Analytics) Analytics->googleplay_connected();
}

bool PlayGamesHandler::CheckSilentLoginAllowed() const {
    const auto prefs = LoadDocument<SocialPrefs>();
    // With no preferences stored the answer is yes, so a new installation tries the silent sign-in
    // at its first boot.
    return !prefs || prefs->AllowGpgSilentLogin;
}

void PlayGamesHandler::SetSilentLoginAllowedAfterLogin(PlayGamesLoginResult result) const {
    SetSilentLoginAllowed(result == PlayGamesLoginResult::Success);
}

void PlayGamesHandler::SetSilentLoginAllowed(bool value) const {
    // Spares a save when nothing changes. With no preferences stored, true therefore writes
    // nothing, while false creates them.
    if (CheckSilentLoginAllowed() == value) return;
    UpdatePrefs([value](SocialPrefs& prefs) { prefs.SetSilentLoginAllowed(value); });
}

}  // namespace Velkor::Quillo::Service
