#pragma once

#include "engine/scene/component.h"

namespace Velkor {
class Button;
}

namespace Velkor::Quillo::Domain {
class Partida;
class PartidaPlayer;
class PlayerPublico;
class Premio;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IImageFetcherService;
}

namespace Velkor::Quillo::Engine {
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class GameScoreView;
class ScoreView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class PlayerProfileController;
class RareNumberedTagController;

using OpenProfileAction = Action<const Ref<Domain::PlayerPublico>&>;

/// One player's card of the final score, which leads to their profile.
class PlayerResultCardController : public Component {
    REFLECTED(PlayerResultCardController);

public:
    /// `player` is null for an opponent who is absent or anonymous.
    Handle<PlayerResultCardController> Init(const Ref<Domain::PartidaPlayer>& player,
                                            const Ref<Service::IImageFetcherService>& imageFetcherService,
                                            OpenProfileAction openProfile,
                                            const Handle<Engine::IAudioManager>& audioManager, float score, int raras);
    /// Counts the points and the rare words up from 0.
    void Show();

private:
    Handle<PlayerProfileController> PlayerProfileController_;
    Handle<Button> ProfileButton_;
    Handle<View::ScoreView> ScoreView_;
    Handle<RareNumberedTagController> RareNumberedTagController_;

    float Score_ = 0;
    int Raras_ = 0;
};

/// The score block: both cards, the players' wins against each other, and the outcome.
class ScoreController : public Component {
    REFLECTED(ScoreController);

public:
    Handle<ScoreController> Init(const Ref<Domain::Partida>& partida, const OpenProfileAction& openProfile,
                                 const Handle<Engine::IAudioManager>& audioManager,
                                 const Ref<Service::IImageFetcherService>& imageFetcherService, bool isPrimeiroPlayer,
                                 bool xpRoad, bool onboarding);
    /// Ends with the entrance.
    Task<> Show();

private:
    Handle<PlayerResultCardController> PlayerResultCardController_;
    Handle<PlayerResultCardController> OpponentResultCardController_;
    Handle<Engine::TextController> PlayerScore_;
    Handle<Engine::TextController> OpponentScore_;
    Handle<Engine::TextController> DrawText_;
    Handle<View::GameScoreView> GameScoreView_;
};

/// A prize as a line of text.
class GameRewardItemController : public Component {
    REFLECTED(GameRewardItemController);

public:
    Handle<GameRewardItemController> Init(const Domain::Premio& reward);

private:
    Handle<Engine::TextController> TypeText_;
    Handle<Engine::TextController> AmountText_;
};

}  // namespace Velkor::Quillo::Controller
