/*
 * Runs two overlay scenes, one that offers to connect Facebook and one that offers to invite
 * friends. In both, DidLoad waits for the base, wires the buttons and then reports the appearance.
 * A click on the main button shows the loading screen, awaits a service and, when the call fails,
 * offers a retry that runs the same handler again. Both hand back through the CloseCallback of
 * their scene data, also when a deeplink closes them.
 */
#include "quillo/controller/home/tutorial/social_tutorial_scenes.h"

#include "base/field_table.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/domain/social/social_login.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/social/i_facebook_handler.h"
#include "quillo/service/social/i_invite_friends_service.h"
#include "quillo/service/social/i_social_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Engine::IAudioManager;
using Tamsel::Engine::LoadingManager;

FIELD_TABLE(FacebookConnectTutorialScene, (QuilloOverlayScene), FacebookConnectButton_, CloseButton_);
FIELD_TABLE(InviteFriendsTutorialScene, (QuilloOverlayScene), InviteButton_, CloseButton_);

Task<> FacebookConnectTutorialScene::DidLoad() {
    co_await QuilloBaseOverlayScene::DidLoad();
    FacebookConnectButton_->Init(Bind(this, &FacebookConnectTutorialScene::OnFacebookConnectClick),
                                 GetManager<IAudioManager>());
    CloseButton_->Init(Bind(this, &FacebookConnectTutorialScene::CloseModal), GetManager<IAudioManager>());
    GetService<IQuilloAnalyticsService>()->modal_fb_appear();
}

Task<> FacebookConnectTutorialScene::OnFacebookConnectClick() {
    GetService<IQuilloAnalyticsService>()->modal_fb_clicked(Domain::FacebookConnectOptions::Facebook);
    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<ISocialService>()->FacebookHandler()->Login();
    // Released by hand, as the scoped loading screen would otherwise stay up while the retry below
    // is awaited.
    loading.Release();
    // The scene may be destroyed during the await, and all that follows uses its members.
    if (IsDestroyed()) co_return;
    if (!response.Ok)
        co_return co_await Engine::OfferRetry(*this, response,
                                              Bind(this, &FacebookConnectTutorialScene::OnFacebookConnectClick));

    // A successful response may still carry no data; the modal then stays open, as it does for a
    // result that neither branch below names.
    if (!response.Data) co_return;
    if (response.Data->Result == Domain::LoginResult::PlayerConflict) {
        PushOverlay(New<ConflictSceneData>(response.Data->SocialLogin, Domain::LoginType::Facebook),
                    /*withVisibleOverlay=*/true);
    } else if (response.Data->Result == Domain::LoginResult::PlayerSaved) {
        CloseModal();
    }
}

// The check comes first, so a refused close neither runs the callback nor pops.
void FacebookConnectTutorialScene::CloseModal() {
    if (!CanNavigate()) return;
    SceneData()->CloseCallback();
    PopOverlay();
}

// Does not ask CanNavigate, and leaves the popping to the base once the callback has run.
void FacebookConnectTutorialScene::DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) {
    SceneData()->CloseCallback();
    QuilloBaseOverlayScene::DeeplinkForceClose(result);
}

Task<> InviteFriendsTutorialScene::DidLoad() {
    co_await QuilloBaseOverlayScene::DidLoad();
    InviteButton_->Init(Bind(this, &InviteFriendsTutorialScene::OnInviteClick), GetManager<IAudioManager>());
    CloseButton_->Init(Bind(this, &InviteFriendsTutorialScene::CloseModal), GetManager<IAudioManager>());
    GetService<IQuilloAnalyticsService>()->modal_invite_friends_appear();
}

Task<> InviteFriendsTutorialScene::OnInviteClick() {
    // Taken before the await because it is used after it, ahead of the check that the scene still
    // exists.
    const auto tracker = GetService<IQuilloAnalyticsService>();
    tracker->modal_invite_friends_clicked();
    auto loading = GetManager<LoadingManager>()->ShowScoped();
    const auto response = co_await GetService<IInviteFriendsService>()->ShareLink();
    loading.Release();
    tracker->invite_friends(SceneId::InviteFriendsTutorial);
    if (IsDestroyed()) co_return;

    // After a failed share a deeplink may not close the modal; a later successful share, or the
    // last action given to OfferRetry, allows it again.
    CanBeClosedByDeeplink = response.Ok;
    if (response.Ok) co_return SceneData()->CloseCallback();
    co_await Engine::OfferRetry(*this, response, Bind(this, &InviteFriendsTutorialScene::OnInviteClick),
                                Bind(this, [this] { CanBeClosedByDeeplink = true; }));
}

// The data is fetched before the pop, and its callback runs only if the overlay was really popped.
void InviteFriendsTutorialScene::CloseModal() {
    const auto data = SceneData();
    if (PopOverlay()) data->CloseCallback();
}

void InviteFriendsTutorialScene::DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) {
    SceneData()->CloseCallback();
    QuilloBaseOverlayScene::DeeplinkForceClose(result);
}

}  // namespace Velkor::Quillo::Controller
