/*
 * Carries the callback that lets the events' explanation, opened as an overlay, tell its opener
 * that it has closed.
 */
#pragma once

#include <utility>

#include "base/callback.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Controller {

/// Explains the events.
class EventsInfoTutorialSceneData : public NotifiedSceneDataOf<"EventsInfoTutorial", SceneId::EventsInfoTutorial> {
public:
    explicit EventsInfoTutorialSceneData(Action<> onClose) : OnClose(std::move(onClose)) {}

    const Action<> OnClose;
};

}  // namespace Velkor::Quillo::Controller
