/*
 * Runs a countdown and a match request side by side, and pushes the round's scene when the later
 * of the two is done. The timer calls OpenRound, which waits for the request if it is still under
 * way. A failure leads to Retry, which puts a new request in Result_ and goes through OpenRound
 * again.
 */
#include "quillo/controller/game_mode/game_mode_countdown_scene.h"

#include "base/field_table.h"
#include "engine/assets/assets.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/timer/timer_controller.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/service/gameplay/i_countdown_game_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/plugins/vibrations/i_vibrations_manager.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(GameModeCountdownScene, (NavigableScene), TimerController_);

Task<> GameModeCountdownScene::DidLoad() {
    co_await NavigableScene::DidLoad();
    HeaderController()->Hide();
    const auto audioManager = GetManager<Engine::IAudioManager>();
    audioManager->Duda();
    // Not awaited, so that the request runs during the count. It has to precede StartCountDown(),
    // because OpenRound dereferences Result_.
    GetPartida();
    TimerController_->Setup(CountdownTimerController::CountToThree, audioManager,
                            GetManager<Tamsel::Plugins::IVibrationsManager>(),
                            Bind(this, &GameModeCountdownScene::OpenRound));
    TimerController_->StartCountDown();
}

Task<> GameModeCountdownScene::DidAppear() {
    // The seconds of the countdown are spare: the round is built in them, so that it opens at once.
    Assets::PrepareScene(SceneData()->GameplaySceneData->SceneName());
    return NavigableScene::DidAppear();
}

void GameModeCountdownScene::GetPartida() {
    const auto data = SceneData();
    Result_ = data->CountdownGameService->GetPartida(
        data->PartidaLanguage, data->Despesa, data->SceneDataAnalyticsIdentifier, data->PartidaAnalyticsIdentifier);
}

Task<> GameModeCountdownScene::OpenRound() {
    // A local copy, so that the wait does not depend on the member, which Retry() overwrites.
    const Task<ServiceResponse<>> result = *Result_;
    const ServiceResponse<> response = co_await result;
    // The scene may have been destroyed during the wait, and must then neither push nor show an
    // alert.
    if (SceneDestroyed()) co_return;
    if (response.Ok) {
        Push(SceneData()->GameplaySceneData);
        co_return;
    }
    // The entry has been paid for, so there is no way back.
    co_await GetManager<Tamsel::Engine::AlertManager>()->CreateAboveAll<Engine::ConnectionErrorAlertController>()->Show(
        response, /*skippable=*/false, Bind(this, &GameModeCountdownScene::Retry));
}

Task<> GameModeCountdownScene::Retry() {
    // The count is not repeated; only the new request is waited for.
    GetPartida();
    return OpenRound();
}

}  // namespace Velkor::Quillo::Controller
