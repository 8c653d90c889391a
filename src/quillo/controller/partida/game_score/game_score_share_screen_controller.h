/*
 * Declares the poster's controller, which holds handles to the parts of its layout and fills them
 * all from one match through `Init`.
 */
#pragma once

#include <vector>

#include "quillo/controller/share/base_screen_share_controller.h"

namespace Velkor::Quillo::Domain {
class Partida;
}

namespace Velkor::Quillo::Engine {
class TextController;
}

namespace Velkor::Quillo::View {
class GameScoreShareScreenView;
class ScoreView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class PlayerProfileController;
class ResponseItemShare;
class SkinSetupController;

/// The poster of a classic, zen or ladder match: its players, their points and their answers.
class GameScoreShareScreenController : public BaseScreenShareController {
    REFLECTED(GameScoreShareScreenController);

public:
    // `partida` needs its `Player` and its `RodadaResultado`, while its `Oponente` may be null.
    // The result is this same controller, so that calls can be chained.
    Handle<GameScoreShareScreenController> Init(const Tamsel::Engine::BaseScene& scene,
                                                const Ref<Domain::Partida>& partida);

private:
    Handle<View::GameScoreShareScreenView> GameScoreShareScreenView_;
    Handle<PlayerProfileController> PlayerProfile_;
    Handle<PlayerProfileController> OpponentProfile_;
    Handle<View::ScoreView> PlayerScore_;
    Handle<View::ScoreView> OpponentScore_;
    Handle<Engine::TextController> LetterText_;
    // One slot for each answer that fits on the poster; `Init` hides the slots it does not use.
    std::vector<Handle<ResponseItemShare>> Responses_;
    Handle<SkinSetupController> SkinSetup_;
};

}  // namespace Velkor::Quillo::Controller
