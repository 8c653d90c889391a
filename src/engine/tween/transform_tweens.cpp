/*
 * Builds tweens that move, scale, size and turn a target's transform. Most of them hand a getter,
 * a setter and an end value to Property, while single axes go through OneAxis and the jump and the
 * shake through Along. Rotations may shift their start by whole turns, so that the end value is
 * kept exactly as the caller gave it.
 */
#include <cmath>

#include "engine/tween/tween.h"

namespace Velkor::Tweens {
namespace {

using Getter3 = Vector3 (RectTransform::*)() const;
using Setter3 = void (RectTransform::*)(Vector3);

// Tweens one component of a vector property. A bad axis throws before a tween is made.
Tween OneAxis(const AnyObject& target, Getter3 get, Setter3 set, int axis, float end, float seconds) {
    if (axis < 0 || axis > 2) throw ArgumentOutOfRangeError("axis");
    RectTransform* transform = target->GetTransform();
    // The whole vector is read afresh at each step and only one component replaced, so tweens of
    // the other axes can run at the same time without undoing each other.
    const auto setAxis = [=](float value) {
        Vector3 whole = (transform->*get)();
        whole[axis] = value;
        (transform->*set)(whole);
    };
    return To(transform, [=] { return (transform->*get)()[axis]; }, setAxis, end, seconds);
}

/// The angle, a whole number of turns from `start`, that lies nearest to `end`.
float NearestStart(float start, float end) {
    // From 350 to 10 the difference is 20, so the start becomes -10 and the tween turns 20 degrees
    // up instead of 340 down.
    return end - DeltaAngle(start, end);
}

// Each axis is shifted by its own number of turns.
Vector3 NearestStart(Vector3 start, Vector3 end) {
    return {NearestStart(start.x, end.x), NearestStart(start.y, end.y), NearestStart(start.z, end.z)};
}

/// A tween of the anchored position along `path(start, t)`.
Tween Along(const AnyObject& target, float seconds, std::function<Vector2(Vector2, float)> path) {
    RectTransform* transform = target->GetTransform();
    // A shared cell, because the begin callback writes the start and the apply callback reads it;
    // a plain captured value would give each lambda its own copy. The begin callback must
    // therefore run before the first apply.
    const auto start = New<Vector2>();
    const auto apply = [=](float t) { transform->SetAnchoredPosition(path(*start, t)); };
    // The path shapes the motion itself, so the ease that Animate sets by default is replaced with
    // a linear one. A caller that sets another ease on the result bends the time handed to the
    // path.
    return Animate(transform, seconds, apply, [=] { *start = transform->AnchoredPosition(); })
        .SetEase(EaseType::Linear);
}

}  // namespace

Tween AnchoredPosition(const AnyObject& target, Vector2 end, float seconds) {
    return Property(target->GetTransform(), &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, end,
                    seconds);
}

Tween AnchoredX(const AnyObject& target, float end, float seconds) {
    // Uses the 3D position because OneAxis works on three components; y and z are written back as
    // they were read.
    return OneAxis(target, &Transform::AnchoredPosition3D, &Transform::SetAnchoredPosition3D, 0, end, seconds);
}

Tween AnchoredY(const AnyObject& target, float end, float seconds) {
    return OneAxis(target, &Transform::AnchoredPosition3D, &Transform::SetAnchoredPosition3D, 1, end, seconds);
}

Tween LocalPosition(const AnyObject& target, Vector3 end, float seconds) {
    return Property(target->GetTransform(), &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}

Tween LocalPositionAxis(const AnyObject& target, int axis, float end, float seconds) {
    // Axis 0 is x, 1 is y and 2 is z; OneAxis refuses others.
    return OneAxis(target, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, end, seconds);
}

Tween PositionAxis(const AnyObject& target, int axis, float end, float seconds) {
    return OneAxis(target, &Transform::Position, &Transform::SetPosition, axis, end, seconds);
}

Tween Scale(const AnyObject& target, Vector3 end, float seconds) {
    // The spelled-out pointer type settles which setter is meant, should the name have overloads.
    const Setter3 set = &Transform::SetLocalScale;
    return Property(target->GetTransform(), &Transform::LocalScale, set, end, seconds);
}

Tween Scale(const AnyObject& target, float end, float seconds) {
    // One number serves all three axes, so a scale that starts uneven ends even.
    return Scale(target, Vector3(end), seconds);
}

Tween ScaleAxis(const AnyObject& target, int axis, float end, float seconds) {
    return OneAxis(target, &Transform::LocalScale, &Transform::SetLocalScale, axis, end, seconds);
}

Tween SizeDelta(const AnyObject& target, Vector2 end, float seconds) {
    return Property(target->GetTransform(), &Transform::SizeDelta, &Transform::SetSizeDelta, end, seconds);
}

Tween AnchorMin(const AnyObject& target, Vector2 end, float seconds) {
    return Property(target->GetTransform(), &Transform::AnchorMin, &Transform::SetAnchorMin, end, seconds);
}

Tween AnchorMax(const AnyObject& target, Vector2 end, float seconds) {
    return Property(target->GetTransform(), &Transform::AnchorMax, &Transform::SetAnchorMax, end, seconds);
}

Tween OffsetMin(const AnyObject& target, Vector2 end, float seconds) {
    return Property(target->GetTransform(), &Transform::OffsetMin, &Transform::SetOffsetMin, end, seconds);
}

Tween OffsetMax(const AnyObject& target, Vector2 end, float seconds) {
    return Property(target->GetTransform(), &Transform::OffsetMax, &Transform::SetOffsetMax, end, seconds);
}

Tween Pivot(const AnyObject& target, Vector2 end, float seconds) {
    return Property(target->GetTransform(), &Transform::Pivot, &Transform::SetPivot, end, seconds);
}

Tween LocalRotation(const AnyObject& target, Vector3 degrees, float seconds, Turn turn) {
    // With Turn::Whole the kept angles are the start, so going from 0 to 720 makes two full turns.
    // Otherwise the start is moved next to the end: 0 becomes 720, and nothing turns.
    const auto start = [=](const RectTransform* transform) {
        const Vector3 angles = transform->GetState().Angles;
        return turn == Turn::Whole ? angles : NearestStart(angles, degrees);
    };
    return Property(target->GetTransform(), start, &Transform::SetLocalEulerAngles, degrees, seconds);
}

Tween Angle(const AnyObject& target, float degrees, float seconds, Turn turn) {
    // The same choice for z alone: from 350 to 10, Turn::Whole runs down through 340 degrees, and
    // the nearest way runs up through 20.
    const auto start = [=](const RectTransform* transform) {
        const float angle = transform->GetState().Angles.z;
        return turn == Turn::Whole ? angle : NearestStart(angle, degrees);
    };
    return Property(target->GetTransform(), start, &Transform::SetAngle, degrees, seconds);
}

Tween Rotation(const AnyObject& target, Vector3 degrees, float seconds) {
    // There is no choice of turn here; each axis takes the nearest way from the current Euler
    // angles.
    const auto start = [=](const RectTransform* transform) { return NearestStart(transform->EulerAngles(), degrees); };
    return Property(target->GetTransform(), start, &Transform::SetEulerAngles, degrees, seconds);
}

Tween Jump(const AnyObject& target, Vector2 end, float height, int jumps, float seconds, bool snap) {
    return Along(target, seconds, [=](Vector2 start, float t) {
        const float hop = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
        // At t = 1 the end is taken as given, free of rounding from the interpolation, and the
        // lift is 0 there. Being unclamped, the path follows an ease that overshoots past the end.
        const Vector2 position =
            (t == 1 ? end : LerpUnclamped(start, end, t)) + Vector2(0, 4 * height * hop * (1 - hop));
        // Snapping applies to the last step too, so an end with a fraction lands on whole numbers.
        return snap ? glm::roundEven(position) : position;
    });
}

Tween Shake(const AnyObject& target, Vector2 strength, int swings, float seconds) {
    return Along(target, seconds, [=](Vector2 start, float t) {
        // A sine that fades out evenly: with 2 swings, t = 0.125 is the first peak, at 0.875 of
        // the strength. The factor 1 - t is 0 at the end, which brings the target back to its
        // start. Both axes share the sine, so the motion keeps to one line.
        return start + strength * (std::sin(t * static_cast<float>(swings) * 2 * Pi) * (1 - t));
    });
}

}  // namespace Velkor::Tweens
