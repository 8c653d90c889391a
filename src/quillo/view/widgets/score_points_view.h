#pragma once

#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

/// The badge of a verdict, by itself or as one slot of a score bar.
class ScorePointsView : public Component {
    REFLECTED(ScorePointsView);

public:
    /// It has the values of the domain's verdict.
    NESTED_ENUM(Pontuacao, Unknown = 0, Errado, MeioCerto, Certo, Raro);

    /// Pops when the badge had no points, and with `isUpdate` also when it had half.
    void SetScore(Pontuacao pontuacao, bool isUpdate);
    /// Throws Error for a value that is no verdict.
    void SetLayout(Pontuacao pontuacao);
    void Reset();

    /// Appears, then flies from `from` to a slot of a score bar. `target` is asked for that slot at take-off.
    void GoToAnim(const AnyObject& from, Callback<AnyObject()> target, Action<> onTargetReached, Action<> onComplete);

    Pontuacao LayoutPontuacao() const { return LayoutPontuacao_; }

private:
    Handle<GameObject> FullPoint_;
    Handle<GameObject> HalfPoint_;
    Handle<GameObject> NoPoint_;
    Handle<KinematorBase> PointsKinem_;
    Pontuacao LayoutPontuacao_ = Pontuacao::Unknown;
};

}  // namespace Velkor::Quillo::View
