/*
 * Stages the end of a match in two steps. Setup stores the result, switches the layout, works out
 * where the cards and the losing ribbon come to rest, and moves or fades everything to its
 * starting state. Show then animates from there, so it needs a Setup before it: it reads the
 * stored result and resting places. Most choices go through Advantage, whose sign steers the
 * cards' movement, their scale and the side of the crown. The share screen's view is separate and
 * only picks two layouts.
 */
#include "quillo/view/game_score/game_score_view.h"

#include "base/field_table.h"
#include "engine/render/canvas_group.h"
#include "quillo/vfx/game_score_vfx.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/design_system/ds_layout_helper.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(GameScoreView, (Component), WinRibbon_, LoseRibbon_, DrawRibbonCanvas_, LoseRibbonCanvas_,
            LoseRibbonRotation_, LoseRibbonInitialPos_, VictoryCrownRect_, VictoryCrownKinem_, VictoryCrownPos_,
            PlayerCard_, OpponentCard_, PlayerCardCanvas_, OpponentCardCanvas_, PlayerCardInitialPos_,
            OpponentCardInitialPos_, WinnerCardFinalScale_, LoserCardFinalScale_, DrawCardFinalScale_,
            BottomButtonsCanvas_, AddFriendButtonCanvas_, AddFriendButton_, AddFriendWinnerPos_, AddFriendLoserPos_,
            GameScoreVfx_, PlayerMovement_, OpponentMovement_, SceneLayoutHelper_);
FIELD_TABLE(GameScoreShareScreenView, (Component), BackgroundLayoutChanger_, PlayerConfetti_);

namespace {

constexpr auto DefaultPreset = "DefaultLayout";
constexpr auto XpRoadPreset = "XpRoadLayout";
constexpr auto ArcadePreset = "Arcade";
constexpr auto FirstPlayerPreset = "FirstPlayer";

}  // namespace

void GameScoreView::Setup(Resultado resultado, bool showXpRoad, bool isLadderLayout) {
    Resultado_ = resultado;
    SceneLayoutHelper_->ChangeTo(ScreenPreset(showXpRoad, isLadderLayout));

    // The resting places are read at this point on purpose: after the layout has been switched,
    // and before the lines below move the same objects to their starting positions. Read any
    // later, they would be the starting positions themselves.
    LoseRibbonFinallPos_ = LoseRibbon_->AnchoredPosition();
    // For example, with a card at x = -100 and a movement of 10, a victory ends at -90, a defeat
    // at -110, and a draw leaves the card at -100.
    PlayerCardFinalPos_ = PlayerCard_->AnchoredPosition() + PlayerMovement_ * Advantage();
    OpponentCardFinalPos_ = OpponentCard_->AnchoredPosition() + OpponentMovement_ * Advantage();

    // The winning ribbon is hidden by its scale, while the other ribbons, the cards and the
    // buttons are hidden through the alpha of their canvas groups.
    WinRibbon_->SetLocalScale(0);
    LoseRibbon_->SetAnchoredPosition(LoseRibbonInitialPos_);
    PlayerCard_->SetAnchoredPosition(PlayerCardInitialPos_);
    OpponentCard_->SetAnchoredPosition(OpponentCardInitialPos_);
    for (const auto& group : {LoseRibbonCanvas_, DrawRibbonCanvas_, PlayerCardCanvas_, OpponentCardCanvas_,
                              BottomButtonsCanvas_, AddFriendButtonCanvas_}) {
        group->SetAlpha(0);
    }
}

void GameScoreView::Show(Action<> onComplete) {
    GameScoreVfx_->Setup(std::move(onComplete));
    ShowRibbon();
    GameScoreVfx_->SetCardAnim(PlayerCard_, PlayerCardFinalPos_, PlayerCardCanvas_, Vector3(CardScale(Advantage())));
    // The opponent's card gets the negated advantage. After a defeat the player's card is scaled
    // for -1, as the loser, and the opponent's for 1, as the winner. On a draw the negated zero
    // still equals 0, so both cards get the draw scale.
    GameScoreVfx_->SetCardAnim(OpponentCard_, OpponentCardFinalPos_, OpponentCardCanvas_,
                               Vector3(CardScale(-Advantage())));
    ShowCrown();
    ShowButtons();
}

