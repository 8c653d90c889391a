#pragma once

#include <utility>

#include "base/callback.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Controller {

/// The tab of the navigation scene to show.
NAMED_ENUM(NavigationIntent, Unknown = 0, Home, Ranking, EventsHall, Collectible, Shop);

NAMED_ENUM(IntentInfoType, CardFocus = 0);

/// More for the page of the requested tab to act on.
class NavigationIntentInfo : public virtual Object {
public:
    virtual Controller::IntentInfoType IntentInfoType() const = 0;
};

/// Asks the home page to bring a game mode's card into view.
class CardFocusIntentInfo : public NavigationIntentInfo {
public:
    explicit CardFocusIntentInfo(Domain::GameMode gameModeCardType) : GameModeCardType(gameModeCardType) {}

    Controller::IntentInfoType IntentInfoType() const override { return Controller::IntentInfoType::CardFocus; }

    Domain::GameMode GameModeCardType;
};

/// The main screen, with its five tabs.
class NavigationSceneData : public NotifiedSceneDataOf<"Navigation", SceneId::Navigation> {
public:
    NavigationSceneData() = default;
    NavigationSceneData(NavigationIntent navigationIntent, SceneId origin,
                        Ref<Controller::NavigationIntentInfo> navigationIntentInfo = nullptr)
        : Origin(origin), NavigationIntentInfo(std::move(navigationIntentInfo)) {
        ValidateIntent(navigationIntent);
    }

    /// Takes the intent, or Home for Unknown.
    void ValidateIntent(NavigationIntent intent) {
        CurrentIntent = intent == NavigationIntent::Unknown ? NavigationIntent::Home : intent;
    }

    /// The screen that led here or to the shop tab, which reports it with purchases.
    SceneId Origin = SceneId::Unknown;
    /// Follows the tab that is shown, so that the screen reopens on it.
    NavigationIntent CurrentIntent = NavigationIntent::Home;
    Ref<Controller::NavigationIntentInfo> NavigationIntentInfo;
};

/// The tab on which the navigation scene is to reopen.
class NavigationSceneDataResult : public ISceneDataResult {
public:
    NavigationSceneDataResult(NavigationIntent initialIntent, SceneId origin)
        : InitialIntent(initialIntent), Origin(origin) {}

    const NavigationIntent InitialIntent;
    const SceneId Origin;
};

/// What the navigation scene is to do once an overlay has closed, in place of telling its tab page.
class OverlaySceneDataResult : public ISceneDataResult {
public:
    OverlaySceneDataResult() = default;
    explicit OverlaySceneDataResult(Ref<ISceneData> nextScene) : NextScene(std::move(nextScene)) {}
    explicit OverlaySceneDataResult(Action<> closeCallback) : CloseCallback(std::move(closeCallback)) {}

    const Ref<ISceneData> NextScene;
    const Action<> CloseCallback;
};

/// A deeplink closed the overlay; the full screen beneath is to follow it.
class DeeplinkOverlaySceneDataResult : public ISceneDataResult {
public:
    explicit DeeplinkOverlaySceneDataResult(SceneId deeplinkSceneAnalyticsIdentifier)
        : DeeplinkSceneAnalyticsIdentifier(deeplinkSceneAnalyticsIdentifier) {}

    const SceneId DeeplinkSceneAnalyticsIdentifier;
};

}  // namespace Velkor::Quillo::Controller
