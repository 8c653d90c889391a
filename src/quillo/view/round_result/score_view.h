#pragma once

#include <vector>

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

class ScorePointsView;

/// A player's points as a bar with one slot for each category, and as a number.
class ScoreView : public Component {
    REFLECTED(ScoreView);

public:
    /// With `isUpdate` a half point that becomes whole pops too.
    void SetScore(float score, bool isUpdate);
    void SetupScore(float score) { SetScore(score, false); }
    void UpdateScore(float score) { SetScore(score, false); }
    void Show(Action<> onComplete);
    /// The slot that the next point flies to.
    AnyObject GetNextFreeScoreTransform() const;

private:
    std::vector<Handle<ScorePointsView>> ScorePointsViewList_;
    Handle<KinematorBase> KinematorHolder_;
    Handle<TextLabel> TotalText_;
    std::size_t LastScoreIndex_ = 0;
};

/// One player's side of the round's scoreboard.
class PlayerResultProfileView : public Component {
    REFLECTED(PlayerResultProfileView);

public:
    void Setup(float score);
    void Show(Action<> onComplete) { ScoreView_->Show(std::move(onComplete)); }
    void AddScore(float add);
    void PlayWinLoseAnim(bool playerWon, Action<> onComplete);
    AnyObject NextFreeSlot() const { return ScoreView_->GetNextFreeScoreTransform(); }

private:
    Handle<ScoreView> ScoreView_;
    Handle<KinematorBase> PlayerResultKinem_;
    float Score_ = 0;
};

/// The round's scoreboard, to which the points fly from the answers.
class ResultView : public Component {
    REFLECTED(ResultView);

public:
    void Show(Action<> onComplete);
    /// Without points it calls back at once.
    void AddPointsToPlayer(float score, const AnyObject& from, Action<> onComplete);
    void AddPointsToOpponent(float score, const AnyObject& from);
    void ShowDraw(Action<> onComplete);
    void ShowWinLose(bool playerWon, Action<> onComplete);

private:
    void FlyPoint(const Handle<PlayerResultProfileView>& panel, float score, const AnyObject& from,
                  Action<> onComplete);

    Handle<PlayerResultProfileView> PlayerProfileView_;
    Handle<PlayerResultProfileView> OpponentProfileView_;
    Handle<KinematorBase> HeaderKinemator_;
    Handle<ScorePointsView> ValidateAnswerFeedbackTemplate_;
    Handle<KinematorBase> DrawKinemator_;
};

}  // namespace Velkor::Quillo::View
