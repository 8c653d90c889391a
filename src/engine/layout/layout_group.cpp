/*
 * Arranges children in a row or column, and holds what groups share: choosing members, aligning
 * and placing them. For each axis `Slots` collects what the members ask for and `Total` combines
 * it, for `MeasureContent` as well as for `ArrangeAlong`. Along the line the children divide the
 * room between them; across it each one is fitted by itself. Both ways end in `PlaceInCell` and
 * `Place`, which writes the rectangle through `LayoutRecord` so that the child's own size is
 * remembered.
 */
#include "engine/layout/layout_group.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/assets/asset_reader.h"
#include "engine/layout/layout_record.h"
#include "engine/layout/layout_system.h"

namespace Velkor {

// The sides stand in the order of the four-number list, which `ReadPadding` hands to `ReadFields`.
FIELD_TABLE(LayoutPadding, (), (Left, "left"), (Right, "right"), (Top, "top"), (Bottom, "bottom"));
FIELD_TABLE(LayoutGroup, (LayoutController));
FIELD_TABLE(LineSettings, (), (Spacing, "spacing"), (Padding, "padding"), (ChildAlignment, "align"),
            (ReverseArrangement, "reverse"), (ChildControl, "control"), (ChildForceExpand, "expand"),
            (ChildScale, "use_scale"));
FIELD_TABLE(LineLayoutGroup, (LayoutGroup), Settings_);
FIELD_TABLE(HorizontalLayoutGroup, (LineLayoutGroup));
FIELD_TABLE(VerticalLayoutGroup, (LineLayoutGroup));

namespace {

void ReadPadding(AssetReader& reader, const AssetNode& node, LayoutPadding& padding) {
    if (node.IsMap() || (node.IsList() && node.Items().size() == 4)) {
        return reader.ReadFields(node, ClassOf<LayoutPadding>(), &padding);
    }
    const std::vector<AssetNode> sides = node.OneOrMany();
    if (sides.empty() || sides.size() > 2) node.Fail("a padding has one, two or four numbers");
    // A single number is both front and back, so it sets all four sides; `[10, 20]` gives 10 left
    // and right, 20 top and bottom.
    padding.Left = padding.Right = static_cast<int>(sides.front().Integer());
    padding.Top = padding.Bottom = static_cast<int>(sides.back().Integer());
}

const bool Registered = RegisterValueReader<LayoutPadding>(ReadPadding) &&
                        RegisterShorthand("row", "HorizontalLayoutGroup", "Settings") &&
                        RegisterShorthand("column", "VerticalLayoutGroup", "Settings");

}  // namespace

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const Ref<GameObject>& child : GetObject()->ChildObjects()) {
        // Only the child's own switch counts here, so an inactive ancestor does not empty the
        // list.
        if (child->IsActiveSelf() && !LayoutSystem::IsIgnored(*child)) members.push_back(child->GetTransform());
    }
    return members;
}

float LayoutGroup::ShareOf(LayoutAlignment alignment, int axis) {
    // The alignments form a grid of three by three, read row by row: `Right` is 5, so column 2
    // gives 1 and row 1 gives 0.5. Reordering the enum would break this.
    const int cell = static_cast<int>(alignment);
    return static_cast<float>(axis == 0 ? cell % 3 : cell / 3) / 2;
}

void LayoutGroup::Place(RectTransform& child, int axis, float offset, float size, float scale) {
    RectTransform::State state = child.GetState();
    state.AnchorMin = state.AnchorMax = {0, 1};
    // Once both anchors meet in one point, the size delta is the size itself. Taking the present
    // size first keeps a child that stretched from changing on the other axis.
    state.SizeDelta = child.Size();
    state.SizeDelta[axis] = size;
    const float extent = size * scale;
    // The position is that of the pivot, which counts from the bottom while offsets run down from
    // the top. An offset of 10, an extent of 100 and a pivot of 0.5 give x = 60 or y = -60.
    state.Position[axis] = axis == 0 ? offset + extent * state.Pivot.x : -offset - extent * (1 - state.Pivot.y);
    if (state != child.GetState()) LayoutRecord::Overwrite(child, state);
}

void LayoutGroup::OnChildrenChanged() {
    MarkDirty();
}

void LayoutGroup::OnChildResized() {
    // Placing children resizes them, and without this check the group would mark itself again from
    // within its own arrangement.
    if (!IsArranging()) MarkDirty();
}

/// A child and the room that it asks for, which includes its scale.
struct LineLayoutGroup::Slot {
    RectTransform* Child;
    LayoutSizes Sizes;
    float Scale;
    bool FillsAcross;
};

// The alignment given here replaces the default of `LineSettings`, so that rows and columns can
// start out differently.
LineLayoutGroup::LineLayoutGroup(int lineAxis, LayoutAlignment alignment) : LineAxis_(lineAxis) {
    Settings_.ChildAlignment = alignment;
}

void LineLayoutGroup::SetSettings(const LineSettings& settings) {
    if (settings == Settings_) return;
    Settings_ = settings;
    MarkDirty();
}

void LineLayoutGroup::SetSpacing(float spacing) {
    Settings_.Spacing = spacing;
    MarkDirty();
}

void LineLayoutGroup::SetPadding(LayoutPadding padding) {
    Settings_.Padding = padding;
    MarkDirty();
}

