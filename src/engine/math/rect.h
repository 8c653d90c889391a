#pragma once

#include "base/reflected.h"
#include "engine/math/vector.h"

namespace Velkor {

/// An upright rectangle, given by its bottom-left corner and its size.
struct Rect {
    REFLECTED(Rect);

    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return X + Width; }
    float YMax() const { return Y + Height; }
    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }

    /// The left and bottom edges belong to the rectangle; the right and top ones do not.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    /// Shrunk by (left, bottom, right, top); negative margins grow it.
    Rect Inset(Vector4 margins) const;

    bool operator==(const Rect&) const = default;
};

}  // namespace Velkor
