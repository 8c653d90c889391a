/*
 * Carries what a tutorial scene is given when it opens: a callback and, for an unlocked feature,
 * which feature it is. Each scene data class binds a scene name and a SceneId through its base;
 * five use NotifiedSceneDataOf, while those for the events tab and the report use SceneDataOf.
 * FeatureUnlockedTutorialSceneDataResult holds an outcome instead.
 */
#pragma once

#include <utility>

#include "base/callback.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Controller {

/// Suggests linking Facebook.
class FacebookConnectTutorialSceneData
    : public NotifiedSceneDataOf<"FacebookConnectTutorial", SceneId::FacebookConnectTutorial> {
public:
    explicit FacebookConnectTutorialSceneData(Action<> closeCallback) : CloseCallback(std::move(closeCallback)) {}

    // Being const, it cannot be replaced after construction. It also makes the object
    // unassignable, and moving the object copies the callback.
    const Action<> CloseCallback;
};

/// Suggests inviting friends.
class InviteFriendsTutorialSceneData
    : public NotifiedSceneDataOf<"InviteFriendsTutorial", SceneId::InviteFriendsTutorial> {
public:
    explicit InviteFriendsTutorialSceneData(Action<> closeCallback) : CloseCallback(std::move(closeCallback)) {}

    const Action<> CloseCallback;
};

/// Introduces the events tab.
class EventsTabTutorialSceneData : public SceneDataOf<"EventsTabTutorial", SceneId::EventsTabTutorial> {
public:
    explicit EventsTabTutorialSceneData(Action<> onClose) : OnClose(std::move(onClose)) {}

    const Action<> OnClose;
};

/// Introduces the collectibles tab.
class CollectiblesTabTutorialSceneData
    : public NotifiedSceneDataOf<"CollectiblesTabTutorial", SceneId::CollectibleTutorialTab> {
public:
    // The scene name and the id are worded differently here, CollectiblesTabTutorial and
    // CollectibleTutorialTab, so a search for one misses the other.
    explicit CollectiblesTabTutorialSceneData(Action<> onClose) : OnClose(std::move(onClose)) {}

    const Action<> OnClose;
};

/// Explains the lightning bonus.
class LightningTutorialModalSceneData : public NotifiedSceneDataOf<"LightningTutorialModal", SceneId::LightningModal> {
public:
    // Name and id differ here too: LightningTutorialModal goes with LightningModal.
    explicit LightningTutorialModalSceneData(Action<> closeCallback) : CloseCallback(std::move(closeCallback)) {}

    const Action<> CloseCallback;
};

/// Announces a feature that has just opened.
class FeatureUnlockedTutorialSceneData
    : public NotifiedSceneDataOf<"FeatureUnlockedTutorial", SceneId::FeatureUnlockedTutorial> {
public:
    FeatureUnlockedTutorialSceneData(Domain::FeatureType featureType, Action<> closeCallback)
        : FeatureType(featureType), CloseCallback(std::move(closeCallback)) {}

    const Domain::FeatureType FeatureType;
    const Action<> CloseCallback;
};

class FeatureUnlockedTutorialSceneDataResult : public ISceneDataResult {
public:
    // With the feature type inside, the result can be read without the scene data that opened the
    // scene.
    FeatureUnlockedTutorialSceneDataResult(bool letsGoClicked, Domain::FeatureType featureType)
        : LetsGoClicked(letsGoClicked), FeatureType(featureType) {}

    const bool LetsGoClicked;
    const Domain::FeatureType FeatureType;
};

/// Explains how to report a word.
class ReportTutorialSceneData : public SceneDataOf<"ReportTutorial", SceneId::ReportTutorial> {
public:
    explicit ReportTutorialSceneData(Action<> closeCallback) : CloseCallback(std::move(closeCallback)) {}

    const Action<> CloseCallback;
};

}  // namespace Velkor::Quillo::Controller
