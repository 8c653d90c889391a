/*
 * Finds or makes the player's account at start-up and keeps the device, the server session and the
 * keychain in step with it. LoadLocalAccountInfo must run first, since it loads the device record
 * that GetDeviceData puts into later requests. LoginOrRegister then takes one of three paths:
 * login with the stored token, recovery through Google Play Games or the keychain, or a new
 * registration. Registration and recovery meet in CreatePlayer, which stores the token before
 * anything else is done with the answer. Switching to another account and erasing one both end in
 * an app reset instead of changing the running session.
 */
#include "quillo/service/account/account_service.h"

#include "base/logging.h"
#include "base/strings.h"
#include "quillo/domain/player/auth_data.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/domain/social/social_login.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/notification/i_notification_service.h"
#include "quillo/service/social/i_keychain_handler.h"
#include "quillo/service/social/i_play_games_handler.h"
#include "quillo/service/social/i_social_service.h"
#include "tamsel/pellum/device.h"
#include "tamsel/pellum/device_info.h"
#include "tamsel/pellum/i_locale_service.h"
#include "tamsel/service/i_base_application_service.h"

namespace Velkor::Quillo::Service {

using namespace Model;
using Tamsel::Service::IBaseApplicationService;

namespace {

// Names the flag that registration and recovery pass to Call, as both run on a device that has no
// stored account.
constexpr bool WithoutToken = false;

}  // namespace

// A stored token goes to the API caller at once, so calls made before the login can already carry
// it. HasToken_ records what was found here and is not touched by a later registration.
void AccountService::LoadLocalAccountInfo() {
    LoadDevice();
    const std::optional<Guid> token = GetPlayerToken();
    HasToken_ = token.has_value();
    if (token) ApiCaller->SetupToken(*token);
}

void AccountService::LoadDevice() {
    Device_ = LoadOrCreateDocument<Tamsel::Pellum::Device>();
}

std::optional<Guid> AccountService::GetPlayerToken() const {
    const auto authData = LoadDocument<Domain::AuthData>();
    return authData ? std::optional(authData->Token) : std::nullopt;
}

// The order sets the priority: an account stored on the device wins over any recovery, and
// registration is the last resort. The advertising id is read first because every branch ends up
// sending GetDeviceData, which includes it.
Task<ServiceResponse<>> AccountService::LoginOrRegister() {
    Idfa_ = co_await DeviceInfo->Idfa();
    if (const auto authData = LoadDocument<Domain::AuthData>()) co_return co_await Login(authData);

    const RecoveryMethod method = FindRecoveryMethod();
    if (method == RecoveryMethod::GooglePlayGames) {
        co_return co_await RecoverAccountByGoogleAuthCode(co_await Social()->GoogleHandler()->GetNewAuthCode());
    }
    if (method == RecoveryMethod::KeyChain) {
        // FindRecoveryMethod has read the keychain already, but hands back only the method, so the
        // entry is read again for its token. If it is gone by now, control falls through to
        // registration.
        if (const auto entry = Social()->KeychainHandler()->Read()) {
            co_return co_await RecoverAccountByKeychainToken(entry->Token);
        }
    }
    co_return co_await RegisterNewPlayer();
}

// Google Play Games is preferred and must be supported, installed and connected. The keychain
// counts only with a non-empty token, so an entry without one leads to registration.
AccountService::RecoveryMethod AccountService::FindRecoveryMethod() const {
    const auto google = Social()->GoogleHandler();
    if (google->Supported() && google->AppInstalled() && google->Connected()) return RecoveryMethod::GooglePlayGames;

    const auto keychain = Social()->KeychainHandler();
    if (!keychain->Supported()) return RecoveryMethod::None;
    const auto entry = keychain->Read();
    return entry && !entry->Token.IsEmpty() ? RecoveryMethod::KeyChain : RecoveryMethod::None;
}

Task<ServiceResponse<>> AccountService::Login(Ref<Domain::AuthData> authData) {
    // A registration that was stored, but then failed, has not handed its token over.
    ApiCaller->SetupToken(authData->Token);
    const auto answer = co_await ApiCaller->Call<Response::PlayerRefresh>(EndPoints::Player_Login, GetDeviceData());
    const auto player =
        answer.Convert([&](const auto& record) { return record.ToDomain()->ToPlayerLocal(authData, false); });
    // On failure the previous PlayerLocal_ stays, the keychain is not written and no listener
    // hears of a login.
    if (player.Fail()) co_return player;
    PlayerLocal_ = player.Data;
    UpdateKeychainToken(authData->Token);
    OnLoginCompleted.Invoke();
    co_return answer;
}

// Without a code there is nothing to recover by, so the player is registered instead. Google is
// logged out before that, because RegisterNewPlayer asks a connected Google handler for a code
// once more.
Task<ServiceResponse<>> AccountService::RecoverAccountByGoogleAuthCode(std::string googleAuthCode) {
    if (Strings::IsBlank(googleAuthCode)) {
        Social()->GoogleHandler()->Logout();
        return RegisterNewPlayer();
    }
    return RecoverAccount(GetDeviceData().AddField("gpgAuthCode", googleAuthCode).AddField("recoveryToken", Guid()));
}

Task<ServiceResponse<>> AccountService::RecoverAccountByKeychainToken(Guid token) {
    return RecoverAccount(GetDeviceData().AddField("recoveryToken", token));
}

// Tells two outcomes apart. A failed call is returned as it is, so a dropped connection does not
// create a second account and the next start can try again. A successful answer without a record
// means that nothing was recovered, and only then is a new player registered.
Task<ServiceResponse<>> AccountService::RecoverAccount(HttpData httpData) {
    const auto answer =
        co_await ApiCaller->Call<Response::PlayerRegister>(EndPoints::Player_Recover, httpData, WithoutToken);
    if (answer.Fail()) co_return answer;
    if (!answer.Record) co_return co_await RegisterNewPlayer();
    co_return CreatePlayer(answer);
}

Task<ServiceResponse<>> AccountService::RegisterNewPlayer() {
    HttpData httpData = GetDeviceData();
    // Sending the code with the registration gives the server the means to link the new account to
    // the connected Google player.
    if (const auto google = Social()->GoogleHandler(); google->Supported() && google->Connected()) {
        httpData.AddField("gpgAuthCode", co_await google->GetNewAuthCode());
    }
    co_return co_await CallRegisterApi(std::move(httpData));
}

Task<ServiceResponse<>> AccountService::CallRegisterApi(HttpData httpData) {
    const auto answer =
        co_await ApiCaller->Call<Response::PlayerRegister>(EndPoints::Player_Register, httpData, WithoutToken);
    if (answer.Fail()) co_return answer;
    co_return CreatePlayer(answer);
}

// Runs for new and recovered accounts alike. If the player's data cannot be converted, the token
// is already on disk, so the next LoginOrRegister takes the login path instead of registering
// again. The API caller, the keychain and the listeners get the account only after the conversion
// has succeeded.
ServiceResponse<> AccountService::CreatePlayer(const ApiResponse<Response::PlayerRegister>& answer) {
    const auto converted = answer.Convert([](const auto& record) { return record.GetAuthData(); });
    if (converted.Fail()) return converted;
    const auto& authData = converted.Data;
    // Who the player is must outlive a kill from the moment they are told, or the next start makes another player.
    SaveDocument(authData, Tamsel::DataMapper::Durability::BeforeReturning);
    GetService<IQuilloAnalyticsService>()->player_created();
    const auto player =
        answer.Convert([&](const auto& record) { return record.ToDomain()->ToPlayerLocal(authData, true); });
    if (player.Fail()) return player;
    PlayerLocal_ = player.Data;
    ApiCaller->SetupToken(authData->Token);
    UpdateKeychainToken(authData->Token);
    OnLoginCompleted.Invoke();
    return answer;
}

void AccountService::UpdateKeychainToken(const Guid& token) const {
    const auto keychain = Social()->KeychainHandler();
    if (!keychain->Supported()) return;
    const auto locale = GetService<Tamsel::Pellum::ILocaleService>()->Locale();
    keychain->Write(token, locale->Country->Code, locale->Language->Code);
}

// Keeping the current account only logs out of the social network that caused the conflict.
// Otherwise the stored token is replaced by the other account's and written before the reset, so
// that the restarted app logs in as that account.
void AccountService::ResolveConflict(bool keepCurrentAccount, Domain::LoginType loginType,
                                     const Ref<Domain::PlayerSocialConnect>& conflictPlayer) {
    if (keepCurrentAccount) return Social()->LogoutSocialByType(loginType);
    if (!conflictPlayer) {
        Log::E(this, InvalidOperationError("Erro! Não é possível alterar a conta com o conflito sendo nulo."));
        return;
    }
    Social()->ValidateNetworkAfterConflict(loginType);
    Social()->DisconnectAllNetworks(loginType);
    const auto authData = LoadDocument<Domain::AuthData>();
    authData->ChangeToken(conflictPlayer->ConflictToken);
    SaveDocument(authData, Tamsel::DataMapper::Durability::BeforeReturning);
    GetService<IBaseApplicationService>()->ResetApp();
}

// The server goes first: if it refuses, nothing on the device has been touched and the player can
// try again. The reset comes last, so the app restarts with the local data already cleared and
// finds no stored account.
Task<ServiceResponse<>> AccountService::EraseAccountData() {
    const auto answer = co_await EraseAccount();
    if (answer.Fail()) co_return answer;
    Social()->DisconnectAllNetworks();
    GetService<INotificationService>()->ClearNotifications();
    DatabaseManager->ClearData();
    GetService<IBaseApplicationService>()->ResetApp();
    co_return answer;
}

Task<ServiceResponse<>> AccountService::EraseAccount() {
    co_return co_await ApiCaller->Call(EndPoints::Player_Erase_Data);
}

// The common fields of the login, registration and recovery requests; callers add their own to the
// returned object. Device_ must have been loaded.
HttpData AccountService::GetDeviceData() const {
    const auto notifications = GetService<INotificationService>();
    return HttpData()
        .AddField("deviceId", Device_->Id)
        .AddField("pushId", notifications->PushId())
        .AddField("firebasePushId", notifications->CloudPushId())
        .AddField("model", DeviceInfo->Model())
        .AddField("type", DeviceInfo->PhoneOrTablet())
        .AddField("osVersion", DeviceInfo->OsVersion())
        .AddField("hardwareId", DeviceInfo->HardwareId())
        .AddField("idfa", Idfa_);
}

Ref<ISocialService> AccountService::Social() const {
    return GetService<ISocialService>();
}

}  // namespace Velkor::Quillo::Service
