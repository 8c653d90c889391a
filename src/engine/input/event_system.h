#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/time_span.h"
#include "engine/input/pointer.h"
#include "engine/window/input_event.h"

namespace Velkor {

/// What the keyboard's focus can rest on.
class IKeyboardHandler : public virtual Object {
public:
    /// A key went down or repeats. True uses it up, so that Back does not also go back.
    virtual bool OnKey(const KeyInput& key) = 0;
    virtual void OnText(const std::string&) {}
    virtual void OnComposition(const std::string&) {}
    virtual void OnFocusLost() {}
};

/// Delivers the window's input to the scene at the start of each frame, and keeps the selection and the keyboard's
/// focus. An error that leaves a handler is logged and stops nothing else.
class EventSystem : public virtual Object {
public:
    /// A press of Back that lasts longer is no tap.
    static constexpr TimeSpan LongestBackTap = TimeSpan::FromMilliseconds(500);

    static EventSystem& Current();
    EventSystem();

    /// Queues input for the next frame.
    void Feed(InputEvent input);

    /// How far, in pixels, a press moves before it is a drag.
    int PixelDragThreshold = 10;
    /// Back was pressed and released.
    Event<> BackTapped;

    /// At most one object is selected, until a press begins outside it.
    Handle<GameObject> Selected() const;
    void SetSelected(const AnyObject& object);

    Handle<IKeyboardHandler> KeyboardFocus() const { return KeyboardFocus_; }
    void SetKeyboardFocus(Handle<IKeyboardHandler> handler);
    Event<> KeyboardFocusChanged;

    Vector2 PointerPosition() const { return Pointer_.Position; }
    bool IsPointerHeld() const { return Press_.has_value(); }
    bool WasPointerPressedThisFrame() const { return PressedThisFrame_; }
    bool WasKeyPressedThisFrame(Key key) const { return KeysPressedThisFrame_[static_cast<std::size_t>(key)]; }

private:
    /// Who has a stake in the press that is under way.
    struct Press {
        Handle<GameObject> Hit;
        Handle<GameObject> Pressed;
        Handle<GameObject> Clickable;
        Handle<GameObject> Dragged;
        /// The screen has been laid out anew since the press began.
        bool MovedByScreen = false;
    };

    void ProcessFrame();
    void TakeQueue();
    void OnScreenResizing();
    void Process(const PointerInput& input);
    void Process(const WheelInput& input);
    void Process(const KeyInput& input);
    void Process(const TextInput& input);
    void Process(const CompositionInput& input);

    void MovePointer(Vector2 position);
    void RefreshHover();
    void BeginPress();
    void TryBeginDrag();
    void EndPress(bool mayClick);
    bool OfferScroll(Vector2 notches);
    void OnPauseChanged(bool paused);

    std::vector<InputEvent> Queue_;
    HitTester Targets_;
    PointerEvent Pointer_;
    bool HasPointer_ = false;
    std::uint64_t HoverRevision_ = 0;
    float HoverTime_ = 0;
    std::vector<Handle<GameObject>> Hovered_;
    std::optional<Press> Press_;
    bool PressedThisFrame_ = false;
    std::bitset<32> KeysPressedThisFrame_;
    /// Those of the input taken before the frame that would have taken it, as the screen was resized.
    bool PressedEarly_ = false;
    std::bitset<32> KeysPressedEarly_;
    /// When the frame that took Back's press began, and whether a later frame has found it still held after the
    /// longest tap. A tap is told by what the frames saw rather than by when its release is taken, since one long frame
    /// between the two, as a screen's loading or unloading may take, would otherwise turn any press into a long one.
    std::optional<TimeSpan> BackPressedAt_;
    bool IsBackHeldLong_ = false;
    Handle<GameObject> Selected_;
    Handle<IKeyboardHandler> KeyboardFocus_;
};

}  // namespace Velkor
