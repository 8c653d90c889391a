/*
 * Runs a single tutorial step over the score. `CanShow` decides whether the step is due,
 * `ShowGameScore` points the overlay at `ScoreHolder_`, and `FinishGameScore` closes it and calls
 * the callback given to `Init`.
 */
#include "quillo/controller/partida/game_score/game_score_trigger_tutorial_controller.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/controller/tutorial/tutorial_overlay_controller.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/service/tutorial/i_tutorial_service.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(GameScoreTriggerTutorialController, (BaseTriggerTutorialController), ScoreHolder_);

Handle<GameScoreTriggerTutorialController> GameScoreTriggerTutorialController::Init(const NavigableScene& scene,
                                                                                    bool layoutXpRoad,
                                                                                    Action<> onFinished) {
    LayoutXpRoad_ = layoutXpRoad;
    OnFinished_ = std::move(onFinished);
    BaseTutorialController::Init(scene.GetService<Service::ITutorialService>(), scene.GetCanvas()->SortingOrder(),
                                 scene.GetManager<Engine::IAudioManager>(),
                                 scene.GetManager<Tamsel::Engine::BackManager>());
    return this;
}

bool GameScoreTriggerTutorialController::CanShow() {
    // Both conditions must hold: the step is still due, and the screen is not laid out for the XP
    // road.
    return TriggerTutorials()->CanShowGameScore() && !LayoutXpRoad_;
}

void GameScoreTriggerTutorialController::ShowGameScore() {
    auto& overlay = BeginStep();
    overlay.SetContentText(Service::TextKey::match_result_tutorial);
    overlay.SetDialogBoxFocusedObj(ScoreHolder_);
    overlay.HighlightObject({ScoreHolder_});
    // The OK button and the back button end in the same method, so either one records the step as
    // finished.
    overlay.SetOkButton(Bind(this, &GameScoreTriggerTutorialController::FinishGameScore));
    overlay.ShowTutorial();
}

void GameScoreTriggerTutorialController::FinishGameScore() {
    FinishStep();
    TriggerTutorials()->FinishGameScore();
    TutorialOverlayController->CloseTutorial();
    // The callback comes last, so whatever waits for it starts after the step is recorded and the
    // overlay has been told to close.
    OnFinished_();
}

}  // namespace Velkor::Quillo::Controller
