#pragma once

#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/engine/general/info_modal_controller.h"

namespace Velkor::Quillo::Controller {

/// Pages through the game modes, or shows the page of one.
class GameModesInfoModalController : public Engine::InfoModalController {
    REFLECTED(GameModesInfoModalController);

public:
    /// Unknown shows every page. The marathon and the ladder have none here, and throw ArgumentOutOfRangeError.
    Handle<GameModesInfoModalController> Init(Action<> onCloseClick, const Handle<Engine::IAudioManager>& audioManager,
                                              Domain::GameMode gameMode);

private:
    void OnNextButtonClick() override;
};

class GameModesInfoModalScene : public QuilloBaseOverlayScene<GameModesInfoModalSceneData> {
    REFLECTED(GameModesInfoModalScene);

public:
    Task<> DidLoad() override;
    void OnBackClick() override { CloseModal(); }

private:
    void CloseModal();

    Handle<GameModesInfoModalController> GameModesInfoModalController_;
};

}  // namespace Velkor::Quillo::Controller