void GameScoreView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, SceneLayoutHelper_, {DefaultPreset, XpRoadPreset, ArcadePreset, FirstPlayerPreset});
}

// The first player's screen ignores showXpRoad. For the other results the ladder layout counts
// only together with the XP road: after a victory, (false, true) gives DefaultLayout and (true,
// true) gives Arcade.
const char* GameScoreView::ScreenPreset(bool showXpRoad, bool isLadderLayout) const {
    if (Resultado_ == Resultado::PrimeiroPlayer) return isLadderLayout ? ArcadePreset : FirstPlayerPreset;
    if (!showXpRoad) return DefaultPreset;
    return isLadderLayout ? ArcadePreset : XpRoadPreset;
}

float GameScoreView::Advantage() const {
    if (Resultado_ == Resultado::Vitoria) return 1;
    return Resultado_ == Resultado::Derrota ? -1 : 0;
}

float GameScoreView::CardScale(float advantage) const {
    if (advantage == 0) return DrawCardFinalScale_;
    return advantage > 0 ? WinnerCardFinalScale_ : LoserCardFinalScale_;
}

void GameScoreView::ShowRibbon() {
    switch (Resultado_) {
        case Resultado::Vitoria:
            return GameScoreVfx_->ShowWinRibbon(WinRibbon_);
        case Resultado::Derrota:
            return GameScoreVfx_->ShowLoseRibbon(LoseRibbon_, LoseRibbonFinallPos_, LoseRibbonCanvas_,
                                                 LoseRibbonRotation_);
        case Resultado::Empate:
            return GameScoreVfx_->ShowDrawRibbon(DrawRibbonCanvas_);
        case Resultado::PrimeiroPlayer:
            // With no result to announce yet, the draw ribbon's group is made visible at once
            // instead of being animated.
            return DrawRibbonCanvas_->SetAlpha(1);
        case Resultado::Unknown:
            return;
    }
}

void GameScoreView::ShowCrown() {
    // An advantage of 0 covers a draw, a first player and an unknown result, and none of them has
    // a winner to crown.
    if (Advantage() == 0) return;
    // Only x changes sign: a position of (-120, 40) is used as it is after a victory and becomes
    // (120, 40) after a defeat.
    VictoryCrownRect_->SetAnchoredPosition({VictoryCrownPos_.x * Advantage(), VictoryCrownPos_.y});
    VictoryCrownKinem_->PlayAnimation(KinemationPreset::Intro);
}

void GameScoreView::ShowButtons() {
    // The first player has no opponent to add yet. Returning here also skips both fades below, so
    // the bottom buttons keep the alpha of 0 that Setup gave them.
    if (Resultado_ == Resultado::PrimeiroPlayer) return AddFriendButton_->SetActive(false);
    // A draw has no place of its own and uses the loser's.
    AddFriendButton_->SetAnchoredPosition(Resultado_ == Resultado::Vitoria ? AddFriendWinnerPos_ : AddFriendLoserPos_);
    GameScoreVfx_->ShowBottomButtons(BottomButtonsCanvas_);
    GameScoreVfx_->ShowBottomButtons(AddFriendButtonCanvas_);
}

void GameScoreShareScreenView::Setup(Result matchResult, GameMode gameMode) {
    BackgroundLayoutChanger_->ChangeTo(gameMode);
    // The confetti is only required to have layouts for Victory, Defeat and Tie, so an unknown
    // result is shown as a tie.
    PlayerConfetti_->ChangeTo(matchResult == Result::Unknown ? Result::Tie : matchResult);
}

void GameScoreShareScreenView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts<GameMode>(problems, BackgroundLayoutChanger_);
    RequireLayouts(problems, PlayerConfetti_, {"Victory", "Defeat", "Tie"});
}

}  // namespace Velkor::Quillo::View
