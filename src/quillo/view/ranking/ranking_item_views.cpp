/*
 * Styles the rows of a ranking, picks their prize icons and scrolls the list to a chosen row. The
 * scrolling is deferred: Setup of the holder only remembers the row, and the next change of the
 * scroll position brings it into view once.
 */
#include "quillo/view/ranking/ranking_item_views.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/controls/scroll_rect.h"
#include "engine/layout/layout.h"
#include "quillo/view/design_system/ds_views.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(RankingItemView::RankingPattern, (), RelatedRankingPosition, TextColorGroupId, TextColorId,
            BackgroundColorGroupId, BackgroundColorId);
FIELD_TABLE(RankingItemView, (Component), PositionTextDsView_, PositionBackgroundDsView_,
            (SelectedBackground_, Optional), DefaultRankingPattern_, RankingPatternList_, (PrizeHolder_, Optional));

void RankingItemView::Setup(int posicao, bool isSelf, bool showPrize) {
    if (SelectedBackground_) SelectedBackground_->SetActive(isSelf);
    if (PrizeHolder_) PrizeHolder_->SetActive(showPrize);

    // The first pattern for the position wins; a position without one gets the default.
    const auto special = std::ranges::find(RankingPatternList_, posicao, &RankingPattern::RelatedRankingPosition);
    const RankingPattern& pattern = special == RankingPatternList_.end() ? DefaultRankingPattern_ : *special;
    PositionTextDsView_->ShowColor(pattern.TextColorGroupId, pattern.TextColorId);
    PositionBackgroundDsView_->ShowFillColor(pattern.BackgroundColorGroupId, pattern.BackgroundColorId);
}

FIELD_TABLE(RankingItemPrizeView, (Component), PrizeIcon_);

void RankingItemPrizeView::Setup(RankingPrize rankingPrize) {
    switch (rankingPrize) {
        case RankingPrize::Gems:
            return PrizeIcon_->ShowImage("1", "0");
        case RankingPrize::Coins:
            return PrizeIcon_->ShowImage("1", "5");
        case RankingPrize::Experience:
            return PrizeIcon_->ShowImage("1", "6");
    }
}

FIELD_TABLE(RankingItemHolderView, (Component), ScrollRect_, ContentRectTransform_);

void RankingItemHolderView::Setup(const AnyObject& row) {
    // A row still waiting means the listener is already there, so a second Setup only swaps the
    // row.
    if (!FocusedGo_) ScrollRect_->OnValueChanged.Add(Bind(this, &RankingItemHolderView::FocusRow));
    FocusedGo_ = row->GetTransform();
}

void RankingItemHolderView::FocusRow(Vector2) {
    // Removed before the content is moved below, so that this move cannot call the method again.
    ScrollRect_->OnValueChanged.Remove(Bind(this, &RankingItemHolderView::FocusRow));
    const auto row = std::exchange(FocusedGo_, nullptr);
    if (!row) return;

    // The heights and positions read next are only current after a rebuild.
    Layout::RebuildNow(ContentRectTransform_);
    // Takes the row's pivot to be at its middle: height 100 at y -450 gives a top of 400. If the
    // content is 1000 high and the viewport 700, the list can scroll only 300, so 300 is used.
    // Content shorter than the viewport stays at 0 or above.
    const float rowTop = -row->Height() / 2 - row->AnchoredPosition().y;
    const float listEnd = std::max(0.f, ContentRectTransform_->Height() - ScrollRect_->Viewport()->Height());
    ContentRectTransform_->SetAnchoredPosition({0, std::min(rowTop, listEnd)});
}

}  // namespace Velkor::Quillo::View
