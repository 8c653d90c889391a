/*
 * Runs the social cards: connecting to Facebook, sharing an invitation, and a contacts card
 * without a tap action. The first two share one flow: a tap shows the loading overlay, awaits one
 * service call, releases the overlay and then either reports to OnComplete_ or offers a retry of
 * the same method. Init must come before a tap, because it stores the managers, services and
 * actions that the coroutines use.
 */
#include "quillo/controller/home/cards/social_card_controllers.h"

#include "base/field_table.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/i_invite_friends_service.h"
#include "quillo/service/social/i_social_service.h"
#include "quillo/view/shop/shop_card_social_facebook_view.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Engine::IAudioManager;
using Tamsel::Engine::AlertManager;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(BaseSocialCardController, (BaseCardController));
// The view is optional, so SetFacebookConnectStatus tests it before use.
FIELD_TABLE(ConectarFacebookController, (BaseSocialCardController), (ShopCardSocialFacebookView_, Optional));
FIELD_TABLE(ConvidarAmigosController, (BaseSocialCardController));
FIELD_TABLE(SincronizarAmigosController, (BaseCardController), HeaderText_, FooterText_);

Task<> BaseSocialCardController::OfferRetry(ServiceResponse<> response, Callback<Task<>()> retry) {
    // Without an alert manager the player cannot be asked, so the failure ends here without a
    // retry.
    if (!AlertManager_) co_return;
    co_await Engine::OfferRetry(*AlertManager_, response, retry, Bind(this, [this] { OnComplete_(false); }));
}

Handle<ConectarFacebookController> ConectarFacebookController::Init(
    const Handle<LoadingManager>& loadingManager, const Handle<AlertManager>& alertManager,
    const Handle<IAudioManager>& audioManager, const Ref<ISocialService>& socialService, int index,
    ShowConflictAction showConflict, Action<> successConnected, Action<bool> onComplete) {
    SetupCard(audioManager, CardType::SocialCard, Bind(this, &ConectarFacebookController::ConnectToFacebook));
    LoadingManager_ = loadingManager;
    AlertManager_ = alertManager;
    SocialService_ = socialService;
    ShowConflict_ = std::move(showConflict);
    SuccessConnected_ = std::move(successConnected);
    OnComplete_ = std::move(onComplete);
    // The status is checked after the actions are stored, since a player who is connected already
    // makes SuccessConnected_ run within Init.
    SetFacebookConnectStatus();
    ShowWithEntrySound(index, HomeAnimatedCards);
    return this;
}

void ConectarFacebookController::SetFacebookConnectStatus() {
    if (!SocialService_->FacebookHandler()->Connected()) {
        if (ShopCardSocialFacebookView_) ShopCardSocialFacebookView_->SetConnected(false);
    } else if (SuccessConnected_) {
        SuccessConnected_();
    } else {
        SetActive(false);
    }
}

Task<> ConectarFacebookController::ConnectToFacebook() {
    const auto facebook = SocialService_->FacebookHandler();
    auto loading = LoadingManager_->ShowScoped();
    const auto response = co_await facebook->Login();
    // The overlay goes before an alert or the conflict action can follow, rather than at the end
    // of the scope.
    loading.Release();
    if (!response.Ok)
        co_return co_await OfferRetry(response, Bind(this, &ConectarFacebookController::ConnectToFacebook));

    // An answer that is Ok does not yet mean a connection, so the handler's own state is reported.
    // With Ok true and Connected() false, OnComplete_ hears false.
    OnComplete_(facebook->Connected());
    if (!response.Data) co_return;
    // A conflict is left to ShowConflict_ and the card stays as it is. A saved player refreshes
    // the card, unless it was destroyed while the login was pending.
    if (response.Data->Result == Domain::LoginResult::PlayerConflict) {
        ShowConflict_(response.Data->SocialLogin, Domain::LoginType::Facebook);
    } else if (response.Data->Result == Domain::LoginResult::PlayerSaved && !IsDestroyed()) {
        SetFacebookConnectStatus();
    }
}

Handle<ConvidarAmigosController> ConvidarAmigosController::Init(
    int index, const Ref<IInviteFriendsService>& inviteFriendsService,
    const Ref<IQuilloAnalyticsService>& analyticsService, const Handle<LoadingManager>& loadingManager,
    const Handle<AlertManager>& alertManager, const Handle<IAudioManager>& audioManager,
    Domain::SceneAnalyticsIdentifier origin, Action<bool> onComplete) {
    SetupCard(audioManager, CardType::SocialCard, Bind(this, &ConvidarAmigosController::Convidar),
              /*clickAfterSound=*/true);
    InviteFriendsService_ = inviteFriendsService;
    QuilloAnalyticsService_ = analyticsService;
    LoadingManager_ = loadingManager;
    AlertManager_ = alertManager;
    Origin_ = origin;
    OnComplete_ = std::move(onComplete);
    ShowWithEntrySound(index, HomeAnimatedCards);
    return this;
}

Task<> ConvidarAmigosController::Convidar() {
    auto loading = LoadingManager_->ShowScoped();
    const auto response = co_await InviteFriendsService_->ShareLink();
    loading.Release();
    // Logged for each attempt, before the result is checked: one failure and one successful retry
    // give two invite_friends events but a single OnComplete_(true).
    QuilloAnalyticsService_->invite_friends(Origin_);
    if (!response.Ok) co_return co_await OfferRetry(response, Bind(this, &ConvidarAmigosController::Convidar));
    OnComplete_(true);
}

Handle<SincronizarAmigosController> SincronizarAmigosController::Init(int index,
                                                                      const Handle<IAudioManager>& audioManager) {
    constexpr int AnimatedCards = 6;
    // The null action leaves this card with nothing to run on a tap.
    SetupCard(audioManager, CardType::SocialCard, nullptr);
    HeaderText_->SetText("Sincronizar lista de contatos");
    FooterText_->SetText("Sincronizar");
    ShowWithEntrySound(index, AnimatedCards);
    return this;
}

}  // namespace Velkor::Quillo::Controller
