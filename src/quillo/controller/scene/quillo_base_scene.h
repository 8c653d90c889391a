#pragma once

#include <vector>

#include "quillo/controller/scene/navigable_base_scene.h"

namespace Velkor::Quillo::Domain {
class BaseNotification;
}

namespace Velkor::Quillo::Controller {

class DeeplinkOverlaySceneDataResult;

/// A screen that hears of remote notifications from Load to WillDisappear. One that replaces Load does not.
class NotifiedScene : public NavigableScene {
    REFLECTED(NotifiedScene);

public:
    Task<> Load() override;
    Task<> WillDisappear() override;

protected:
    /// The player has tapped a notification that leads somewhere, and this screen is free to leave.
    virtual void OnDeeplink() = 0;

    bool HasDeepLinkNavigation = false;

private:
    void OnRemoteNotificationReceived(const Ref<Domain::BaseNotification>& notification);
};

/// A full screen outside gameplay. It follows deeplinks, also those for which the overlays above it have closed.
class QuilloScene : public NotifiedScene {
    REFLECTED(QuilloScene);

public:
    Task<> DidResume() override;
    Task<> OnOverlayExit() override;

private:
    void OnDeeplink() final;
    Task<> HandleDeeplink(SceneId analyticsIdentifier);
    Task<> DoDeeplinkNavigation(std::vector<SceneStack> stacks);
};

/// An overlay. It closes for a deeplink and passes that on to the screen beneath.
class QuilloOverlayScene : public NotifiedScene {
    REFLECTED(QuilloOverlayScene);

public:
    Task<> Load() override;
    Task<> OnOverlayExit() override;

    bool CanBeClosedByDeeplink = true;

protected:
    /// Overrides finish their own closing work first. `result` is null for the topmost overlay.
    virtual void DeeplinkForceClose(const Ref<DeeplinkOverlaySceneDataResult>& result);

private:
    void OnDeeplink() final;
    Task<> TryDeeplinkForceClose();
};

/// The base of a full screen whose data is a T. Its FIELD_TABLE names QuilloScene as the base.
template <class T>
class QuilloBaseScene : public Tamsel::Engine::WithSceneData<T, QuilloScene> {};

/// The base of an overlay whose data is a T. Its FIELD_TABLE names QuilloOverlayScene as the base.
template <class T>
class QuilloBaseOverlayScene : public Tamsel::Engine::WithSceneData<T, QuilloOverlayScene> {};

}  // namespace Velkor::Quillo::Controller
