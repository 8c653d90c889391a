#pragma once

#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Quillo::Controller {

/// The screen that the objects of the whole run belong to, such as the header. It has no data.
class DdolScene : public Tamsel::Engine::BaseScene {
    REFLECTED(DdolScene);
};

}  // namespace Velkor::Quillo::Controller
