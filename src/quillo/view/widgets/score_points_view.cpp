/*
 * Shows a score as a full, half or no point, animates gains, and can fly the points to a target.
 */
#include "quillo/view/widgets/score_points_view.h"

#include "base/field_table.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ScorePointsView, (Component), FullPoint_, HalfPoint_, NoPoint_, PointsKinem_);

void ScorePointsView::SetScore(Pontuacao pontuacao, bool isUpdate) {
    if (pontuacao == LayoutPontuacao_) return;
    // Both tests read the previous score, so they come before it is overwritten. MeioCerto to
    // Certo animates only for an update; Certo to Raro just changes the stored score, as they
    // share a layout.
    const bool hadNoPoints = LayoutPontuacao_ == Pontuacao::Unknown || LayoutPontuacao_ == Pontuacao::Errado;
    if (hadNoPoints || (isUpdate && LayoutPontuacao_ == Pontuacao::MeioCerto))
        PointsKinem_->PlayAnimation(KinemationPreset::ActionPositive);
    LayoutPontuacao_ = pontuacao;
    SetLayout(pontuacao);
}

void ScorePointsView::SetLayout(Pontuacao pontuacao) {
    if (!IsDefined(pontuacao)) throw Error("Tipo de pontuacao inexistente");
    NoPoint_->SetActive(pontuacao == Pontuacao::Errado);
    HalfPoint_->SetActive(pontuacao == Pontuacao::MeioCerto);
    FullPoint_->SetActive(pontuacao == Pontuacao::Certo || pontuacao == Pontuacao::Raro);
}

void ScorePointsView::Reset() {
    SetLayout(Pontuacao::Unknown);
}

void ScorePointsView::GoToAnim(const AnyObject& from, Callback<AnyObject()> target, Action<> onTargetReached,
                               Action<> onComplete) {
    // `target` is called only once the intro has ended, so it gives the destination as of that
    // moment, while `from` is fixed at the call.
    const auto fly = [=, this] {
        PointsKinem_->SetDynamicAnimation(from, target(), onTargetReached);
        PointsKinem_->PlayAnimation(KinemationPreset::GoToTarget, onComplete);
    };
    PointsKinem_->PlayAnimation(KinemationPreset::Intro, Bind(this, fly));
}

}  // namespace Velkor::Quillo::View
