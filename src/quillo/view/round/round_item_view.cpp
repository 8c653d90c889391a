/*
 * Lays out a category's row in its three states and adapts its font to the available height.
 * ChangeSelection is the centre: it sets the expanded state, which controls height, hint button
 * and answer size, and separately chooses how much room the category's name leaves to the answer.
 * CategoriesHolderView sets UseSmallerFont on its rows when its rect is resized, and the row
 * combines that flag with its expanded state to pick a size. Shakes and hints each have a flag
 * that keeps a running animation from being started again.
 */
#include "quillo/view/round/round_item_view.h"

#include <utility>

#include "base/field_table.h"
#include "base/strings.h"
#include "engine/layout/layout_group.h"
#include "engine/text/text_label.h"
#include "quillo/vfx/round_vfx.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(RoundItemView, (Component), LayoutElement_, CategoryText_, CategoryTextHolder_, AnswerTextField_,
            AnswerTextMask_, BackgroundCanvasGroup_, BackgroundBottom_, BackgroundBottomInfo_, HintButton_,
            RoundItemVfx_, OneWordIcon_, HintVfxKinem_, VfxText_, CategoryMinFontSize_, CategoryExpandedMinFontSize_,
            CategoryStandardFontSize_);
FIELD_TABLE(CategoriesHolderView, (Component), ParentRect_, MinHeightFont_);

namespace {

/// The share of the row's height that the category leaves to the answer.
constexpr float AnswerShare = 0.4f;
constexpr Vector2 ExpandedMaskOffset{-160, -10};
constexpr Vector2 CollapsedMaskOffset{-20, 0};
constexpr float ExpandedAnswerSize = 44;
constexpr float CollapsedAnswerSize = 32;
constexpr float SmallestAnswerSize = 24;
constexpr float HintArrivalSeconds = 0.1f;

}  // namespace

void RoundItemView::Setup(const std::string& categoryName, bool oneWordAnswer) {
    CategoryText_->SetPlainText(categoryName);
    ChangeSelection(false, "");
    OneWordIcon_->SetActive(oneWordAnswer);
    if (oneWordAnswer) OneWordIcon_->PlayAnimation(KinemationPreset::Intro);
}

// A selected row shows the answer area and expands, whatever the answer is. An unselected row
// collapses, and its answer area stays visible only if the answer is not blank.
void RoundItemView::ChangeSelection(bool isSelected, const std::string& answer) {
    // The effects are set up first, since both branches below animate through them.
    RoundItemVfx_->Setup();
    if (isSelected) {
        ShowAnswerTextField(true);
        return ExpandCard();
    }
    CollapseCard();
    if (Strings::IsBlank(answer)) return HideAnswerTextField();
    ShowAnswerTextField(false);
}

void RoundItemView::UpdateCategoryFontSize() {
    // With the default sizes, a row short of height uses 30 when expanded and 24 when collapsed;
    // with enough height it uses 36 in both states.
    const float smaller = IsExpanded_ ? CategoryExpandedMinFontSize_ : CategoryMinFontSize_;
    CategoryText_->SetFontSize(UseSmallerFont ? smaller : CategoryStandardFontSize_);
}

void RoundItemView::OneWordIconShake() {
    // Tests and raises the flag in one step, so calls during a shake are ignored. The end of the
    // animation lowers it.
    if (std::exchange(IsPlayingShake_, true)) return;
    OneWordIcon_->PlayAnimation(KinemationPreset::Attention, Bind(this, [this] { IsPlayingShake_ = false; }));
}

void RoundItemView::ShowHint(const std::string& hint, Action<> updateHint) {
    UpdateHint_ = std::move(updateHint);
    if (std::exchange(IsPlayingHint_, true)) return;
    // The flying copy takes the colour and current size of the answer field, so that it matches
    // the text it turns into.
    VfxText_->SetColor(AnswerTextField_->GetColor());
    VfxText_->SetFontSize(AnswerTextField_->FontSize());
    VfxText_->SetPlainText(hint);
    // The input is updated 0.1 seconds after the start, independently of the animation's end,
    // which only allows the next hint.
    CallAfter(HintArrivalSeconds, Bind(this, &RoundItemView::UpdateHintNow));
    HintVfxKinem_->PlayAnimation(KinemationPreset::Action, Bind(this, [this] { IsPlayingHint_ = false; }));
}

void RoundItemView::ShowAnswerTextField(bool isExpanded) {
    // Raising the lower anchor to 0.4 leaves the category the upper 60 percent of the row.
    CategoryTextHolder_->GetTransform()->SetAnchorMin({0, AnswerShare});
    CategoryTextHolder_->SetChildAlignment(LayoutAlignment::TopLeft);
    // Only the expanded row lets the name wrap and overflow; a collapsed one has a single line and
    // cuts it with an ellipsis.
    CategoryText_->SetOverflow(isExpanded ? TextOverflow::Overflow : TextOverflow::Ellipsis);
    CategoryText_->SetWordWrapping(isExpanded);
    RoundItemVfx_->ChangeCanvasAlpha(BackgroundCanvasGroup_, 0);
}

void RoundItemView::HideAnswerTextField() {
    CategoryTextHolder_->GetTransform()->SetAnchorMin({0, 0});
    CategoryTextHolder_->SetChildAlignment(LayoutAlignment::Left);
    CategoryText_->SetOverflow(TextOverflow::Ellipsis);
    CategoryText_->SetWordWrapping(false);
    RoundItemVfx_->ChangeCanvasAlpha(BackgroundCanvasGroup_, 1);
}

void RoundItemView::ExpandCard() {
    SetExpanded(true);
    AnswerTextMask_->SetOffsetMax(ExpandedMaskOffset);
    // The expanded field has a fixed size of 44. CollapseCard turns automatic sizing back on,
    // between 24 and 32, so a long answer can shrink to fit.
    AnswerTextField_->SetAutoSize(false);
    AnswerTextField_->SetFontSize(ExpandedAnswerSize);
}

void RoundItemView::CollapseCard() {
    SetExpanded(false);
    AnswerTextMask_->SetOffsetMax(CollapsedMaskOffset);
    AnswerTextField_->SetAutoSize(true);
    AnswerTextField_->SetFontSizeMax(CollapsedAnswerSize);
    AnswerTextField_->SetFontSizeMin(SmallestAnswerSize);
}

void RoundItemView::SetExpanded(bool expanded) {
    // Must be stored before UpdateCategoryFontSize runs below, which reads it to choose the
    // smaller size.
    IsExpanded_ = expanded;
    RoundItemVfx_->ChangeLayoutHeight(LayoutElement_, expanded ? 2 : 1);
    RoundItemVfx_->ChangeCanvasAlpha(HintButton_, expanded ? 1 : 0);
    // Fading alone would leave an invisible button that still takes input, so interaction and
    // raycasts follow the same state.
    HintButton_->SetInteractable(expanded);
    HintButton_->SetBlocksRaycasts(expanded);
    BackgroundBottom_->SetActive(expanded);
    BackgroundBottomInfo_->SetActive(!expanded);
    UpdateCategoryFontSize();
}

void CategoriesHolderView::OnRectResized() {
    for (const Handle<RoundItemView>& row : RoundItemsView_) {
        // The flag has to be written before the update that reads it. A height equal to the limit
        // still counts as enough.
        row->UseSmallerFont = ParentRect_->Height() < MinHeightFont_;
        row->UpdateCategoryFontSize();
    }
}

}  // namespace Velkor::Quillo::View
