/*
 * Carries the action to run on closing to the tutorial's overlay; the tab page puts the tutorial's
 * own finish callback in it.
 */
#pragma once

#include <utility>

#include "base/callback.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Controller {

/// Explains the collectibles.
class CollectibleTutorialSceneData : public NotifiedSceneDataOf<"CollectibleTutorial", SceneId::CollectibleTutorial> {
public:
    explicit CollectibleTutorialSceneData(Action<> onClose) : OnClose(std::move(onClose)) {}

    const Action<> OnClose;
};

}  // namespace Velkor::Quillo::Controller
