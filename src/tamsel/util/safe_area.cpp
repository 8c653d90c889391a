/*
 * Moves or resizes a rectangle so that it respects the screen's safe area. The insets are measured
 * in pixels, weighted by the influences, divided by the root canvas's scale, and then applied to
 * each axis on its own. An axis set to both edges gets its offsets overwritten, while a single
 * edge is adjusted relative to where the rectangle stands now. The distance getters start from the
 * same pixel insets but leave the rectangle alone.
 */
#include "tamsel/util/safe_area.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"

namespace Velkor::Tamsel::Util {
namespace {

constexpr int Horizontal = 0;
constexpr int Vertical = 1;

/// In pixels: left and bottom, then right and top.
struct Insets {
    Vector2 Lower;
    Vector2 Upper;
};

// The upper insets are what remains beyond the safe area's far corner: on a screen 2000 high whose
// safe area ends at 1900, the top inset is 100.
Insets ScreenInsets() {
    const Rect safe = Screen::Current().SafeArea();
    return {safe.Min(), Vector2(Screen::Current().Size()) - safe.Max()};
}

// Works on its own copy, so the caller's vector and the other axis keep their values.
Vector2 With(Vector2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

// Overwrites the offsets instead of adding to them, which is why repeating it changes nothing. The
// upper one is negated because inward means towards smaller coordinates there.
void FitBothEdges(RectTransform& rect, int axis, const Insets& insets) {
    rect.SetOffsetMin(With(rect.OffsetMin(), axis, insets.Lower[axis]));
    rect.SetOffsetMax(With(rect.OffsetMax(), axis, -insets.Upper[axis]));
}

/// `inward` is positive at the left or bottom edge, and negative at the right or top one.
void FitOneEdge(RectTransform& rect, int axis, BehaviourOptions behaviour, float inward) {
    const Vector2 shift = With(Vector2(0), axis, inward);
    switch (behaviour) {
        case BehaviourOptions::ScaleDown:
            // The sign tells which edge to pull in. An inset of zero takes the second branch and
            // shifts nothing.
            return inward > 0 ? rect.SetOffsetMin(rect.OffsetMin() + shift)
                              : rect.SetOffsetMax(rect.OffsetMax() + shift);
        case BehaviourOptions::Move:
            return rect.SetLocalPosition(rect.LocalPosition() + Vector3(shift, 0));
        case BehaviourOptions::ScaleUp:
            // Grows the rectangle by the inset's size whichever edge it belongs to, hence the
            // absolute value.
            return rect.SetSize(axis, rect.Size()[axis] + std::abs(inward));
    }
    // Reached only by a value outside the enum, which a cast or loaded data could hold.
    throw ArgumentOutOfRangeError("behaviour");
}

// Changes one axis only: the pivot goes to its lower end, the anchors span it, and the offsets are
// set with empty insets.
void Stretch(RectTransform& rect, int axis) {
    rect.SetPivot(With(rect.Pivot(), axis, 0));
    rect.SetAnchors(With(rect.AnchorMin(), axis, 0), With(rect.AnchorMax(), axis, 1));
    FitBothEdges(rect, axis, {});
}

}  // namespace

FIELD_TABLE(SafeArea, (Component), VerticalOption_, HorizontalOption_, VerticalBehaviour_, HorizontalBehaviour_,
            VerticalInfluence_, HorizontalInfluence_);

void SafeArea::ForceUpdate() {
    // Both options are checked before the rectangle is touched. A behaviour is checked only when a
    // single edge uses it.
    if (!IsDefined(VerticalOption_) || !IsDefined(HorizontalOption_)) throw ArgumentOutOfRangeError("option");
    UpdateRect();
}

void SafeArea::UpdateRect() {
    // Converts pixels to canvas units as well: with an influence of 0.5 and a scale of 2, an inset
    // of 100 pixels becomes 25.
    const Vector2 weight = Vector2(HorizontalInfluence_, VerticalInfluence_) / GetRootCanvasScaleFactor();
    const Insets insets{ScreenInsets().Lower * weight, ScreenInsets().Upper * weight};
    RectTransform& rect = *GetTransform();

    // At most one of the three cases applies to an axis; None matches nothing and leaves it as it
    // is.
    if (HorizontalOption_ == HorizontalOptions::FullWidth) FitBothEdges(rect, Horizontal, insets);
    if (HorizontalOption_ == HorizontalOptions::LeftOnly)
        FitOneEdge(rect, Horizontal, HorizontalBehaviour_, insets.Lower.x);
    if (HorizontalOption_ == HorizontalOptions::RightOnly)
        FitOneEdge(rect, Horizontal, HorizontalBehaviour_, -insets.Upper.x);

    if (VerticalOption_ == VerticalOptions::FullHeight) FitBothEdges(rect, Vertical, insets);
    if (VerticalOption_ == VerticalOptions::BottomOnly) FitOneEdge(rect, Vertical, VerticalBehaviour_, insets.Lower.y);
    if (VerticalOption_ == VerticalOptions::TopOnly) FitOneEdge(rect, Vertical, VerticalBehaviour_, -insets.Upper.y);
}

void SafeArea::Config(VerticalOptions verticalOption, BehaviourOptions verticalBehaviour, float verticalInfluence,
                      HorizontalOptions horizontalOption, BehaviourOptions horizontalBehaviour,
                      float horizontalInfluence, bool update) {
    VerticalOption_ = verticalOption;
    VerticalBehaviour_ = verticalBehaviour;
    HorizontalOption_ = horizontalOption;
    HorizontalBehaviour_ = horizontalBehaviour;
    // A refused influence keeps its previous value, not the default. NaN fails both comparisons
    // and is refused too.
    if (verticalInfluence >= 0 && verticalInfluence <= 1) VerticalInfluence_ = verticalInfluence;
    if (horizontalInfluence >= 0 && horizontalInfluence <= 1) HorizontalInfluence_ = horizontalInfluence;
    // Without `update`, the new settings wait for the next ForceUpdate, which OnStart also calls.
    if (update) ForceUpdate();
}

void SafeArea::FixRectTransform(bool verticalFull, bool horizontalFull) {
    if (verticalFull) Stretch(*GetTransform(), Vertical);
    if (horizontalFull) Stretch(*GetTransform(), Horizontal);
}

float SafeArea::GetRootCanvasScaleFactor() const {
    const Handle<Canvas> root = Canvas::RootOf(GetObject());
    // Without a root canvas, one pixel counts as one canvas unit.
    return root ? root->ScaleFactor() : 1;
}

Rect SafeArea::GetDistanceRaw() const {
    const auto [lower, upper] = ScreenInsets();
    // An edge counts as zero only when the option names the opposite edge, so None still reports
    // both insets.
    const float bottom = VerticalOption_ == VerticalOptions::TopOnly ? 0 : lower.y * VerticalInfluence_;
    const float top = VerticalOption_ == VerticalOptions::BottomOnly ? 0 : upper.y * VerticalInfluence_;
    const float left = HorizontalOption_ == HorizontalOptions::RightOnly ? 0 : lower.x * HorizontalInfluence_;
    const float right = HorizontalOption_ == HorizontalOptions::LeftOnly ? 0 : upper.x * HorizontalInfluence_;
    // The rectangle merely carries four numbers; its minimum may well exceed its maximum, and its
    // size means nothing.
    return Rect::FromMinMax({bottom, top}, {left, right});
}

Rect SafeArea::GetDistanceWithRatio() const {
    const Rect raw = GetDistanceRaw();
    return Rect::FromMinMax(raw.Min() / GetRootCanvasScaleFactor(), raw.Max() / GetRootCanvasScaleFactor());
}

}  // namespace Velkor::Tamsel::Util
