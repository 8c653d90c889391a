#pragma once

#include <vector>

#include "engine/layout/layout_group.h"
#include "engine/text/text_label.h"

namespace Velkor::Quillo::View {

/// Spreads the items of a row evenly across its viewport while they do not fill it. It stands on the row.
class LayoutAjuster : public Component {
    REFLECTED(LayoutAjuster);

public:
    /// Runs by itself a frame after the children change. Items without a width are switched off.
    void UpdateNext();

protected:
    void OnChildrenChanged() override;

private:
    Handle<RectTransform> ViewportRectTransform_;
    Handle<RectTransform> ContentRectTransform_;
    Handle<LineLayoutGroup> LayoutGroup_;
    std::vector<Handle<RectTransform>> ActiveChildrenRectTransform_;
};

/// Tells its owner when the size of its rectangle has really changed.
class ContentSizeFitterUpdateChecker : public Component {
    REFLECTED(ContentSizeFitterUpdateChecker);

public:
    Action<> OnDimensionChange;

protected:
    void OnCreate() override { ObjectRectSize_ = GetTransform()->SizeDelta(); }
    void OnRectResized() override;

private:
    Vector2 ObjectRectSize_{0};
};

namespace FontSizeNormalizer {

/// Limits auto-sized labels to the smallest size that any of them has now.
void NormalizeFontSize(const std::vector<Handle<TextLabel>>& labels);

}  // namespace FontSizeNormalizer

}  // namespace Velkor::Quillo::View
