/*
 * Carries one flag to the missions info modal: whether this is the first showing, which decides if
 * closing it finishes the tutorial.
 */
#pragma once

#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Controller {

/// Explains the missions.
class MissionsInfoModalSceneData : public NotifiedSceneDataOf<"MissionsInfoModal", SceneId::MissionsInfoModal> {
public:
    explicit MissionsInfoModalSceneData(bool isFirstTimeShowing) : IsFirstTimeShowing(isFirstTimeShowing) {}

    const bool IsFirstTimeShowing;
};

}  // namespace Velkor::Quillo::Controller
