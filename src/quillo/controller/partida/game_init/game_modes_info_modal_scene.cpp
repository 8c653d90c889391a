/*
 * Opens the game mode help either as a series of pages or on the page of one mode, and closes it
 * again. The scene passes the mode from its scene data to the controller, which picks between the
 * two ways of opening.
 */
#include "quillo/controller/partida/game_init/game_modes_info_modal_scene.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Controller {

using Domain::GameMode;

FIELD_TABLE(GameModesInfoModalController, (Engine::InfoModalController));
FIELD_TABLE(GameModesInfoModalScene, (QuilloOverlayScene), GameModesInfoModalController_);

namespace {

// The numbers have to match the order of the pages in the modal, which differs from the order of
// the hub's cards. Unknown has no page and would throw, so Init deals with it before calling this.
int GameModeToPage(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Classic:
            return 0;
        case GameMode::Zen:
            return 1;
        case GameMode::Consensus:
            return 2;
        case GameMode::SecretWord:
            return 3;
        default:
            throw ArgumentOutOfRangeError("gameMode");
    }
}

}  // namespace

Handle<GameModesInfoModalController> GameModesInfoModalController::Init(
    Action<> onCloseClick, const Handle<Engine::IAudioManager>& audioManager, GameMode gameMode) {
    if (gameMode == GameMode::Unknown) {
        Open(std::move(onCloseClick), audioManager);
    } else {
        OpenSinglePage(GameModeToPage(gameMode), std::move(onCloseClick), audioManager);
    }
    return this;
}

void GameModesInfoModalController::OnNextButtonClick() {
    // The base goes first so that the key set afterwards decides the button's text.
    InfoModalController::OnNextButtonClick();
    ActionButton_->SetTextKey(CompleteKey_);
}

Task<> GameModesInfoModalScene::DidLoad() {
    co_await QuilloOverlayScene::DidLoad();
    GameModesInfoModalController_->Init(Bind(this, &GameModesInfoModalScene::CloseModal),
                                        GetManager<Engine::IAudioManager>(), SceneData()->GameMode);
}

void GameModesInfoModalScene::CloseModal() {
    // The close button and the back action both end here, so the opener gets the same kind of
    // result either way.
    PopOverlay(New<GameModesInfoModalSceneDataResult>());
}

}  // namespace Velkor::Quillo::Controller
