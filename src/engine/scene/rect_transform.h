#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"

namespace Velkor {

/// The placement of a game object: a rectangle anchored in its parent's, turned and scaled about its pivot. The y axis
/// points up. Positions, offsets and sizes are views of one state. A new one has no size and sits at its parent's
/// centre.
class RectTransform final : public SceneObject {
public:
    Vector2 AnchorMin() const { return State_.AnchorMin; }
    Vector2 AnchorMax() const { return State_.AnchorMax; }
    Vector2 Pivot() const { return State_.Pivot; }
    /// The pivot's distance from its place between the anchors.
    Vector2 AnchoredPosition() const { return Vector2(State_.Position); }
    Vector3 AnchoredPosition3D() const { return State_.Position; }
    /// How much larger than the span between its anchors the rectangle is.
    Vector2 SizeDelta() const { return State_.SizeDelta; }
    /// From the lower anchor to the bottom-left corner.
    Vector2 OffsetMin() const;
    /// From the upper anchor to the top-right corner.
    Vector2 OffsetMax() const;

    // These leave the anchored position and the size delta as they are.
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);

    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredPosition3D(Vector3 position);
    void SetAnchoredX(float x);
    void SetAnchoredY(float y);
    void SetSizeDelta(Vector2 sizeDelta);
    /// Moves one corner and leaves the other in place.
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    /// Covers the parent exactly.
    void FillParent();

    /// The actual size, before scaling. It is negative when the edges have crossed.
    Vector2 Size() const { return Size_; }
    float Width() const { return Size_.x; }
    float Height() const { return Size_.y; }
    /// The rectangle in its own space, whose origin is the pivot.
    Rect LocalRect() const;
    // These keep the anchors and the pivot's place. Axis 0 is x and 1 is y.
    void SetSize(Vector2 size);
    void SetSize(int axis, float size);
    void SetWidth(float width) { SetSize(0, width); }
    void SetHeight(float height) { SetSize(1, height); }

    /// The pivot, seen from the parent's pivot.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 LocalScale() const { return State_.Scale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }
    /// Degrees, each read back in [0, 360); z turns counter-clockwise. Applied about z, then x, then y.
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    /// The turn about z alone.
    float Angle() const { return LocalEulerAngles().z; }
    void SetAngle(float degrees);

    /// The pivot in the world.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    /// The sum of the angles from the root down, which is exact while they all turn about one axis.
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    /// The product of the scales from the root down.
    Vector3 WorldScale() const;

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    /// A transform that is scaled to nothing gives its origin.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright rectangle around the world corners.
    Rect WorldBounds() const;

    /// The whole state, to save and restore a placement or to change several parts of it with one notice.
    struct State {
        Vector2 AnchorMin{0.5f};
        Vector2 AnchorMax{0.5f};
        Vector2 Pivot{0.5f};
        Vector2 SizeDelta{0};
        Vector3 Position{0};  ///< Anchored.
        Vector3 Angles{0};
        Vector3 Scale{1};

        bool operator==(const State&) const = default;
    };
    const State& GetState() const { return State_; }
    void SetState(const State& state);

private:
    friend class GameObject;

    template <class T>
    void Change(T State::* part, T value);
    void SetOffsets(Vector2 min, Vector2 max);
    RectTransform* ParentTransform() const;
    Vector2 AnchorSpan() const;
    Vector2 AnchorOrigin() const;
    /// Takes up a change of the state or of the parent; without `mayResize` no size can have changed.
    void Refresh(bool pivotMoved, bool mayResize = true);
    /// False when a component on the object or above it hides them.
    bool CanShow() const;
    void InvalidateWorld();
    static void InvalidateWorldBelow(const GameObject& object);
    void Resize(std::vector<Ref<GameObject>>& resized);

    State State_;
    Vector2 Size_{0};
    mutable Matrix4 World_{1};
    mutable bool WorldIsStale_ = true;
};

/// Every object has a rectangle; for those that need none it simply has no size.
using Transform = RectTransform;

}  // namespace Velkor
