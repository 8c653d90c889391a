/*
 * Tests and combines rectangles through their minimum and maximum corners.
 */
#include "engine/math/rect.h"

#include "base/field_table.h"

namespace Velkor {

FIELD_TABLE(Rect, (), X, Y, Width, Height);

bool Rect::Contains(Vector2 point) const {
    return point.x >= X && point.x < XMax() && point.y >= Y && point.y < YMax();
}

bool Rect::Overlaps(const Rect& other) const {
    // Strict comparisons, so rectangles that merely share an edge do not overlap.
    return other.XMax() > X && other.X < XMax() && other.YMax() > Y && other.Y < YMax();
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    // The outer `max` keeps the size from going negative: 0..2 and 5..6 give a width of 0 at 5.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const {
    return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Rect Rect::Inset(Vector4 margins) const {
    // Margins larger than the rectangle leave a negative size, which `IsEmpty` reports as empty.
    return {X + margins.x, Y + margins.y, Width - margins.x - margins.z, Height - margins.y - margins.w};
}

}  // namespace Velkor
