/*
 * Refreshes a horizontal list when it is pulled far enough and let go. OnScrolled turns the pull
 * into the indicator's alpha and notes whether it reached the threshold; on release, DudaScroll
 * either hides the indicator or holds the gap open while it awaits the refresh. IsUpdating_ makes
 * both ignore input until EndRefresh has put things back.
 */
#include "quillo/view/widgets/cards_holder_view.h"

#include <utility>

#include "base/field_table.h"
#include "base/scope_guard.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(CardsRefreshView, (Component), CanvasGroup_, IconLoading_, CardsRefreshVfx_);
FIELD_TABLE(CardsHolderView, (Component), QuilloScrollRectView_, CardsRefreshView_, ContentRectTransform_,
            ScrollAmount_, NoCardsLayout_);

void CardsRefreshView::Hide() {
    SetAlpha(0);
    CardsRefreshVfx_->DudaLoop();
    IconLoading_->SetAngle(0);
}

void CardsHolderView::Setup(Callback<Task<bool>()> refreshContent) {
    RefreshContent_ = std::move(refreshContent);
    // EndRefresh returns to this value, so Setup has to run while the padding is at rest.
    LeftPadding_ = ContentRectTransform_->GetComponent<HorizontalLayoutGroup>()->Padding().Left;
    QuilloScrollRectView_->ForceReturnOnEndDrag = true;
    QuilloScrollRectView_->Interactable = true;
    QuilloScrollRectView_->OnValueChanged.Add(Bind(this, &CardsHolderView::OnScrolled));
    QuilloScrollRectView_->OnUp = Bind(this, &CardsHolderView::DudaScroll);
    CardsRefreshView_->Setup();
    IsUpdating_ = false;
}

void CardsHolderView::OnScrolled() {
    if (IsUpdating_) return;
    const float pull = ContentRectTransform_->AnchoredPosition().x / static_cast<float>(ScrollAmount_);
    // With ScrollAmount_ at 200, a pull of 150 gives 0.75 and no refresh, and 200 or more sets the
    // flag. Sliding back clears it, so the last position before release counts.
    ScrolledToMax_ = pull >= 1;
    CardsRefreshView_->SetAlpha(Clamp01(pull));
}

Task<> CardsHolderView::DudaScroll() {
    if (IsUpdating_) co_return;
    // Reading also clears the flag, so one pull cannot start two refreshes.
    if (!std::exchange(ScrolledToMax_, false)) co_return CardsRefreshView_->SetAlpha(0);

    IsUpdating_ = true;
    // Runs however the coroutine ends, so a refresh that throws does not leave scrolling disabled.
    const ScopeGuard restore(Bind(this, &CardsHolderView::EndRefresh));
    SetScrollEnabled(false);
    CardsRefreshView_->StartLoadingAnim();
    // The pulled gap becomes padding, so that it stays open while the list springs back.
    SetLeftPadding(LeftPadding_ + ScrollAmount_);
    // Offsets the wider padding so the cards do not jump: 200 more padding, 200 less position.
    ContentRectTransform_->SetAnchoredX(ContentRectTransform_->AnchoredPosition().x -
                                        static_cast<float>(ScrollAmount_));
    // The result is not used; the gap closes either way.
    co_await RefreshContent_();
}

void CardsHolderView::EndRefresh() {
    SetScrollEnabled(true);
    IsUpdating_ = false;
    CardsRefreshView_->Hide();
    SetLeftPadding(LeftPadding_);
}

void CardsHolderView::SetLeftPadding(int padding) {
    const auto row = ContentRectTransform_->GetComponent<HorizontalLayoutGroup>();
    // Edits a copy of the padding, which keeps the other sides as they are.
    LayoutPadding all = row->Padding();
    all.Left = padding;
    row->SetPadding(all);
    Layout::RebuildNow(row);
}

}  // namespace Velkor::Quillo::View
