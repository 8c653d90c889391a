/*
 * Links the account to three social networks, or unlinks it, from one box of buttons. Init stores
 * what it is given, draws each button's state and binds the clicks. A click on a connected network
 * logs out and redraws; otherwise it fills a Provider and goes through Connect, the one path that
 * shows the loading indicator, awaits the login and picks between a retry, the conflict callback
 * and a redraw. The connection state is not stored here: the handlers are asked for it at each
 * click and each redraw.
 */
#include "quillo/controller/settings/social_login_container_controller.h"

#include "base/field_table.h"
#include "quillo/controller/profile/profile_card_controllers.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/image/i_image_fetcher_service.h"
#include "quillo/service/social/i_apple_sign_in_handler.h"
#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/i_play_games_handler.h"
#include "quillo/service/social/i_social_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::LoginResult;
using Domain::LoginType;
using Self = SocialLoginContainerController;

// Lists the eight handles to parts of the box. The other six members are absent because Init fills
// them.
FIELD_TABLE(SocialLoginContainerController, (Component), FacebookContent_, PlayerProfileController_,
            ConnectToFacebookBtn_, FacebookText_, ConnectToAppleBtn_, AppleText_, ConnectToGooglePlayBtn_, GoogleText_);

/// All in which the three networks differ.
struct SocialLoginContainerController::Provider {
    // Used only to tell the conflict callback which network was tried.
    LoginType Type;
    // A callback rather than a task already running, so that each retry can start a fresh login.
    Callback<Task<ServiceResponse<Ref<Domain::SocialLoginResponse>>>()> Login;
    // Redraws the part of the box that belongs to this network, once the server has saved the
    // link.
    Action<> Refresh;
};

Handle<Self> SocialLoginContainerController::Init(const Ref<Domain::PlayerResumo>& playerResumo,
                                                  const Ref<ISocialService>& socialService,
                                                  const Ref<IImageFetcherService>& imageFetcherService,
                                                  const Handle<Tamsel::Engine::LoadingManager>& loadingManager,
                                                  const Handle<Tamsel::Engine::AlertManager>& alertManager,
                                                  const Handle<Engine::IAudioManager>& audioManager,
                                                  ConflictAction showConflict) {
    // The members are set before the first redraw, which reads the social service and, when
    // Facebook is connected, the player and the image service too.
    PlayerResumo_ = playerResumo;
    SocialService_ = socialService;
    ImageFetcherService_ = imageFetcherService;
    LoadingManager_ = loadingManager;
    AlertManager_ = alertManager;
    ShowConflict_ = std::move(showConflict);

    UpdateFacebookBox();
    ConnectToFacebookBtn_->Init(Bind(this, &Self::OnClickFacebookButton), audioManager, /*actionAfterSfx=*/true);

    const bool hasApple = socialService->AppleSignInHandler()->Supported();
    // Where Apple's sign-in is unsupported the button is hidden, and neither its click nor its
    // text is set up. Google's button below follows the same rule, while Facebook's has no such
    // check.
    ConnectToAppleBtn_->SetActive(hasApple);
    if (hasApple) {
        ConnectToAppleBtn_->Init(Bind(this, &Self::OnClickAppleButton), audioManager, /*actionAfterSfx=*/true);
        UpdateAppleButtonText();
    }

    const bool hasGoogle = socialService->GoogleHandler()->Supported();
    ConnectToGooglePlayBtn_->SetActive(hasGoogle);
    if (hasGoogle) {
        ConnectToGooglePlayBtn_->Init(Bind(this, &Self::OnClickGoogleButton), audioManager, /*actionAfterSfx=*/true);
        UpdateGoogleButtonText();
    }
    return this;
}

void SocialLoginContainerController::UpdateFacebookBox() {
    const bool connected = SocialService_->FacebookHandler()->Connected();
    FacebookContent_->SetActive(connected);
    FacebookText_->SetTextKey(connected ? TextKey::settings_social_disconect
                                        : TextKey::settings_social_connect_with_facebook);
    // The profile card is filled only while connected; otherwise its content has just been
    // switched off.
    if (!connected) return;
    PlayerProfileController_->Init(PlayerResumo_, ImageFetcherService_.Lock(), /*hideNameIfMissing=*/true,
                                   /*showCreatorBadge=*/false);
}

