#pragma once

#include <optional>

#include "quillo/controller/game_mode/game_mode_scene_data.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Controller {

class TimerController;

/// Counts to a round of a solo mode while its match is fetched, and opens the round when both are done.
class GameModeCountdownScene : public NavigableBaseScene<GameModeCountdownSceneData> {
    REFLECTED(GameModeCountdownScene);

public:
    Task<> DidLoad() override;
    Task<> DidAppear() override;

private:
    void GetPartida();
    Task<> OpenRound();
    Task<> Retry();

    Handle<TimerController> TimerController_;

    std::optional<Task<ServiceResponse<>>> Result_;
};

}  // namespace Velkor::Quillo::Controller
