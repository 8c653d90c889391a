/*
 * Places rectangles by their world corners, so that the results hold wherever the pivot lies.
 */
#include "tamsel/util/rect_transform_extensions.h"

namespace Velkor::Tamsel::Util::RectTransformExtensions {

void ScaleToFitParent(RectTransform& rect, float marginWidth, float marginHeight) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({marginWidth, marginHeight});
}

Rect WorldRect(const RectTransform& rect) {
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    // Two opposite corners describe the whole rectangle; their depth is dropped here, and
    // WorldCenter takes it from the position instead.
    return Rect::FromMinMax(Vector2(corners[0]), Vector2(corners[2]));
}

Vector3 WorldCenter(const RectTransform& rect) {
    return {WorldRect(rect).Center(), rect.Position().z};
}

void CenterTo(RectTransform& rect, float x, float y) {
    // Shifts the position by what the centre lacks: a centre at x = 3 sent to 10 moves the
    // position by 7.
    rect.SetPosition(rect.Position() + Vector3(Vector2(x, y) - WorldRect(rect).Center(), 0));
}

void CenterTo(RectTransform& rect, const RectTransform& target) {
    const Vector3 center = WorldCenter(target);
    CenterTo(rect, center.x, center.y);
}

}  // namespace Velkor::Tamsel::Util::RectTransformExtensions
