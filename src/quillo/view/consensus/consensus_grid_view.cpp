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
    const Vector2 screen = SafeAreaRect_->Size();
    AspectRatio_ = screen.y / screen.x * 9;
    IdealWidthOneColumn_ = std::min(static_cast<int>(screen.x) - 2 * BleedSize_, CellMaxWidth_);
    IdealWidthTwoColumns_ = static_cast<int>(screen.x / 2) - BleedSize_;

    const int answers = AnswerAmount();
    const bool isShort = AspectRatio_ < LongDeviceAspectRatio;
    TwoColumns_ = isShort && answers >= FewestAnswersForTwoColumns;
    ThreeRows_ = isShort && (answers == 3 || answers == 5 || answers == 6);
}

void ConsensusGridView::UpdateCells() {
    const int minHeight = AspectRatio_ > LongDeviceAspectRatio ? CellMinHeightLongDevices_ : CellMinHeightShortDevices_;
    const int room = static_cast<int>(ContentHolder_->Height());
    if (!FreezeDataUpdate_ && room < minHeight * AnswerAmount()) TwoColumns_ = true;

    const int rows = ThreeRows_ ? 3 : TwoColumns_ ? RowsOfTwoColumns : AnswerAmount();
    const int height = room / rows - BleedSize_ / 3;
    ScrollRect_->Vertical = false;
    AnswersHolderRectTransform_->SetHeight(static_cast<float>(room));
    if (height < minHeight) EnableScrolling(minHeight);

    GridSettings grid = AnswersHolderGrid_->Settings();
    grid.ChildAlignment = LayoutAlignment::Center;
    grid.Constraint = ThreeRows_ ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount;
    grid.ConstraintCount = ThreeRows_ ? 3 : TwoColumns_ ? 2 : 1;
    grid.CellSize = Vector2(TwoColumns_ ? IdealWidthTwoColumns_ : IdealWidthOneColumn_,
                            height < minHeight ? minHeight : std::min(height, CellMaxHeight_));
    AnswersHolderGrid_->SetSettings(grid);
}

void ConsensusGridView::EnableScrolling(int cellMinHeight) {
    const int rows = TwoColumns_ ? (AnswerAmount() + 1) / 2 : AnswerAmount();
    ScrollRect_->Vertical = true;
    AnswersHolderRectTransform_->SetHeight(static_cast<float>(rows * cellMinHeight + ScrollMargin));
}

void ConsensusGridView::UpdateItems() {
    for (const Handle<AnswerItemView>& item : AnswerItemViewList_) item->SetOneColumnLayout(!TwoColumns_);
}

}  // namespace Velkor::Quillo::View
