/*
 * Shows an answer's card with its verdict, points and rare effects. Setup stores the verdict, and
 * the animated methods later read it, so it has to run before them. Show and ShowAnswer both end
 * in PlayVerdict, which switches the layout and plays a positive or negative animation, but they
 * report the points at different moments. ShowRaros and RevealAnswerSparkles add their effects on
 * top.
 */
#include "quillo/view/round_result/answer_box_view.h"

#include "base/field_table.h"
#include "quillo/view/widgets/counter_views.h"
#include "quillo/view/widgets/text_loop_view.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(AnswerBoxView, (Component), ScorePoints_, SparklesView_, RevealAnswerSparklesView_, PontuacaoKinem_,
            AnswerCardKinem_, (TextLoopView_, Optional), RareTag_, LayoutChanger_);
FIELD_TABLE(ResponseItemView, (Component), Kinemator_);

namespace {

constexpr auto RevealedLayout = "Revealed";

}  // namespace

void AnswerBoxView::Setup(Pontuacao pontuacao) {
    Pontuacao_ = pontuacao;
    ScorePoints_->SetScore(pontuacao, /*isUpdate=*/false);
    // Only an unknown verdict gets its layout at once. Any other stays hidden from the layout
    // until PlayVerdict applies it.
    if (pontuacao == Pontuacao::Unknown) LayoutChanger_->ChangeTo(pontuacao);
    TextLoopView_->CheckAndUpdateLoop();
}

// Applies the given verdict directly and does not store it, so later animated calls still go by
// the one from Setup.
void AnswerBoxView::ShowWithoutAnimation(Pontuacao pontuacao) {
    ScorePoints_->SetLayout(pontuacao);
    LayoutChanger_->ChangeTo(pontuacao);
    RareTag_->SetActive(pontuacao == Pontuacao::Raro);
}

void AnswerBoxView::Show(float delay, Action<> onStart) {
    AnswerCardKinem_->PlayAnimation(KinemationPreset::Intro, nullptr, delay);
    CallAfter(delay, std::move(onStart));
}

// Reports the points when the intro has finished, just before the verdict starts to play. The
// overload above plays the intro alone and judges nothing.
void AnswerBoxView::Show(OnVerdict onComplete, float delay) {
    // Captures by copy, because it runs after this method has returned and its parameters are
    // gone.
    const auto judge = [=, this] {
        onComplete(ScorePoints_, Points());
        PlayVerdict(nullptr);
    };
    AnswerCardKinem_->PlayAnimation(KinemationPreset::Intro, Bind(this, judge), delay);
}

void AnswerBoxView::ShowAnswer(OnVerdict onComplete, float delay, Action<> onStart) {
    CallAfter(delay, [=, this] {
        // onStart is skipped for an answer without points, but onComplete still follows once the
        // verdict animation ends.
        if (Points() > 0) onStart();
        PlayVerdict(Bind(this, [=, this] { onComplete(ScorePoints_, Points()); }));
    });
}

void AnswerBoxView::ShowRaros(float delay, Action<> onStart) {
    // For any other verdict nothing happens and onStart is never called, so a caller cannot wait
    // for it.
    if (Pontuacao_ != Pontuacao::Raro) return;
    SparklesView_->SetActive(true);
    SparklesView_->ShowSparkles();
    CallAfter(delay, [=, this] {
        RareTag_->SetActive(true);
        AnswerCardKinem_->PlayAnimation(KinemationPreset::ActionPositive);
        onStart();
    });
}

void AnswerBoxView::RevealAnswerSparkles() {
    LayoutChanger_->ChangeTo(RevealedLayout);
    RevealAnswerSparklesView_->SetActive(true);
    RevealAnswerSparklesView_->ShowSparkles();
    TextLoopView_->ResetText();
    TextLoopView_->CheckAndUpdateLoop();
}

void AnswerBoxView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts<Pontuacao>(problems, LayoutChanger_);
    // This layout is chosen by name and is no value of the enum, so the check above does not cover
    // it.
    RequireLayouts(problems, LayoutChanger_, {RevealedLayout});
}

// Certo and Raro give 1, MeioCerto gives 0.5 and everything else, Unknown included, gives 0.
float AnswerBoxView::Points() const {
    if (Pontuacao_ == Pontuacao::Certo || Pontuacao_ == Pontuacao::Raro) return 1;
    return Pontuacao_ == Pontuacao::MeioCerto ? 0.5f : 0;
}

void AnswerBoxView::PlayVerdict(Action<> onComplete) {
    LayoutChanger_->ChangeTo(Pontuacao_);
    // Half a point is above zero, so MeioCerto also plays the positive animation.
    PontuacaoKinem_->PlayAnimation(Points() > 0 ? KinemationPreset::IntroPositive : KinemationPreset::IntroNegative,
                                   std::move(onComplete));
}

}  // namespace Velkor::Quillo::View
