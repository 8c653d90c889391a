#pragma once

#include "quillo/view/widgets/score_points_view.h"
#include "quillo/view/widgets/view_types.h"

namespace Velkor::Quillo::View {

class SparklesView;
class TextLoopView;

/// The card of one answer, which keeps its verdict to itself until ShowAnswer.
class AnswerBoxView : public Component {
    REFLECTED(AnswerBoxView);

public:
    using Pontuacao = ScorePointsView::Pontuacao;
    /// Hears the badge, from which the points take off, and how many they are.
    using OnVerdict = Action<const AnyObject&, float>;

    void Setup(Pontuacao pontuacao);
    /// For a still picture.
    void ShowWithoutAnimation(Pontuacao pontuacao);
    /// The card's entrance. Here and below, `onStart` runs once the delay has passed.
    void Show(float delay, Action<> onStart);
    /// The card's entrance, followed by its verdict.
    void Show(OnVerdict onComplete, float delay);
    /// `onStart` is only for an answer with points.
    void ShowAnswer(OnVerdict onComplete, float delay, Action<> onStart);
    /// Nothing unless the answer is rare.
    void ShowRaros(float delay, Action<> onStart);
    /// The card's word has been replaced by a right one.
    void RevealAnswerSparkles();

    void OnValidate(std::vector<std::string>& problems) override;

private:
    float Points() const;
    void PlayVerdict(Action<> onComplete);

    Handle<ScorePointsView> ScorePoints_;
    Handle<SparklesView> SparklesView_;
    Handle<SparklesView> RevealAnswerSparklesView_;
    Handle<KinematorBase> PontuacaoKinem_;
    Handle<KinematorBase> AnswerCardKinem_;
    Handle<TextLoopView> TextLoopView_;
    Handle<GameObject> RareTag_;
    /// The card's colours: a layout for each verdict, and Revealed.
    Handle<DsLayoutChanger> LayoutChanger_;
    Pontuacao Pontuacao_ = Pontuacao::Unknown;
};

/// The row of one category.
class ResponseItemView : public Component {
    REFLECTED(ResponseItemView);

public:
    void Setup(float delay) { Kinemator_->PlayAnimation(KinemationPreset::Intro, nullptr, delay); }

private:
    Handle<KinematorBase> Kinemator_;
};

}  // namespace Velkor::Quillo::View
