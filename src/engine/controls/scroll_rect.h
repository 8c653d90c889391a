#pragma once

#include <optional>

#include "base/enum.h"
#include "base/event.h"
#include "engine/input/pointer.h"

namespace Velkor {

NAMED_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves a content rectangle inside a viewport by dragging and by the wheel, with inertia and an elastic return.
/// The viewport needs a mask, and a graphic that takes hits wherever the content has gaps. Code may move the content
/// at any time.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
    REFLECTED(ScrollRect);

public:
    Handle<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    ScrollMovement MovementType = ScrollMovement::Elastic;
    /// About how many seconds the return takes.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// The share of its speed that the content keeps after a second.
    float DecelerationRate = 0.135f;
    /// Canvas units for a notch of the wheel; 0 leaves the wheel to others.
    float ScrollSensitivity = 110;

    /// With the normalised position, after the first layout and whenever the position or either size has changed.
    Event<Vector2> OnValueChanged;

    /// The list's own rectangle unless assets name another.
    Handle<RectTransform> Viewport() const;

    /// (0, 0) shows the content's bottom left corner, and (1, 1) its top right one.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    /// Scrolls no further than it takes to show an object of the content.
    void Reveal(const AnyObject& object);

    void StopMovement();

    void OnPotentialDrag(const PointerEvent& event) override;
    /// A drag for which an override skips this moves nothing.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// While an override skips this, the content neither glides nor springs back.
    void OnEndDrag(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent& event) const override;
    bool OnScroll(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The viewport and the content, both in the viewport's space.
    struct Extents {
        Rect View;
        Rect Content;

        /// What brings the content back over the view, once it has moved by `shift`.
        float Overshoot(int axis, float shift = 0) const;
        float Hidden(int axis) const { return Content.Size()[axis] - View.Size()[axis]; }
        bool operator==(const Extents&) const = default;
    };

    Extents Measure() const;
    Rect InViewport(const RectTransform& rect) const;
    bool Moves(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    void MoveContent(int axis, float shift);
    /// Moves it as the player sees it move, a little in each frame.
    void Scroll(int axis, float shift);
    void SetNormalizedPosition(int axis, float position);
    /// `measured` holds the extents while the content has not moved since they were measured.
    void Glide(int axis, float seconds, std::optional<Extents>& measured);
    void FollowWheel(int axis, float seconds);

    Handle<RectTransform> Viewport_;

    bool Dragging_ = false;
    int DragPress_ = 0;
    Vector2 DragStartPointer_{0};
    Vector2 DragStartContent_{0};
    /// Canvas units a second.
    Vector2 Velocity_{0};
    Vector2 WheelRemainder_{0};
    Vector2 PreviousPosition_{0};
    std::optional<Extents> Reported_;
};

}  // namespace Velkor
