#pragma once

#include "base/enum.h"
#include "quillo/view/widgets/game_mode.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::Vfx {
class GameScoreVfx;
}

namespace Velkor::Quillo::View {

/// The outcome of a match: the players' cards, the ribbon, the winner's crown and the buttons that follow them.
class GameScoreView : public Component {
    REFLECTED(GameScoreView);

public:
    /// PrimeiroPlayer: the opponent has yet to play.
    NESTED_ENUM(Resultado, Unknown = 0, Empate, Vitoria, Derrota, PrimeiroPlayer);

    /// Chooses the screen's layout, and puts everything where its entrance starts.
    void Setup(Resultado resultado, bool showXpRoad, bool isLadderLayout);
    void Show(Action<> onComplete);

    void OnValidate(std::vector<std::string>& problems) override;

private:
    const char* ScreenPreset(bool showXpRoad, bool isLadderLayout) const;
    /// 1 when the player won, -1 when the opponent did, and otherwise 0.
    float Advantage() const;
    float CardScale(float advantage) const;
    void ShowRibbon();
    void ShowCrown();
    void ShowButtons();

    Handle<RectTransform> WinRibbon_;
    Handle<RectTransform> LoseRibbon_;
    Handle<CanvasGroup> DrawRibbonCanvas_;
    Handle<CanvasGroup> LoseRibbonCanvas_;
    Vector3 LoseRibbonRotation_{0};
    Vector2 LoseRibbonInitialPos_{0};
    Handle<RectTransform> VictoryCrownRect_;
    Handle<KinematorBase> VictoryCrownKinem_;
    /// Over the player's card; mirrored for the opponent's.
    Vector2 VictoryCrownPos_{0};
    Handle<RectTransform> PlayerCard_;
    Handle<RectTransform> OpponentCard_;
    Handle<CanvasGroup> PlayerCardCanvas_;
    Handle<CanvasGroup> OpponentCardCanvas_;
    Vector2 PlayerCardInitialPos_{0};
    Vector2 OpponentCardInitialPos_{0};
    float WinnerCardFinalScale_ = 1;
    float LoserCardFinalScale_ = 1;
    float DrawCardFinalScale_ = 1;
    Handle<CanvasGroup> BottomButtonsCanvas_;
    Handle<CanvasGroup> AddFriendButtonCanvas_;
    Handle<RectTransform> AddFriendButton_;
    Vector2 AddFriendWinnerPos_{0};
    Vector2 AddFriendLoserPos_{0};
    Handle<Vfx::GameScoreVfx> GameScoreVfx_;
    // How far each card moves from its place on a victory. A defeat moves it the other way.
    Vector2 PlayerMovement_{0};
    Vector2 OpponentMovement_{0};
    Handle<DsLayoutHelper> SceneLayoutHelper_;

    Resultado Resultado_ = Resultado::Unknown;
    Vector2 LoseRibbonFinallPos_{0};
    Vector2 PlayerCardFinalPos_{0};
    Vector2 OpponentCardFinalPos_{0};
};

/// The background and the confetti of a match's poster.
class GameScoreShareScreenView : public Component {
    REFLECTED(GameScoreShareScreenView);

public:
    NESTED_ENUM(Result, Victory = 0, Defeat, Tie, Unknown);

    void Setup(Result matchResult, GameMode gameMode);

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<DsLayoutChanger> BackgroundLayoutChanger_;
    Handle<DsLayoutChanger> PlayerConfetti_;
};

}  // namespace Velkor::Quillo::View