void LineLayoutGroup::SetChildAlignment(LayoutAlignment alignment) {
    Settings_.ChildAlignment = alignment;
    MarkDirty();
}

std::vector<LineLayoutGroup::Slot> LineLayoutGroup::Slots(int axis) const {
    const bool expands = Includes(Settings_.ChildForceExpand, axis);
    std::vector<Slot> slots;
    for (RectTransform* child : Members()) {
        const float size = child->Size()[axis];
        // A child whose size the group does not control asks for exactly the size it has, so it
        // neither shrinks nor grows.
        auto [sizes, fills] = ControlsSize(axis) ? LayoutSystem::Current().MeasureChild(*child->GetObject(), axis)
                                                 : LayoutSystem::Wish{{size, size, 0}, false};
        // Raises the share to at least 1; a child that asks for 3 keeps its 3.
        if (expands) sizes.Flexible = std::max(sizes.Flexible, 1.f);
        const float scale = Includes(Settings_.ChildScale, axis) ? child->LocalScale()[axis] : 1;
        sizes.Min *= scale;
        sizes.Preferred *= scale;
        slots.push_back({child, sizes, scale, fills || sizes.Flexible > 0});
    }
    if (Settings_.ReverseArrangement) std::ranges::reverse(slots);
    return slots;
}

LayoutSizes LineLayoutGroup::Total(const std::vector<Slot>& slots, int axis) const {
    const bool along = axis == LineAxis_;
    // Along the line the wishes add up; across it the largest one decides.
    const auto combine = [along](float& total, float part) { total = along ? total + part : std::max(total, part); };
    LayoutSizes total{0, 0, 0};
    for (const Slot& slot : slots) {
        combine(total.Min, slot.Sizes.Min);
        combine(total.Preferred, slot.Sizes.Preferred);
        combine(total.Flexible, slot.Sizes.Flexible);
    }
    // The check for an empty list matters because `size()` is unsigned, and 0 - 1 would wrap round
    // to a huge number.
    const float gaps = along && !slots.empty() ? Settings_.Spacing * static_cast<float>(slots.size() - 1) : 0;
    total.Min += gaps + Settings_.Padding.Total(axis);
    total.Preferred += gaps + Settings_.Padding.Total(axis);
    return total;
}

LayoutSizes LineLayoutGroup::MeasureContent(int axis) {
    LayoutSizes total = Total(Slots(axis), axis);
    // A row whose children are all as high as itself does not therefore want to be higher.
    if (axis == 1 && LineAxis_ == 0) total.Flexible = 0;
    return total;
}

void LineLayoutGroup::Arrange(int axis) {
    axis == LineAxis_ ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

void LineLayoutGroup::ArrangeAlong(int axis) {
    const std::vector<Slot> slots = Slots(axis);
    const LayoutSizes total = Total(slots, axis);
    const float room = GetTransform()->Size()[axis];
    const float surplus = std::max(0.f, room - total.Preferred);
    // Between minimum and preferred size all children grow by the same fraction: with totals of
    // 200 and 400, a room of 300 gives 0.5. Equal totals take 1, which avoids dividing by zero.
    const float towardsPreferred = total.Preferred > total.Min ? InverseLerp(total.Min, total.Preferred, room) : 1;

    float offset = Settings_.Padding.Leading(axis);
    // The surplus is used once: it shifts the whole line when no child is flexible, and otherwise
    // goes into the cells below.
    if (total.Flexible == 0) offset += surplus * ShareOf(Settings_.ChildAlignment, axis);
    for (const Slot& slot : slots) {
        float cell = Lerp(slot.Sizes.Min, slot.Sizes.Preferred, towardsPreferred);
        // A surplus of 300 with shares of 1 and 2 adds 100 and 200.
        if (total.Flexible > 0) cell += surplus * slot.Sizes.Flexible / total.Flexible;
        PlaceInCell(slot, axis, offset, cell);
        offset += cell + Settings_.Spacing;
    }
}

void LineLayoutGroup::ArrangeAcross(int axis) {
    const float room = GetTransform()->Size()[axis] - Settings_.Padding.Total(axis);
    for (const Slot& slot : Slots(axis)) {
        // The minimum wins over the room: a child that needs 120 in a room of 100 gets 120, and
        // the alignment decides on which side the 20 sticks out.
        const float cell = std::max(slot.Sizes.Min, slot.FillsAcross ? room : std::min(room, slot.Sizes.Preferred));
        const float offset = Settings_.Padding.Leading(axis) + (room - cell) * ShareOf(Settings_.ChildAlignment, axis);
        PlaceInCell(slot, axis, offset, cell);
    }
}

void LineLayoutGroup::PlaceInCell(const Slot& slot, int axis, float offset, float cell) const {
    const bool fillsCell = ControlsSize(axis) && slot.Scale != 0;
    // The cell includes the scale, so it is divided out again: a cell of 150 at scale 0.5 makes a
    // size of 300. A scale of 0 can't be divided by, and such a child keeps its size.
    const float size = fillsCell ? cell / slot.Scale : slot.Child->Size()[axis];
    const float slack = cell - size * slot.Scale;
    Place(*slot.Child, axis, offset + slack * ShareOf(Settings_.ChildAlignment, axis), size, slot.Scale);
}

}  // namespace Velkor
