/*
 * Takes a tapped notification to the screen it leads to, through the overlays that lie on top. The
 * shared listener checks that the tap and the screen allow a move, then calls OnDeeplink, which a
 * full screen answers by building scene stacks and pushing them, and an overlay by closing itself.
 * An overlay's closing result passes down from one overlay to the next until a full screen reads
 * it in OnOverlayExit and navigates from there. HasDeepLinkNavigation keeps a screen that has
 * begun such a move from answering another notification.
 */
#include "quillo/controller/scene/quillo_base_scene.h"

#include "base/field_table.h"
#include "base/logging.h"
#include "quillo/controller/deeplink/deeplink_handler.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/engine/deeplink/deeplink_manager.h"
#include "quillo/service/marathon/i_marathon_service.h"
#include "quillo/service/notification/i_notification_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using Engine::IDeeplinkManager;
using Service::INotificationService;

FIELD_TABLE(NotifiedScene, (NavigableScene));
FIELD_TABLE(QuilloScene, (NotifiedScene));
FIELD_TABLE(QuilloOverlayScene, (NotifiedScene));

Task<> NotifiedScene::Load() {
    GetService<INotificationService>()->AddRemoteNotificationListener(
        Bind(this, &NotifiedScene::OnRemoteNotificationReceived));
    return CompletedTask();
}

Task<> NotifiedScene::WillDisappear() {
    // Binds the same object and method as Load does, so that both calls name one listener; a
    // change to one has to be made in the other.
    GetService<INotificationService>()->RemoveRemoteNotificationListener(
        Bind(this, &NotifiedScene::OnRemoteNotificationReceived));
    return NavigableScene::WillDisappear();
}

void NotifiedScene::OnRemoteNotificationReceived(const Ref<Domain::BaseNotification>& notification) {
    // The stored intent outlives its notification, so it alone does not tell that the player asked to go anywhere.
    if (!notification->NotificationOpened) return;
    if (!CanNavigate() || HasDeepLinkNavigation || !GetSceneData().Is<INotificationEnabledSceneData>()) return;
    if (GetManager<IDeeplinkManager>()->Intent() != Engine::DeepLinkNavigationIntent::Unknown) OnDeeplink();
}

Task<> QuilloScene::DidResume() {
    GetService<INotificationService>()->CheckNotificationClicked();
    return CompletedTask();
}

Task<> QuilloScene::OnOverlayExit() {
    co_await NavigableScene::OnOverlayExit();
    if (const auto deeplink = TryGetOverlaySceneDataResult<DeeplinkOverlaySceneDataResult>()) {
        HandleDeeplink(deeplink->DeeplinkSceneAnalyticsIdentifier);
    }
}

void QuilloScene::OnDeeplink() {
    HasDeepLinkNavigation = true;
    HandleDeeplink(AnalyticsIdentifier());
}

Task<> QuilloScene::HandleDeeplink(SceneId analyticsIdentifier) {
    std::vector<SceneStack> stacks;
    try {
        const auto loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped();
        const auto deeplinks = GetManager<IDeeplinkManager>();
        const auto handler = New<DeeplinkHandler>(GetService<Service::IGameplayClassicService>(),
                                                  GetService<Service::IMarathonService>(), analyticsIdentifier);
        stacks = co_await handler->CreateSceneDataFromIntent(deeplinks->Notification(), deeplinks->Intent(),
                                                             /*isLaunchScene=*/false);
    } catch (const std::exception& error) {
        Log::E(this, error);
    }
    // An exception also leads here, with the stacks still empty, so the next step can clear the
    // flag and the screen goes on answering notifications.
    co_await DoDeeplinkNavigation(std::move(stacks));
}

Task<> QuilloScene::DoDeeplinkNavigation(std::vector<SceneStack> stacks) {
    co_await EndOfFrame();
    // After a successful push the flag stays set, and this screen ignores further notifications.
    if (stacks.empty() || !PushStack(stacks)) HasDeepLinkNavigation = false;
}

Task<> QuilloOverlayScene::Load() {
    Log::I(this, "overlay: [" + GetSceneData()->SceneName() + "]");
    return NotifiedScene::Load();
}

Task<> QuilloOverlayScene::OnOverlayExit() {
    NavigableScene::OnOverlayExit();
    const auto deeplink = TryGetOverlaySceneDataResult<DeeplinkOverlaySceneDataResult>();
    // With overlay A above overlay B above screen C, A pops with its own identifier, B passes on
    // that same result, and C hands A's identifier to the deeplink handler. An overlay that may
    // not be closed ends the chain here.
    if (deeplink && CanBeClosedByDeeplink) DeeplinkForceClose(deeplink);
    return CompletedTask();
}

void QuilloOverlayScene::DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result) {
    PopOverlay(result ? result : New<DeeplinkOverlaySceneDataResult>(AnalyticsIdentifier()));
}

void QuilloOverlayScene::OnDeeplink() {
    if (!CanBeClosedByDeeplink) return;
    HasDeepLinkNavigation = true;
    TryDeeplinkForceClose();
}

Task<> QuilloOverlayScene::TryDeeplinkForceClose() {
    co_await EndOfFrame();
    DeeplinkForceClose(nullptr);
}

}  // namespace Velkor::Quillo::Controller
