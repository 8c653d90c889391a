/*
 * Helpers that even out the gaps of a row, report real changes of size and bring labels to a
 * common font size. For a row, a change of children schedules an update for the next frame, which
 * rebuilds the layouts before it measures.
 */
#include "quillo/view/design_system/layout_utilities.h"

#include <algorithm>
#include <limits>

#include "base/field_table.h"
#include "base/lists.h"
#include "base/rounding.h"
#include "tamsel/corvex/kinem/kinem_utils.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(LayoutAjuster, (Component), ViewportRectTransform_, ContentRectTransform_, LayoutGroup_);
FIELD_TABLE(ContentSizeFitterUpdateChecker, (Component));

void LayoutAjuster::OnChildrenChanged() {
    Tamsel::Corvex::Kinem::KinemUtils::PlayOnNextFrame(this, Bind(this, &LayoutAjuster::UpdateNext));
}

void LayoutAjuster::UpdateNext() {
    Layout::RebuildAllNow();
    const float room = ViewportRectTransform_->Width();
    // A row wider than its viewport keeps its spacing and padding.
    if (ContentRectTransform_->Width() > room) return;

    ActiveChildrenRectTransform_.clear();
    float taken = 0;
    for (const Handle<GameObject>& child : ContentRectTransform_->Children()) {
        if (!child->IsActiveInHierarchy()) continue;
        const float width = child->GetTransform()->SizeDelta().x;
        if (width <= 0) {
            child->SetActive(false);
            continue;
        }
        ActiveChildrenRectTransform_.emplace_back(child->GetTransform());
        taken += width;
    }

    // The extra one counts the gap at both ends: three items of 100 in a room of 500 leave 200 for
    // four gaps of 50. Rounding down keeps the row within the room.
    const int gap = FloorToInt((room - taken) / static_cast<float>(Lists::Count(ActiveChildrenRectTransform_) + 1));
    LayoutPadding padding = LayoutGroup_->Padding();
    padding.Left = padding.Right = gap;
    LayoutGroup_->SetSpacing(static_cast<float>(gap));
    LayoutGroup_->SetPadding(padding);
}

void ContentSizeFitterUpdateChecker::OnRectResized() {
    const Vector2 size = GetTransform()->SizeDelta();
    if (Approximately(size, ObjectRectSize_)) return;
    // Stored before the call, so a resize that the callback causes is compared with the new size.
    ObjectRectSize_ = size;
    if (OnDimensionChange) OnDimensionChange();
}

void FontSizeNormalizer::NormalizeFontSize(const std::vector<Handle<TextLabel>>& labels) {
    float smallest = std::numeric_limits<float>::infinity();
    for (const Handle<TextLabel>& label : labels) smallest = std::min(smallest, label->FontSize());
    for (const Handle<TextLabel>& label : labels) label->SetFontSizeMax(smallest);
}

}  // namespace Velkor::Quillo::View
