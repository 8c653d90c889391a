#pragma once

#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Quillo::Controller {

/// The splash screen, which runs the boot.
class LaunchSceneData : public SceneDataOf<"Launch", SceneId::Launch> {};

/// The terms and privacy screen of the first launch.
class ConsentSceneData : public SceneDataOf<"Consent", SceneId::Consent> {};

class ConsentSceneDataResult : public ISceneDataResult {};

}  // namespace Velkor::Quillo::Controller
