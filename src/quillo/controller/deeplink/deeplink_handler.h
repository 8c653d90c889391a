#pragma once

#include <vector>

#include "base/task.h"
#include "quillo/domain/analytics/scene_analytics_identifier.h"
#include "quillo/engine/deeplink/deeplink_manager.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Service {
class IGameplayClassicService;
class IMarathonService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Controller {

/// Turns an opened notification into the stacks of screens that it leads to.
class DeeplinkHandler : public virtual Object {
public:
    /// `analyticsIdentifier` is that of the screen that handles the link.
    DeeplinkHandler(Ref<Service::IGameplayClassicService> gameplayClassicService,
                    Ref<Service::IMarathonService> marathonService,
                    Domain::SceneAnalyticsIdentifier analyticsIdentifier);

    /// For SceneManager::PushStack. At launch the home goes beneath a screen that has no tab bar, to come back to.
    /// A match that cannot be loaded leads home; a notification of the wrong kind throws InvalidCastError.
    Task<std::vector<Tamsel::Engine::SceneStack>> CreateSceneDataFromIntent(
        Ref<Domain::IBaseQuilloNotification> notification, Engine::DeepLinkNavigationIntent intent, bool isLaunchScene);

private:
    using SceneData = Ref<Tamsel::Engine::ISceneData>;

    Task<SceneData> CreateTarget(Ref<Domain::IBaseQuilloNotification> notification,
                                 Engine::DeepLinkNavigationIntent intent);
    Task<SceneData> OpenMatch(Ref<Domain::IBaseQuilloNotification> notification);

    const Ref<Service::IGameplayClassicService> GameplayClassicService_;
    const Ref<Service::IMarathonService> MarathonService_;
    const Domain::SceneAnalyticsIdentifier AnalyticsIdentifier_;
};

}  // namespace Velkor::Quillo::Controller
