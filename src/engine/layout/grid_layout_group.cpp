/*
 * Puts the children into rows and columns of equal cells. `Shape` works out how many columns and
 * rows they fill, and `Extent` turns a number of cells into a length with gaps and padding.
 * `MeasureContent` builds on both to say what room to ask for, and `Arrange` to place the members
 * on one axis at a time. The setters only store values and mark the group, so the work waits for
 * the next layout.
 */
#include "engine/layout/grid_layout_group.h"

#include <algorithm>

#include "base/field_table.h"
#include "base/lists.h"
#include "base/rounding.h"
#include "engine/assets/asset_reader.h"

namespace Velkor {

FIELD_TABLE(GridSettings, (), (CellSize, "cell"), (Spacing, "spacing"), (Padding, "padding"), (ChildAlignment, "align"),
            (StartCorner, "corner"), (StartAxis, "axis"), (Constraint, "constraint"), (ConstraintCount, "count"));
FIELD_TABLE(GridLayoutGroup, (LayoutGroup), Settings_);

namespace {

/// Lets a cell that fits but for a rounding error count as fitting.
constexpr float FitTolerance = 0.001f;

void ReadSettings(AssetReader& reader, const AssetNode& node, GridSettings& settings) {
    for (const auto& [key, value] : node.Entries()) {
        if (key.Text() == "columns" || key.Text() == "rows") {
            // `columns` and `rows` set the constraint and its count together, so when a node has
            // both, the later one wins.
            settings.Constraint =
                key.Text() == "rows" ? GridConstraint::FixedRowCount : GridConstraint::FixedColumnCount;
            reader.Read(value, settings.ConstraintCount);
        } else {
            reader.ReadField(key, value, ClassOf<GridSettings>(), &settings);
        }
    }
}

const bool Registered =
    RegisterValueReader<GridSettings>(ReadSettings) && RegisterShorthand("grid", "GridLayoutGroup", "Settings");

int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

void GridLayoutGroup::SetSettings(const GridSettings& settings) {
    if (settings == Settings_) return;
    Settings_ = settings;
    MarkDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    Settings_.Spacing = spacing;
    MarkDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint) {
    Settings_.Constraint = constraint;
    MarkDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    Settings_.ConstraintCount = count;
    MarkDirty();
}

glm::ivec2 GridLayoutGroup::Shape(int children) const {
    // With no children the clamp below would get an upper bound under its lower one, which is
    // undefined.
    if (children == 0) return {0, 0};
    int limitedAxis = Settings_.Constraint == GridConstraint::FixedRowCount ? 1 : 0;
    int limit = Settings_.ConstraintCount;
    if (Settings_.Constraint == GridConstraint::Flexible) {
        limitedAxis = static_cast<int>(Settings_.StartAxis);
        const float gap = Settings_.Spacing[limitedAxis];
        const float room = GetTransform()->Size()[limitedAxis] - Settings_.Padding.Total(limitedAxis);
        // n cells take n * cell + (n - 1) * gap, so with one more gap in the room each cell costs
        // cell + gap. A room of 320 with cells of 100 and gaps of 10 gives 330 / 110, so three
        // cells.
        limit = FloorToInt((room + gap + FitTolerance) / (Settings_.CellSize[limitedAxis] + gap));
    }
    glm::ivec2 shape;
    // One cell stays even where none fits, which also keeps the divisions by this count valid.
    shape[limitedAxis] = std::clamp(limit, 1, children);
    // Seven children in three columns need (7 + 2) / 3 = 3 rows.
    shape[1 - limitedAxis] = DivideRoundingUp(children, shape[limitedAxis]);
    return shape;
}

float GridLayoutGroup::Extent(int cells, int axis) const {
    const auto gaps = static_cast<float>(std::max(0, cells - 1));
    return Settings_.Padding.Total(axis) + static_cast<float>(cells) * Settings_.CellSize[axis] +
           gaps * Settings_.Spacing[axis];
}

LayoutSizes GridLayoutGroup::MeasureContent(int axis) {
    const int children = Lists::Count(Members());
    const bool wraps =
        Settings_.Constraint == GridConstraint::Flexible && axis == static_cast<int>(Settings_.StartAxis);
    // Along this axis the shape follows from the size that the group has now, so it can't tell
    // what size to ask for. The group asks for one cell at least and for all cells in a single
    // line at best.
    if (wraps) return {Extent(std::min(1, children), axis), Extent(children, axis), 0};
    const float extent = Extent(Shape(children)[axis], axis);
    return {extent, extent, 0};
}

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<RectTransform*> members = Members();
    const glm::ivec2 shape = Shape(Lists::Count(members));
    const int startAxis = static_cast<int>(Settings_.StartAxis);
    // Bit 0 of the corner means right and bit 1 means bottom, so this relies on the order of
    // `GridCorner`.
    const bool mirrored = (static_cast<int>(Settings_.StartCorner) >> axis & 1) != 0;
    const float slack = GetTransform()->Size()[axis] - Extent(shape[axis], axis);
    // In a width of 400, three cells of 100 with gaps of 10 and no padding leave a slack of 80;
    // `Top` takes half, so the cells start at 40, 150 and 260.
    const float start = Settings_.Padding.Leading(axis) + slack * ShareOf(Settings_.ChildAlignment, axis);
    const float pitch = Settings_.CellSize[axis] + Settings_.Spacing[axis];

    for (int i = 0; i < Lists::Count(members); ++i) {
        // With three columns filled row by row, child 4 gets column 4 % 3 = 1 and row 4 / 3 = 1.
        const int place = axis == startAxis ? i % shape[startAxis] : i / shape[startAxis];
        const int cell = mirrored ? shape[axis] - 1 - place : place;
        Place(*members[i], axis, start + static_cast<float>(cell) * pitch, Settings_.CellSize[axis]);
    }
}

}  // namespace Velkor
