#pragma once

#include "quillo/controller/share/base_screen_share_controller.h"

namespace Velkor::Quillo::Controller {

class PlayerProfileController;
class SkinSetupController;

/// The poster of a mode that is played alone, which shows the local player in their own skins.
class ModeShareScreenController : public BaseScreenShareController {
    REFLECTED(ModeShareScreenController);

protected:
    void InitWithPlayer(const Tamsel::Engine::BaseScene& scene);

private:
    Handle<PlayerProfileController> PlayerProfile_;
    Handle<SkinSetupController> SkinSetup_;
};

}  // namespace Velkor::Quillo::Controller
