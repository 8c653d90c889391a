#pragma once

#include "engine/layout/layout_group.h"

namespace Velkor {

NAMED_ENUM(GridCorner, TopLeft, TopRight, BottomLeft, BottomRight);
NAMED_ENUM(GridAxis, Horizontal, Vertical);
NAMED_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);

struct GridSettings {
    REFLECTED(GridSettings);

    Vector2 CellSize{100};
    Vector2 Spacing{0};
    LayoutPadding Padding;
    LayoutAlignment ChildAlignment = LayoutAlignment::Top;
    GridCorner StartCorner = GridCorner::TopLeft;
    GridAxis StartAxis = GridAxis::Horizontal;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;

    bool operator==(const GridSettings&) const = default;
};

/// Puts its children into cells of one size. `grid:` in assets.
class GridLayoutGroup : public LayoutGroup {
    REFLECTED(GridLayoutGroup);

public:
    const GridSettings& Settings() const { return Settings_; }
    void SetSettings(const GridSettings& settings);

    Vector2 CellSize() const { return Settings_.CellSize; }
    Vector2 Spacing() const { return Settings_.Spacing; }
    void SetSpacing(Vector2 spacing);
    void SetConstraint(GridConstraint constraint);
    void SetConstraintCount(int count);

    bool ControlsSize(int) const override { return true; }

protected:
    LayoutSizes MeasureContent(int axis) override;
    void Arrange(int axis) override;

private:
    /// The columns and rows that so many children fill.
    glm::ivec2 Shape(int children) const;
    /// Of so many cells with their gaps and the padding.
    float Extent(int cells, int axis) const;

    GridSettings Settings_;
};

}  // namespace Velkor
