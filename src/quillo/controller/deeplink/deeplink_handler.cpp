/*
 * Maps an intent and its notification to scene data, then wraps that in the stacks handed back to
 * the caller. CreateSceneDataFromIntent asks CreateTarget for the destination, and only afterwards
 * decides whether a navigation scene has to lie beneath it. A match is the one destination that
 * needs a service call, so OpenMatch awaits it and picks the scene from the answer. The ladder and
 * profile cases take their data straight from the notification, which therefore has to be of the
 * kind that the intent implies.
 */
#include "quillo/controller/deeplink/deeplink_handler.h"

#include "base/format.h"
#include "base/logging.h"
#include "quillo/controller/ladder/ladder_scene_data.h"
#include "quillo/controller/marathon/marathon_scene_data.h"
#include "quillo/controller/navigation/navigation_scene_data.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/profile/profile_scene_data.h"
#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/domain/analytics/tipo_partida_analytics_identifier.h"
#include "quillo/domain/notification/quillo_notification.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "tamsel/pellum/locale.h"

namespace Velkor::Quillo::Controller {

using Intent = Engine::DeepLinkNavigationIntent;

DeeplinkHandler::DeeplinkHandler(Ref<Service::IGameplayClassicService> gameplayClassicService,
                                 Ref<Service::IMarathonService> marathonService,
                                 Domain::SceneAnalyticsIdentifier analyticsIdentifier)
    : GameplayClassicService_(std::move(gameplayClassicService)),
      MarathonService_(std::move(marathonService)),
      AnalyticsIdentifier_(analyticsIdentifier) {}

// The notification is taken by value through the whole chain, so each coroutine keeps its own
// reference while it is suspended.
Task<std::vector<Tamsel::Engine::SceneStack>> DeeplinkHandler::CreateSceneDataFromIntent(
    Ref<Domain::IBaseQuilloNotification> notification, Intent intent, bool isLaunchScene) {
    const SceneData target = co_await CreateTarget(notification, intent);
    std::vector<Tamsel::Engine::SceneStack> stacks;
    // At launch a marathon link gives two stacks, navigation and then marathon; with the app
    // already open it gives the marathon alone. A ranking link gives one stack in both cases,
    // because its target is itself a navigation scene. The same test covers a match that failed to
    // open at launch: OpenMatch has already answered with navigation, so no second one is added.
    if (isLaunchScene && !target.Is<NavigationSceneData>()) stacks.push_back({New<NavigationSceneData>()});
    stacks.push_back({target});
    co_return stacks;
}

Task<DeeplinkHandler::SceneData> DeeplinkHandler::CreateTarget(Ref<Domain::IBaseQuilloNotification> notification,
                                                               Intent intent) {
    // Only the scenes built here carry the analytics identifier given to the constructor; the
    // fallback scenes below and in OpenMatch are built without it.
    const auto tab = [this](NavigationIntent page) { return New<NavigationSceneData>(page, AnalyticsIdentifier_); };
    switch (intent) {
        case Intent::Home:
            co_return tab(NavigationIntent::Home);
        case Intent::Ranking:
            co_return tab(NavigationIntent::Ranking);
        case Intent::EventsHall:
            co_return tab(NavigationIntent::EventsHall);
        case Intent::Collectible:
            co_return tab(NavigationIntent::Collectible);
        case Intent::Shop:
            co_return tab(NavigationIntent::Shop);
        case Intent::Partida:
            co_return co_await OpenMatch(notification);
        case Intent::Ladder:
            co_return New<LadderSceneData>(notification.Cast<Domain::ILadderNotification>()->Ladder);
        case Intent::Profile:
            co_return New<ProfileSceneData>(notification.Cast<Domain::IPlayerNotification>()->Player,
                                            Domain::TipoPartidaAnalyticsIdentifier::Deeplink,
                                            Domain::TipoAmizadeAnalyticsIdentifier::Unknown);
        case Intent::Marathon:
            co_return New<MarathonSceneData>(MarathonService_);
        // An intent without a case of its own ends in a plain navigation scene instead of an
        // error, and the notification is not read.
        default:
            co_return New<NavigationSceneData>();
    }
}

Task<DeeplinkHandler::SceneData> DeeplinkHandler::OpenMatch(Ref<Domain::IBaseQuilloNotification> notification) {
    const Ref<Domain::PartidaIdentificavel> match = notification.Cast<Domain::IPartidaNotification>()->Partida;
    const auto response = co_await GameplayClassicService_->AbrirPartida(
        match, SceneId::Launch, Domain::TipoPartidaAnalyticsIdentifier::Deeplink);
    // The error entry keeps a fixed text, and the details that vary go to a separate info entry.
    // That entry reads the match's language, so the language must be set even when opening fails.
    if (!response.Ok) {
        Log::E(this, Error("Falha Deeplink de partida"));
        Log::I(this, Strings::Format("Info falha deeplink de partida -> Notification title: {0} Notification body: {1} "
                                     "Partida Id: {2} Partida Language: {3}",
                                     notification->Title, notification->Body, match->Id, match->Language->Code));
        co_return New<NavigationSceneData>();
    }
    // A match still in its first round goes to matchmaking; any later state opens the round result
    // in viewing mode.
    if (response.Data->IsPrimeiraRodada()) co_return New<MatchMakingSceneData>(response.Data);
    co_return New<RoundResultSceneData>(response.Data, /*visualizando=*/true);
}

}  // namespace Velkor::Quillo::Controller
