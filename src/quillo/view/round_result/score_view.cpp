/*
 * Keeps the round's score on two panels and flies points from the answers into them. ResultView
 * plays the header first, then zeroes both panels and brings in their bars. A new point becomes a
 * temporary copy of the template that heads for the panel's next free slot; a callback given to
 * the flight raises the panel's total, and ScoreView redraws the whole bar and the number from
 * that total.
 */
#include "quillo/view/round_result/score_view.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/format.h"
#include "engine/text/text_label.h"
#include "quillo/view/widgets/score_points_view.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ScoreView, (Component), ScorePointsViewList_, KinematorHolder_, (TotalText_, Optional));
// PlayerResultKinem_ may stay unset on the opponent's panel, because ResultView plays the win or
// lose animation on the player's panel alone.
FIELD_TABLE(PlayerResultProfileView, (Component), ScoreView_, (PlayerResultKinem_, Optional));
FIELD_TABLE(ResultView, (Component), PlayerProfileView_, OpponentProfileView_, HeaderKinemator_,
            ValidateAnswerFeedbackTemplate_, DrawKinemator_);

namespace {

using Pontuacao = ScorePointsView::Pontuacao;

constexpr float BarEntranceDelaySeconds = 0.2f;
constexpr float HalfPoint = 0.5f;

Pontuacao SlotFilledBy(float points) {
    if (points >= 1) return Pontuacao::Certo;
    return points >= HalfPoint ? Pontuacao::MeioCerto : Pontuacao::Errado;
}

}  // namespace

void ScoreView::SetScore(float score, bool isUpdate) {
    // Truncation keeps a half-filled slot as the next target: 2.5 gives index 2, the slot that
    // holds the half. The score must not be negative, since the index is unsigned.
    LastScoreIndex_ = static_cast<std::size_t>(score);
    // Halves show as a player writes them: 2.5, or 2,5 on a device whose culture writes a comma.
    if (TotalText_) TotalText_->SetPlainText(Strings::From(score, {}, Culture::Current()));
    float pointsLeft = score;
    for (const auto& slot : ScorePointsViewList_) {
        slot->SetScore(SlotFilledBy(pointsLeft), isUpdate);
        pointsLeft -= 1;
    }
}

void ScoreView::Show(Action<> onComplete) {
    KinematorHolder_->PlayAnimation(KinemationPreset::Intro, std::move(onComplete), BarEntranceDelaySeconds);
}

AnyObject ScoreView::GetNextFreeScoreTransform() const {
    // A full bar has no free slot, so the index is held at the last one: with five slots, a score
    // of 5 aims at index 4. An empty list makes at() throw.
    return ScorePointsViewList_.at(std::min(LastScoreIndex_, ScorePointsViewList_.size() - 1));
}

void PlayerResultProfileView::Setup(float score) {
    Score_ = score;
    ScoreView_->SetupScore(Score_);
}

void PlayerResultProfileView::AddScore(float add) {
    // The running total lives here, and the bar is given the new total rather than the increment.
    Score_ += add;
    ScoreView_->UpdateScore(Score_);
}

void PlayerResultProfileView::PlayWinLoseAnim(bool playerWon, Action<> onComplete) {
    PlayerResultKinem_->PlayAnimation(playerWon ? KinemationPreset::IntroPositive : KinemationPreset::IntroNegative,
                                      std::move(onComplete));
}

void ResultView::Show(Action<> onComplete) {
    // Runs after Show has returned, so it holds its own copy of onComplete. Only the player's bar
    // gets the callback, which keeps the two entrances from reporting twice.
    const auto showBars = [=, this] {
        PlayerProfileView_->Setup(0);
        OpponentProfileView_->Setup(0);
        PlayerProfileView_->Show(onComplete);
        OpponentProfileView_->Show(nullptr);
    };
    HeaderKinemator_->PlayAnimation(KinemationPreset::Intro, Bind(this, showBars));
}

void ResultView::AddPointsToPlayer(float score, const AnyObject& from, Action<> onComplete) {
    FlyPoint(PlayerProfileView_, score, from, std::move(onComplete));
}

void ResultView::AddPointsToOpponent(float score, const AnyObject& from) {
    FlyPoint(OpponentProfileView_, score, from, nullptr);
}

void ResultView::ShowDraw(Action<> onComplete) {
    DrawKinemator_->PlayAnimation(KinemationPreset::Intro, std::move(onComplete));
}

void ResultView::ShowWinLose(bool playerWon, Action<> onComplete) {
    PlayerProfileView_->PlayWinLoseAnim(playerWon, std::move(onComplete));
}

void ResultView::FlyPoint(const Handle<PlayerResultProfileView>& panel, float score, const AnyObject& from,
                          Action<> onComplete) {
    if (score == 0) return onComplete();
    const auto point = Instantiate(ValidateAnswerFeedbackTemplate_, from);
    // The flying copy shows a half for scores up to 0.5 and a whole point for anything above.
    point->SetScore(score <= HalfPoint ? Pontuacao::MeioCerto : Pontuacao::Certo, /*isUpdate=*/false);
    const auto land = [=] {
        Destroy(point);
        onComplete();
    };
    // The target goes in as a function that asks the panel for its slot, not as a slot chosen
    // here. The total changes in the AddScore callback, so the bar does not fill at the moment of
    // launch.
    point->GoToAnim(from, Bind(panel, &PlayerResultProfileView::NextFreeSlot),
                    Bind(panel, [=] { panel->AddScore(score); }), land);
}

}  // namespace Velkor::Quillo::View
