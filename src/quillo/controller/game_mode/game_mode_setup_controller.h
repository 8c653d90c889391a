#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "quillo/domain/gameplay/game_mode.h"

namespace Velkor::Quillo::Engine {
class TextController;
}
namespace Velkor::Quillo::View {
class GameModeSetupView;
}

namespace Velkor::Quillo::Controller {

/// Labels a screen or a card with the mode of its match. templates/game_mode/chip is one by itself.
class GameModeSetupController : public Component {
    REFLECTED(GameModeSetupController);

public:
    Handle<GameModeSetupController> Init(Domain::GameMode gameMode);

private:
    Handle<View::GameModeSetupView> GameModeSetupView_;
    std::vector<Handle<Engine::TextController>> TextControllerList_;
};

}  // namespace Velkor::Quillo::Controller
