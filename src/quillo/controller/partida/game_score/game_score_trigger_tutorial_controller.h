/*
 * Declares the score tutorial, which reports its end through one callback whether or not the step
 * was shown.
 */
#pragma once

#include "quillo/controller/tutorial/base_tutorial_controller.h"

namespace Velkor::Quillo::Controller {

class NavigableScene;

/// Explains, once, the players' wins against each other.
class GameScoreTriggerTutorialController : public BaseTriggerTutorialController {
    REFLECTED(GameScoreTriggerTutorialController);

public:
    /// The step never shows with `layoutXpRoad`.
    Handle<GameScoreTriggerTutorialController> Init(const NavigableScene& scene, bool layoutXpRoad,
                                                    Action<> onFinished);
    void OnBackClick() override { FinishGameScore(); }

private:
    bool CanShow() override;
    // With nothing to show, the callback is called at once. Without that, a caller waiting for the
    // tutorial to end would wait for ever.
    void ShowTutorialStep() override { CanShow() ? ShowGameScore() : OnFinished_(); }
    void ShowGameScore();
    void FinishGameScore();

    Handle<GameObject> ScoreHolder_;
    bool LayoutXpRoad_ = false;
    Action<> OnFinished_;
};

}  // namespace Velkor::Quillo::Controller
