#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace Velkor {

/// A choice among the two axes. Where a single axis is meant, 0 is x and 1 is y.
NAMED_ENUM(Axes, None, Width, Height, Both);

constexpr bool Includes(Axes axes, int axis) {
    return (static_cast<int>(axes) >> axis & 1) != 0;
}

/// The room that an object asks for on one axis. A negative value is not set.
struct LayoutSizes {
    float Min = -1;
    float Preferred = -1;
    float Flexible = -1;  ///< Its share of the room that is left over.
};

/// Layout happens by itself before each frame is drawn, and only where something changed.
/// docs/layout.md tells how assets describe it.
namespace Layout {

/// Has the object laid out again, with the groups above it, before this frame is drawn.
void MarkDirty(const AnyObject& object);
/// Lays out the object, the groups above it and whatever is waiting inside it. An inactive object is left as it is.
void RebuildNow(const AnyObject& object);
/// Does all the layout that is waiting.
void RebuildAllNow();

/// What the object asks for: its layout elements' word, else its group's or label's, else the size that it has.
/// All three values are set.
LayoutSizes Measure(const AnyObject& object, int axis);
/// What its group or label alone asks for.
LayoutSizes MeasureContent(const AnyObject& object, int axis);
float PreferredWidth(const AnyObject& object);
float PreferredHeight(const AnyObject& object);

}  // namespace Layout

/// A component that places its own rectangle or those of its children.
class LayoutController : public Component {
    REFLECTED(LayoutController);

public:
    void OnFieldsChanged() override;

protected:
    /// All widths are arranged before any height, parents before children.
    virtual void Arrange(int axis) = 0;

    void MarkDirty();
    bool IsArranging() const { return Arranging_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectResized() override;
    void OnParentChanged() override;

private:
    friend class LayoutSystem;

    /// Whether the rectangle still has the size at which it was last arranged.
    bool FitsArrangement() const;

    Vector2 ArrangedSize_{-1};
    bool Arranging_ = false;
};

}  // namespace Velkor
