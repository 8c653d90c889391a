#pragma once

#include "engine/scene/component.h"

namespace Velkor::Quillo::Domain {
class MarathonScore;
}

namespace Velkor::Quillo::Engine {
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class MarathonScoreHolderView;
}

namespace Velkor::Quillo::Controller {

/// Shows a run's points, its streak and the bonus that the streak earns.
class MarathonScoreHolderController : public Component {
    REFLECTED(MarathonScoreHolderController);

public:
    /// A score at rest, without the look of its bonus level.
    void Init(const Domain::MarathonScore& score, const Handle<Engine::IAudioManager>& audioManager);
    void UpdateScore(const Domain::MarathonScore& score);

private:
    void ShowPoints(const Domain::MarathonScore& score);

    Handle<View::MarathonScoreHolderView> ScoreView_;
    Handle<Engine::TextController> StreakCounterText_;
    Handle<Engine::TextController> MultiplierText_;
    Handle<Engine::TextController> ScoreText_;
};

}  // namespace Velkor::Quillo::Controller
