/*
 * Plays the feedback of an answer cell and sets its spacing and badge. Before the answer is shown,
 * the scrolling text is held and reset, and whether it must scroll is checked again later: from
 * the animation's callback for a found word, after a fixed wait for a missed one.
 */
#include "quillo/view/consensus/answer_item_view.h"

#include "base/field_table.h"
#include "engine/layout/layout_group.h"
#include "quillo/view/widgets/text_loop_view.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ConsensusScoreHolderView, (Component), LayoutChanger_, ScoreKinemator_);
FIELD_TABLE(AnswerItemView, (Component), HorizontalLayout_, ScoreHolder_, AnswerKinem_, TextKinem_, TextLoopView_);

namespace {

// This wait is not tied to the animation that RevealAnswer starts, so if that animation's length
// changes, this value has to be adjusted by hand.
constexpr float RevealSeconds = 1;
constexpr float SettleSeconds = 0.1f;

struct CellSpacing {
    int Padding;
    float Spacing;
};
constexpr CellSpacing WideCell{60, 30};
constexpr CellSpacing NarrowCell{20, 10};

}  // namespace

// The layout is chosen by the enumerator's name, so renaming a ScoreType value means renaming its
// layout as well.
void ConsensusScoreHolderView::ShowScore(ScoreType scoreType) {
    LayoutChanger_->ChangeTo(EnumName(scoreType), /*setDirty=*/true);
    ScoreKinemator_->PlayAnimation(KinemationPreset::Intro);
}

void ConsensusScoreHolderView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts<ScoreType>(problems, LayoutChanger_);
}

void AnswerItemView::ShowCorrectAnswer(Action<> onComplete) {
    HoldTextStill();
    // The text loop gets its automatic mode back and is checked before onComplete runs, so the
    // caller finds the cell already settled.
    const auto finish = [this, onComplete] {
        TextLoopView_->ManualUpdate = false;
        TextLoopView_->CheckAndUpdateLoop();
        onComplete();
    };
    AnswerKinem_->PlayAnimation(KinemationPreset::ActionPositive, Bind(this, finish));
}

void AnswerItemView::RevealAnswer() {
    HoldTextStill();
    AnswerKinem_->PlayAnimation(KinemationPreset::ActionNegative);
    CheckTextLoopAfter(RevealSeconds);
}

void AnswerItemView::UpdateTextLoop() {
    CheckTextLoopAfter(SettleSeconds);
}

void AnswerItemView::CancelFeedbackAnimation() {
    AnswerKinem_->PlayAnimation(KinemationPreset::Collect);
}

void AnswerItemView::PowerUpHint() {
    AnswerKinem_->PlayAnimation(KinemationPreset::Action);
}

void AnswerItemView::PowerUpWordLength() {
    AnswerKinem_->PlayAnimation(KinemationPreset::Attention);
}

// Plays on the text's own kinemator, apart from the one that the other feedback shares.
void AnswerItemView::ShakeAnswer() {
    TextKinem_->PlayAnimation(KinemationPreset::Attention);
}

void AnswerItemView::SetOneColumnLayout(bool oneColumn) {
    const CellSpacing cell = oneColumn ? WideCell : NarrowCell;
    // Starts from the current padding because only left and right change; top and bottom keep
    // their values.
    LayoutPadding padding = HorizontalLayout_->Padding();
    padding.Left = cell.Padding;
    padding.Right = cell.Padding;
    HorizontalLayout_->SetPadding(padding);
    HorizontalLayout_->SetSpacing(cell.Spacing);
}

void AnswerItemView::HoldTextStill() {
    TextLoopView_->ManualUpdate = true;
    TextLoopView_->ResetText();
}

void AnswerItemView::CheckTextLoopAfter(float seconds) {
    CallAfter(seconds, Bind(TextLoopView_, &TextLoopView::CheckAndUpdateLoop));
}

}  // namespace Velkor::Quillo::View