void SocialLoginContainerController::UpdateAppleButtonText() {
    const bool connected = SocialService_->AppleSignInHandler()->Connected();
    AppleText_->SetTextKey(connected ? TextKey::settings_social_disconect
                                     : TextKey::settings_social_connect_with_apple);
}

void SocialLoginContainerController::UpdateGoogleButtonText() {
    const bool connected = SocialService_->GoogleHandler()->Connected();
    GoogleText_->SetTextKey(connected ? TextKey::settings_social_disconect
                                      : TextKey::settings_social_connect_with_google_play);
}

// A connected provider is unlinked at once, with no question and no call to the server.
void SocialLoginContainerController::OnClickFacebookButton() {
    const auto facebook = SocialService_->FacebookHandler();
    if (facebook->Connected()) return DisconnectFromFacebook();
    // The task is not awaited: the click returns while the login is still running, and Connect
    // deals with the answer by itself.
    Connect({LoginType::Facebook, Bind(facebook, &IFacebookHandler::Login), Bind(this, &Self::UpdateFacebookBox)});
}

void SocialLoginContainerController::DisconnectFromFacebook() {
    SocialService_->FacebookHandler()->Logout();
    // Must follow the logout, because the redraw asks the handler whether it is connected. The
    // Apple and Google versions keep the same order.
    UpdateFacebookBox();
}

void SocialLoginContainerController::OnClickAppleButton() {
    if (SocialService_->AppleSignInHandler()->Connected()) return DisconnectFromAppleSignIn();
    ConnectToAppleSignIn();
}

Task<> SocialLoginContainerController::ConnectToAppleSignIn() {
    return Connect({LoginType::SignInWithApple, Bind(SocialService_->AppleSignInHandler(), &IAppleSignInHandler::Login),
                    Bind(this, &Self::UpdateAppleButtonText)});
}

void SocialLoginContainerController::DisconnectFromAppleSignIn() {
    SocialService_->AppleSignInHandler()->Logout();
    UpdateAppleButtonText();
}

void SocialLoginContainerController::OnClickGoogleButton() {
    if (SocialService_->GoogleHandler()->Connected()) return DisconnectFromGooglePlay();
    ConnectToGooglePlay();
}

Task<> SocialLoginContainerController::ConnectToGooglePlay() {
    // Google's handler is bound to a method of another name than the other two, but it returns the
    // same response type, so Connect treats all three alike.
    return Connect({LoginType::GooglePlayGames,
                    Bind(SocialService_->GoogleHandler(), &IPlayGamesHandler::LoginAndPostToBackend),
                    Bind(this, &Self::UpdateGoogleButtonText)});
}

void SocialLoginContainerController::DisconnectFromGooglePlay() {
    SocialService_->GoogleHandler()->Logout();
    UpdateGoogleButtonText();
}

// The provider is taken by value, so its callbacks stay alive in the coroutine across the wait and
// can be copied into a retry.
Task<> SocialLoginContainerController::Connect(Provider provider) {
    auto loading = LoadingManager_->ShowScoped();
    const auto response = co_await provider.Login();
    // Taken down before any alert or conflict screen appears, not at the end of the scope.
    loading.Release();
    // The box may have been destroyed during the login, and everything below uses its members.
    if (IsDestroyed()) co_return;

    // An Ok answer without data, or with a result other than the two tested below, matches no
    // branch and leaves the box as it was.
    if (!response.Ok) {
        // The sign-in itself may have succeeded, so a retry must not ask whether the network is connected.
        co_await Engine::OfferRetry(*AlertManager_, response,
                                    Bind(this, [this, provider] { return Connect(provider); }));
    } else if (response.Data && response.Data->Result == LoginResult::PlayerConflict) {
        // No redraw here: the link is not settled until the owner of the callback has dealt with
        // the conflict.
        ShowConflict_(response.Data->SocialLogin, provider.Type);
    } else if (response.Data && response.Data->Result == LoginResult::PlayerSaved) {
        provider.Refresh();
    }
}

}  // namespace Velkor::Quillo::Controller
