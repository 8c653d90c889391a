#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace Velkor {

class Camera;

/// The pointer as a handler sees it. Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vector2 Position{};
    /// Since the last event.
    Vector2 Delta{};
    Vector2 PressPosition{};
    /// Notches of the wheel, positive to the right and away from the player.
    Vector2 Scroll{};
    /// The topmost object under the pointer that takes hits, or null.
    Handle<GameObject> Hovered;
    /// The camera through which the press was seen, if there is one.
    Handle<Camera> PressCamera;
    /// Tells one press from the next.
    int PressNumber = 0;

    /// Where the pointer is in the object's own space.
    Vector2 LocalPoint(const AnyObject& object) const;
    /// The axis along which the pointer has moved further since the press.
    int DragAxis() const;
};

/// The object of the topmost graphic that takes hits at that point of the screen, or null.
Handle<GameObject> HitTest(Vector2 screenPoint);

struct DrawnGraphic;

/// Hit tests that walk the tree again only once something has moved, come or gone since the last one: a tap brings
/// its press and its release in the same frame, and what lies under a pointer at rest is looked at now and then.
class HitTester {
public:
    HitTester();
    HitTester(const HitTester&) = delete;
    HitTester& operator=(const HitTester&) = delete;
    ~HitTester();

    /// As the function of that name.
    Handle<GameObject> HitTest(Vector2 screenPoint);

private:
    std::vector<DrawnGraphic> Graphics_;
    /// The stage's placement revision when they were found.
    std::uint64_t Revision_ = 0;
};

// A component takes part in input by deriving from these. An event starts at the graphic that was hit and climbs to the
// first object with an enabled handler of its kind; all of that object's handlers hear it.

class IPointerDownHandler : public virtual Object {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Hears the end of a press that began on its object, wherever the pointer is by then. A press also ends when it
/// becomes the drag of another object, and when the game goes to the background.
class IPointerUpHandler : public virtual Object {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Hears a press that began and ended on its object.
class IPointerClickHandler : public virtual Object {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the others, this reaches every object above the graphic under the pointer.
class IPointerHoverHandler : public virtual Object {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

class IDragHandler : public virtual Object {
public:
    /// A press began that may become this handler's drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

    /// False offers a beginning drag to the handlers above first, which is how a strip inside a page lets the page
    /// scroll: `return event.DragAxis() == 0;`
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    /// False begins the drag with the first movement.
    virtual bool UsesDragThreshold() const { return true; }
};

class IScrollHandler : public virtual Object {
public:
    /// False passes the wheel on to the handlers above. A turn that nobody takes is offered again as a sideways one.
    virtual bool OnScroll(const PointerEvent& event) = 0;
};

class ISelectHandler : public virtual Object {
public:
    virtual void OnSelect(const PointerEvent& event) = 0;
};

class IDeselectHandler : public virtual Object {
public:
    virtual void OnDeselect(const PointerEvent& event) = 0;
};

/// Presses inside this object leave the selection as it is, as those on the keys of an on-screen keyboard must.
class KeepSelection : public Component {
    REFLECTED(KeepSelection);
};

}  // namespace Velkor
