/*
 * Moves content inside a viewport by drag, wheel or code, and lets it glide or spring back
 * afterwards. Measure gives both rectangles in the viewport's space, and Overshoot tells how to
 * correct a move that passes an end; dragging, the wheel and gliding build on these two. A drag
 * moves the content as its events arrive, while the wheel only stores a distance that OnLateUpdate
 * works off over the frames. On each axis a drag goes before the wheel, and the wheel before
 * gliding. OnValueChanged is raised from OnLateUpdate, once the frame's movement is done.
 */
#include "engine/controls/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"
#include "engine/layout/layout.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"

namespace Velkor {

FIELD_TABLE(ScrollRect, (Component), Content, (Viewport_, Optional), Horizontal, Vertical, MovementType, Elasticity,
            Inertia, DecelerationRate, ScrollSensitivity);

namespace {

/// Distances below this, in canvas units, are rounding errors.
constexpr float Tolerance = 0.01f;
/// Canvas units a second.
constexpr float RestingSpeed = 4;
/// A return or a turn of the wheel that has less than this to go, in canvas units, ends at once.
constexpr float ArrivalDistance = 0.25f;
/// How fast, per second, the measured speed follows the finger, and the content follows the wheel.
constexpr float FingerResponse = 10;
constexpr float WheelResponse = 18;
// The share of a small pull that the content follows; the share falls as the pull grows.
constexpr float RubberStiffness = 0.55f;

/// How far content gives when it is pulled so far past its end: ever less, and never a whole view.
float Rubber(float pull, float view) {
    // A view of 550 pulled by 1000 gives 550 - 550 / (1 + 1) = 275, with the sign of the pull. The
    // lower bound of 1 avoids dividing by zero for a view without size.
    return std::copysign(view - view / (std::abs(pull) * RubberStiffness / std::max(view, 1.f) + 1), pull);
}

}  // namespace

// Gives the correction to add to the shift, signed. With a view from 0 to 100 and content from 0
// to 300, a shift of 20 gives -20, a shift of -230 gives 30, and a shift of -50 gives 0.
float ScrollRect::Extents::Overshoot(int axis, float shift) const {
    const float low = View.Min()[axis] - (Content.Min()[axis] + shift);
    const float high = View.Max()[axis] - (Content.Max()[axis] + shift);
    if (low < -Tolerance) return low;
    return high > Tolerance ? high : 0;
}

Handle<RectTransform> ScrollRect::Viewport() const {
    return Viewport_ ? Viewport_ : GetTransform();
}

Rect ScrollRect::InViewport(const RectTransform& rect) const {
    const auto corners = rect.WorldCorners();
    // Corners 0 and 2 lie opposite each other; taking the minimum and maximum keeps the result in
    // order even if the content is mirrored.
    const Vector2 first = Viewport()->InverseTransformPoint(corners[0]);
    const Vector2 opposite = Viewport()->InverseTransformPoint(corners[2]);
    return Rect::FromMinMax(glm::min(first, opposite), glm::max(first, opposite));
}

ScrollRect::Extents ScrollRect::Measure() const {
    const Rect view = Viewport()->LocalRect();
    // Going through the world would blur the numbers, and lose them while a dialog is scaled to nothing.
    const Vector2 scale = Content->LocalScale();
    const Vector2 origin = Content->LocalPosition();
    const Rect content =
        Content->Parent() == Viewport()->GetObject()
            ? Rect::FromMinMax(origin + Content->LocalRect().Min() * scale, origin + Content->LocalRect().Max() * scale)
            : InViewport(*Content);
    // Content that is smaller than the view counts as filling it, and so rests where its pivot says.
    const Vector2 spare = glm::max(view.Size() - content.Size(), Vector2(0));
    const Vector2 pivot = Content->Pivot();
    // Content of 60 in a view of 100 has 40 to spare: a pivot of 1 adds it all below the minimum,
    // a pivot of 0 all above the maximum.
    return {view, Rect::FromMinMax(content.Min() - spare * pivot, content.Max() + spare * (1.f - pivot))};
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Extents extents = Measure();
    Vector2 position;
    for (const int axis : {0, 1}) {
        const float passed = extents.View.Min()[axis] - extents.Content.Min()[axis];
        const float hidden = extents.Hidden(axis);
        // Passing 50 of 200 hidden units gives 0.25. With nothing hidden there is nothing to
        // divide by, and the result is 0 or 1.
        position[axis] = hidden > Tolerance ? passed / hidden : static_cast<float>(passed > Tolerance);
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    for (const int axis : {0, 1}) SetNormalizedPosition(axis, position[axis]);
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
    // Pending layout is applied first, as Measure would otherwise work with old sizes.
    Layout::RebuildAllNow();
    const Extents extents = Measure();
    // The reverse of NormalizedPosition: 0.25 of 200 hidden units puts the content's minimum 50
    // below the view's.
    MoveContent(axis, extents.View.Min()[axis] - position * extents.Hidden(axis) - extents.Content.Min()[axis]);
    Velocity_[axis] = WheelRemainder_[axis] = 0;
}

void ScrollRect::Reveal(const AnyObject& object) {
    Layout::RebuildAllNow();
    StopMovement();
    const Rect view = Viewport()->LocalRect();
    const Rect wanted = InViewport(*object->GetTransform());
    // Zero on an axis where the object is already in view, so the content moves no further than it
    // must.
    const Vector2 shift = glm::max(view.Min() - wanted.Min(), 0.f) + glm::min(view.Max() - wanted.Max(), 0.f);
    for (const int axis : {0, 1}) {
        if (Moves(axis)) MoveContent(axis, shift[axis]);
    }
}

void ScrollRect::StopMovement() {
    Velocity_ = WheelRemainder_ = Vector2(0);
}

void ScrollRect::MoveContent(int axis, float shift) {
    Vector2 position = Content->AnchoredPosition();
    position[axis] += shift;
    Content->SetAnchoredPosition(position);
}

void ScrollRect::Scroll(int axis, float shift) {
    MoveContent(axis, shift);
    // Moves made by code call MoveContent directly and are not reported to the renderer.
    if (shift != 0) Renderer::Current().NoteScrolling();
}

void ScrollRect::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

bool ScrollRect::WantsDrag(const PointerEvent& event) const {
    return Moves(event.DragAxis());
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    Dragging_ = true;
    DragPress_ = event.PressNumber;
    DragStartPointer_ = event.LocalPoint(Viewport());
    // PreviousPosition_ starts here too, so the first speed measured covers only the drag.
    DragStartContent_ = PreviousPosition_ = Content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    // Events of another press, or those arriving after OnDisable has ended the drag, move nothing.
    if (!Dragging_ || event.PressNumber != DragPress_) return;
    const Extents extents = Measure();
    // Counted from the start of the drag, not from the last event, so that the resistance of the
    // rubber does not add up from event to event.
    const Vector2 wanted = DragStartContent_ + event.LocalPoint(Viewport()) - DragStartPointer_;
    for (const int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        float shift = wanted[axis] - Content->AnchoredPosition()[axis];
        const float overshoot = extents.Overshoot(axis, shift);
        // The correction holds the content at its end. Elastic content then gets part of the pull
        // back: 1000 past the end of a 550 view, the overshoot is -1000, Rubber gives -275, and
        // the content stops 275 past the end.
        if (MovementType != ScrollMovement::Unrestricted) shift += overshoot;
        if (MovementType == ScrollMovement::Elastic) shift -= Rubber(overshoot, extents.View.Size()[axis]);
        Scroll(axis, shift);
    }
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    Dragging_ = false;
}

bool ScrollRect::OnScroll(const PointerEvent& event) {
    const int axis = std::abs(event.Scroll.x) > std::abs(event.Scroll.y) ? 0 : 1;
    if (!Moves(axis) || Dragging_ || ScrollSensitivity == 0) return false;
    const Extents extents = Measure();
    if (extents.Hidden(axis) <= Tolerance) return false;
    WheelRemainder_[axis] -= event.Scroll[axis] * ScrollSensitivity;
    // Several turns add up, but the sum is cut so that it leads no further than the content's end,
    // whatever the movement type.
    WheelRemainder_[axis] += extents.Overshoot(axis, WheelRemainder_[axis]);
    Velocity_[axis] = 0;
    return true;
}

void ScrollRect::OnLateUpdate() {
    if (!Content) return;
    Layout::RebuildAllNow();
    const float seconds = Time::DeltaTime();
    // What the content's place measures, while nothing has moved it since: a view at rest measures once a frame.
    std::optional<Extents> measured;
    for (const int axis : {0, 1}) {
        if (!Moves(axis) || seconds <= 0) continue;
        if (Dragging_) {
            const float speed = (Content->AnchoredPosition()[axis] - PreviousPosition_[axis]) / seconds;
            // Blends toward the new speed, by a sixth at 60 frames a second, so one uneven frame
            // before the release does not decide the fling.
            Velocity_[axis] = Inertia ? Lerp(Velocity_[axis], speed, seconds * FingerResponse) : 0;
        } else if (WheelRemainder_[axis] != 0) {
            // FollowWheel moves the content, so a measurement taken for the other axis no longer
            // holds.
            measured.reset();
            FollowWheel(axis, seconds);
        } else {
            Glide(axis, seconds, measured);
        }
    }
    PreviousPosition_ = Content->AnchoredPosition();

    const Extents extents = measured ? *measured : Measure();
    // Compares extents, not positions, so a change in the size of the content or the view is
    // reported too.
    if (extents == Reported_) return;
    Reported_ = extents;
    OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::Glide(int axis, float seconds, std::optional<Extents>& measured) {
    if (!measured) measured = Measure();
    const Extents extents = *measured;
    float& velocity = Velocity_[axis];
    const float overshoot = MovementType == ScrollMovement::Elastic ? extents.Overshoot(axis) : 0;
    if (overshoot != 0) {
        const float shift = SmoothDamp(0, overshoot, velocity, Elasticity, seconds);
        // An eased return only creeps up on its end, so the last bit is taken in one step.
        const bool arrives = std::abs(overshoot - shift) < ArrivalDistance;
        if (arrives) velocity = 0;
        measured.reset();
        return Scroll(axis, arrives ? overshoot : shift);
    }

    // DecelerationRate is the share of speed left after one second at any frame rate: at 0.1, two
    // frames of half a second keep 0.316 each, and 0.1 together.
    if (velocity != 0) velocity *= Inertia ? std::pow(DecelerationRate, seconds) : 0;
    if (std::abs(velocity) < RestingSpeed) velocity = 0;
    const float shift = velocity * seconds;
    // Elastic content may pass its end here; the next frame finds the overshoot and takes the
    // branch above.
    const float correction = MovementType == ScrollMovement::Clamped ? extents.Overshoot(axis, shift) : 0;
    if (correction != 0) velocity = 0;
    // Moving by nothing would leave the content where it is.
    if (shift + correction == 0) return;
    measured.reset();
    Scroll(axis, shift + correction);
}

void ScrollRect::FollowWheel(int axis, float seconds) {
    float& remainder = WheelRemainder_[axis];
    // The exponential makes the pace independent of the frame rate; a frame of 1/60 second covers
    // about 26% of what is left.
    float shift = remainder * (1 - std::exp(-WheelResponse * seconds));
    // Taking the whole remainder makes it exactly 0, which is what lets OnLateUpdate go back to
    // Glide.
    if (std::abs(remainder - shift) < ArrivalDistance) shift = remainder;
    remainder -= shift;
    Scroll(axis, shift);
}

void ScrollRect::OnDisable() {
    StopMovement();
    Dragging_ = false;
    // With nothing on record, the first update after enabling raises OnValueChanged again.
    Reported_.reset();
}

}  // namespace Velkor
