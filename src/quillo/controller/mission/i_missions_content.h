#pragma once

#include "base/callback.h"
#include "base/task.h"
#include "quillo/controller/navigation/navigation_scene_data.h"

namespace Velkor::Quillo::Domain {
class Mission;
class MissionResumo;
class Premiacao;
class PremiacaoRecebida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Engine {
class BannerNotificationController;
class IAudioManager;
}  // namespace Velkor::Quillo::Engine

// What the home page needs of the missions' panel and toasts, which it finds among its own objects.
namespace Velkor::Quillo::Controller {

class NavigationScene;

/// Where a mission can be played.
NAMED_ENUM(SceneNavigationIntent, ChooseOpponentClassic = 0, ChooseOpponentZen, Marathon, Events, SecretWord,
           Consensus);

/// The panel that takes the place of the home's own content.
class IMissionsContent : public virtual Object {
public:
    /// What the page does for it.
    struct Actions {
        Action<> CloseMissionsContentAction;
        /// The mission is null for a milestone's prize. The action runs afterwards; the flag is for the golden chest.
        Action<Ref<Domain::PremiacaoRecebida>, Ref<Domain::Mission>, Action<>, bool> OpenPrizeScene;
        /// Whether it is the first time.
        Action<bool> ShowMissionsInfo;
        Action<> OpenShop;
        Action<SceneNavigationIntent, Ref<NavigationIntentInfo>> OpenScene;
        /// Whether the chest is golden, and whether its collectibles are a mystery.
        Action<Ref<Domain::Premiacao>, bool, bool> OpenChestPrizeModal;
    };

    virtual void Init(const Handle<NavigationScene>& scene, Actions actions,
                      const Handle<Engine::BannerNotificationController>& bannerNotification) = 0;
    /// Ends when the first load has. Fails while missions are locked.
    virtual Task<> Show() = 0;
    /// Sets up its header again, after an overlay that changed the header.
    virtual void RestoreHeader() = 0;
    virtual void WillDestroy() = 0;
};

/// The toasts that report what the last match did for the missions.
class IMissionToasts : public virtual Object {
public:
    /// The summary may be null.
    virtual void Init(const Ref<Domain::MissionResumo>& missionResumo, Action<> openMissions,
                      const Handle<Engine::IAudioManager>& audioManager) = 0;
    virtual void ShowMissionToasts() = 0;
};

}  // namespace Velkor::Quillo::Controller
