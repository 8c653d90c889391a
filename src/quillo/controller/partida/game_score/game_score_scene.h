#pragma once

#include "quillo/controller/partida/match_result_scene.h"

namespace Velkor::Quillo::Engine {
class ButtonController;
}

namespace Velkor::Quillo::Controller {

class ContainerLoadingController;
class GameScoreShareScreenController;
class GameScoreTriggerTutorialController;
class ScoreController;

/// Closes a match or, on the XP road, any round: the outcome, the XP won, and what can be done next.
class GameScoreScene : public Tamsel::Engine::WithSceneData<GameScoreSceneData, MatchResultScene> {
    REFLECTED(GameScoreScene);

public:
    Task<> DidLoad() override;
    Task<> WillAppear() override;
    Task<> DidAppear() override;
    Task<> OnOverlayExit() override;
    Task<> WillDisappear() override;
    void OnBackClick() override;

private:
    /// The opponent has yet to play.
    bool MatchGoesOn() const;
    bool UsesXpPanel() const;
    void InitScore();
    void InitPlayAgainButton();
    void InitAddFriendButton();
    void InitShareButton();
    void SetSceneInteraction(bool isInteractable);

    void ShowXpRoadHeader(bool withPrize) override;
    void ShowPrize();
    void OnLevelUpAnimationEnded() override;
    void OnPrizeSceneClosed() override;

    Task<> PlayAgain();
    Task<> AddFriend();
    void Share();

    Handle<Engine::ButtonController> PlayAgainButton_;
    /// The life that a rematch costs, on that button.
    Handle<GameObject> PlayAgainCost_;
    Handle<Engine::ButtonController> ShareButton_;
    Handle<Engine::ButtonController> AddFriendButton_;
    Handle<ContainerLoadingController> AddButtonLoadingController_;
    Handle<ScoreController> ScoreController_;
    Handle<GameScoreTriggerTutorialController> TriggerTutorialController_;
    Handle<GameScoreShareScreenController> GameScoreShareScreenController_;

    bool CanBackClick_ = true;
};

}  // namespace Velkor::Quillo::Controller
