#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/layout/layout.h"

namespace Velkor {

NAMED_ENUM(LayoutAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// In assets: `24`, `[horizontal, vertical]`, `[left, right, top, bottom]` or `{top: 24}`.
struct LayoutPadding {
    REFLECTED(LayoutPadding);

    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    /// Left or top.
    float Leading(int axis) const { return static_cast<float>(axis == 0 ? Left : Top); }
    float Total(int axis) const { return static_cast<float>(axis == 0 ? Left + Right : Top + Bottom); }

    bool operator==(const LayoutPadding&) const = default;
};

/// Arranges its active children, in their order. It anchors them to its top left corner, so their anchored y is
/// negative. A child that code moves stays where it is put until the group next arranges.
class LayoutGroup : public LayoutController {
    REFLECTED(LayoutGroup);

public:
    /// Whether the group decides its children's size along that axis.
    virtual bool ControlsSize(int axis) const = 0;

protected:
    /// The room that the group needs for its children.
    virtual LayoutSizes MeasureContent(int axis) = 0;

    /// The children that take part.
    std::vector<RectTransform*> Members() const;
    /// How far from the left or top the alignment lies, from 0 to 1.
    static float ShareOf(LayoutAlignment alignment, int axis);
    /// `offset` runs from the group's left or top edge to the child's, whose extent is `size` times `scale`.
    static void Place(RectTransform& child, int axis, float offset, float size, float scale = 1);

    void OnChildrenChanged() override;
    void OnChildResized() override;

private:
    friend class LayoutSystem;

    // Each level of nested groups asks for the sizes of all below it, so they are kept for the length of a pass.
    std::array<LayoutSizes, 2> Measured_;
    std::array<std::uint64_t, 2> MeasuredInPass_{};
};

struct LineSettings {
    REFLECTED(LineSettings);

    float Spacing = 0;
    LayoutPadding Padding;
    LayoutAlignment ChildAlignment = LayoutAlignment::Center;
    bool ReverseArrangement = false;
    /// On the other axes children keep the size that they have, whatever they ask for.
    Axes ChildControl = Axes::Both;
    /// Where every child counts as flexible.
    Axes ChildForceExpand = Axes::None;
    /// Where a child's scale counts towards the room that it takes.
    Axes ChildScale = Axes::None;

    bool operator==(const LineSettings&) const = default;
};

/// A row or a column.
class LineLayoutGroup : public LayoutGroup {
    REFLECTED(LineLayoutGroup);

public:
    const LineSettings& Settings() const { return Settings_; }
    void SetSettings(const LineSettings& settings);

    float Spacing() const { return Settings_.Spacing; }
    void SetSpacing(float spacing);
    const LayoutPadding& Padding() const { return Settings_.Padding; }
    void SetPadding(LayoutPadding padding);
    LayoutAlignment ChildAlignment() const { return Settings_.ChildAlignment; }
    void SetChildAlignment(LayoutAlignment alignment);

    bool ControlsSize(int axis) const override { return Includes(Settings_.ChildControl, axis); }

protected:
    LineLayoutGroup(int lineAxis, LayoutAlignment alignment);

    LayoutSizes MeasureContent(int axis) override;
    void Arrange(int axis) override;

private:
    struct Slot;

    std::vector<Slot> Slots(int axis) const;
    LayoutSizes Total(const std::vector<Slot>& slots, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
    void PlaceInCell(const Slot& slot, int axis, float offset, float cell) const;

    const int LineAxis_;
    LineSettings Settings_;
};

/// `row:` in assets.
class HorizontalLayoutGroup : public LineLayoutGroup {
    REFLECTED(HorizontalLayoutGroup);

public:
    HorizontalLayoutGroup() : LineLayoutGroup(0, LayoutAlignment::Center) {}
};

/// `column:` in assets.
class VerticalLayoutGroup : public LineLayoutGroup {
    REFLECTED(VerticalLayoutGroup);

public:
    VerticalLayoutGroup() : LineLayoutGroup(1, LayoutAlignment::Top) {}
};

}  // namespace Velkor
