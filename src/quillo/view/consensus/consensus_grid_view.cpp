/*
 * Fits the answer cells into the content area in one or two columns, and lets them scroll when
 * they would become too low. Changes to the parent's rectangle or to the children lead to Refresh,
 * which measures the screen, sizes the grid and then sets the spacing of each cell. That order
 * matters, because UpdateCells may still switch to two columns and UpdateItems reads the result.
 */
#include "quillo/view/consensus/consensus_grid_view.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/controls/scroll_rect.h"
#include "engine/layout/grid_layout_group.h"
#include "quillo/view/consensus/answer_item_view.h"
#include "quillo/view/widgets/view_listeners.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ConsensusGridView, (Component), ParentListeners_, SafeAreaRect_, ContentHolder_, AnswersHolderGrid_,
            AnswersHolderRectTransform_, ScrollRect_, BleedSize_, CellMaxHeight_, CellMinHeightLongDevices_,
            CellMinHeightShortDevices_, CellMaxWidth_);

namespace {

constexpr float LongDeviceAspectRatio = 18.5f;
constexpr int FewestAnswersForTwoColumns = 5;
constexpr int RowsOfTwoColumns = 4;
constexpr int ScrollMargin = 20;

}  // namespace

void ConsensusGridView::OnCreate() {
    ParentListeners_->RectTransformChanged.Add(Bind(this, &ConsensusGridView::Refresh));
}

void ConsensusGridView::OnChildrenChanged() {
    AnswerItemViewList_.clear();
    for (const Handle<GameObject>& child : Children()) {
        if (const auto item = child->GetComponent<AnswerItemView>()) AnswerItemViewList_.push_back(item);
    }
    Refresh();
}

// Fixes a single column from here on. The flag stops UpdateData and also the fallback to two
// columns in UpdateCells, while the widths measured last stay in use. The content height is still
// read on each Refresh.
void ConsensusGridView::SetFinalLayout() {
    FreezeDataUpdate_ = true;
    TwoColumns_ = false;
    ThreeRows_ = false;
    Refresh();
}

void ConsensusGridView::Refresh() {
    if (AnswerItemViewList_.empty()) return;
    if (!FreezeDataUpdate_) UpdateData();
    UpdateCells();
    UpdateItems();
}

void ConsensusGridView::UpdateData() {
    ScreenWidth_ = SafeAreaRect_->Width();
    ScreenHeight_ = SafeAreaRect_->Height();
    // Expresses the height for a width of 9: 1080 by 1920 gives 16, a short screen, and 1080 by
    // 2340 gives 19.5, a long one.
    AspectRatio_ = ScreenHeight_ / ScreenWidth_ * 9;
    IdealWidthOneColumn_ = std::min(static_cast<int>(ScreenWidth_) - 2 * BleedSize_, CellMaxWidth_);
    IdealWidthTwoColumns_ = static_cast<int>(ScreenWidth_ / 2) - BleedSize_;

    const int answers = AnswerAmount();
    const bool isShort = AspectRatio_ < LongDeviceAspectRatio;
    TwoColumns_ = isShort && answers >= FewestAnswersForTwoColumns;
    // On short screens 3 answers form one column of three rows, while 5 or 6 also meet the
    // two-column rule and fill three rows of two.
    ThreeRows_ = isShort && (answers == 3 || answers == 5 || answers == 6);
}

void ConsensusGridView::UpdateCells() {
    CellMinHeight_ = AspectRatio_ > LongDeviceAspectRatio ? CellMinHeightLongDevices_ : CellMinHeightShortDevices_;
    ContentHolderHeight_ = static_cast<int>(ContentHolder_->Height());
    // Even a long screen changes to two columns if one can't give every cell its minimum height: 7
    // answers of at least 100 need 700 and don't fit in 600.
    if (!FreezeDataUpdate_ && ContentHolderHeight_ < CellMinHeight_ * AnswerAmount()) TwoColumns_ = true;

    const int rows = ThreeRows_ ? 3 : TwoColumns_ ? RowsOfTwoColumns : AnswerAmount();
    // Integer arithmetic: a height of 900 in 3 rows with a bleed of 30 gives 300 - 10 = 290.
    CellHeight_ = ContentHolderHeight_ / rows - BleedSize_ / 3;
    CellWidth_ = TwoColumns_ ? IdealWidthTwoColumns_ : IdealWidthOneColumn_;
    // Undoes the scrolling and the taller content of an earlier pass before deciding anew.
    ScrollRect_->Vertical = false;
    AnswersHolderRectTransform_->SetHeight(static_cast<float>(ContentHolderHeight_));
    if (CellHeight_ < CellMinHeight_) {
        EnableScrolling();
        CellHeight_ = CellMinHeight_;
    } else {
        CellHeight_ = std::min(CellHeight_, CellMaxHeight_);
    }

    GridSettings grid = AnswersHolderGrid_->Settings();
    grid.ChildAlignment = LayoutAlignment::Center;
    grid.Constraint = ThreeRows_ ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount;
    grid.ConstraintCount = ThreeRows_ ? 3 : TwoColumns_ ? 2 : 1;
    grid.CellSize = Vector2(CellWidth_, CellHeight_);
    AnswersHolderGrid_->SetSettings(grid);
}

void ConsensusGridView::EnableScrolling() {
    // Rounds up so that an odd last answer gets a row: 7 answers in two columns make 4 rows, and
    // with a minimum of 150 the content is 620 high.
    const int rows = TwoColumns_ ? (AnswerAmount() + 1) / 2 : AnswerAmount();
    ScrollRect_->Vertical = true;
    AnswersHolderRectTransform_->SetHeight(static_cast<float>(rows * CellMinHeight_ + ScrollMargin));
}

void ConsensusGridView::UpdateItems() {
    for (const Handle<AnswerItemView>& item : AnswerItemViewList_) item->SetOneColumnLayout(!TwoColumns_);
}

}  // namespace Velkor::Quillo::View
