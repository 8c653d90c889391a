/*
 * Turns queued window input into calls on the handlers of scene objects. Feed collects input, and
 * ProcessFrame takes it in order, or OnScreenResizing does so early. Pointer and wheel input first
 * goes through MovePointer, which updates Pointer_ and the hovered chain that presses, drags and
 * scrolling then start from. Press_ exists from BeginPress to EndPress and remembers who is owed a
 * release, a click or the end of a drag. Handlers may call back in here, so state is mostly
 * changed before they are told.
 */
#include "engine/input/event_system.h"

#include <utility>

#include "base/clock.h"
#include "base/lists.h"
#include "base/logging.h"
#include "base/quick_cast.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

/// How often to look whether something has moved under a pointer that stands still.
constexpr float HoverCheckSeconds = 0.2f;

bool IsMove(const InputEvent& input) {
    const auto* pointer = std::get_if<PointerInput>(&input);
    return pointer && pointer->Kind == PointerInput::Action::Move;
}

// Returns handles instead of pointers, so that a caller can test whether a handler still exists
// after an earlier one has run.
template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const GameObject* object) {
    std::vector<Handle<Handler>> handlers;
    if (!object) return handlers;
    for (const Ref<Component>& component : object->Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = QuickCast<Handler>(component.Get())) handlers.emplace_back(handler);
    }
    return handlers;
}

/// The first object, from `start` upwards, that has a handler of one of these kinds.
template <class... Handlers>
GameObject* Nearest(GameObject* start) {
    while (start && (HandlersOn<Handlers>(start).empty() && ...)) start = start->ParentObject();
    return start;
}

// Stops exceptions derived from std::exception; others pass through.
template <class F>
void Guarded(F call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::E("EventSystem", error);
    }
}

// The event is taken by value, so all handlers of one call get the same data even if one of them
// makes Pointer_ change. The list is made before the first call: a handler that an earlier one
// disables is still called, while one whose handle has become null is skipped.
template <class Handler>
void Send(const Handle<GameObject>& object, void (Handler::*hook)(const PointerEvent&), PointerEvent event) {
    for (const Handle<Handler>& handler : HandlersOn<Handler>(object.Get())) {
        if (handler) Guarded([&] { ((*handler.Lock()).*hook)(event); });
    }
}

Handle<Camera> CameraOf(const Handle<GameObject>& object) {
    const Handle<Canvas> canvas = object ? Canvas::RootOf(object) : nullptr;
    return canvas && canvas->WorldCamera() ? canvas->WorldCamera() : Camera::Main();
}

// Climbs to the first object with a handler that wants this drag. If the pointer has moved by (3,
// 12), a strip that wants axis 0 declines, and a page above it that accepts gets the drag. If
// nobody wants it, the nearest object gets it after all.
GameObject* ChooseDragged(GameObject* nearest, const PointerEvent& event) {
    const auto wants = [&event](const Handle<IDragHandler>& handler) { return handler->WantsDrag(event); };
    for (GameObject* object = nearest; object; object = object->ParentObject()) {
        if (Lists::Any(HandlersOn<IDragHandler>(object), wants)) return object;
    }
    return nearest;
}

}  // namespace

EventSystem& EventSystem::Current() {
    return Stage::Current().System<EventSystem>();
}

EventSystem::EventSystem() {
    Stage::Current().Phase(FramePhase::Input).Add(Bind(this, &EventSystem::ProcessFrame));
    Stage::Current().PauseChanged.Add(Bind(this, &EventSystem::OnPauseChanged));
    Screen::Current().Resizing.Add(Bind(this, &EventSystem::OnScreenResizing));
}

// Input that arrives during a pause is dropped. A move replaces a move at the end of the queue and
// no earlier one, so moves stay in order with presses and releases. Nothing is lost from Delta,
// which MovePointer works out from positions.
void EventSystem::Feed(InputEvent input) {
    if (Stage::Current().IsPaused()) return;
    // A mouse reports far more often than there are frames.
    if (IsMove(input) && !Queue_.empty() && IsMove(Queue_.back())) Queue_.pop_back();
    Queue_.push_back(std::move(input));
}

Handle<GameObject> EventSystem::Selected() const {
    return Selected_.Get();
}

void EventSystem::SetSelected(const AnyObject& object) {
    const Handle<GameObject> next = object ? object->GetObject() : nullptr;
    if (next == Selected_) return;
    // Selected_ already holds the new object when OnDeselect runs. That handler may select
    // something else, in which case the check below keeps OnSelect from reaching an object that is
    // no longer selected.
    Send(std::exchange(Selected_, next), &IDeselectHandler::OnDeselect, Pointer_);
    if (next == Selected_) Send(next, &ISelectHandler::OnSelect, Pointer_);
}

void EventSystem::SetKeyboardFocus(Handle<IKeyboardHandler> handler) {
    if (handler == KeyboardFocus_) return;
    if (const Handle<IKeyboardHandler> previous = std::exchange(KeyboardFocus_, handler))
        previous.Lock()->OnFocusLost();
    KeyboardFocusChanged.Invoke();
}

void EventSystem::ProcessFrame() {
    // The frame starts with what a resize took early, and the queue adds to it.
    PressedThisFrame_ = std::exchange(PressedEarly_, false);
    KeysPressedThisFrame_ = std::exchange(KeysPressedEarly_, {});
    TakeQueue();
    // Follows TakeQueue, so a release waiting in this frame's queue is judged before the time is.
    if (BackPressedAt_ && Clock::Monotonic() - *BackPressedAt_ > LongestBackTap) IsBackHeldLong_ = true;
    // RefreshHover restarts this interval, so a moving pointer needs no extra check. Once the
    // interval is over, the check stays due until the placement revision changes.
    const bool checkIsDue = HasPointer_ && Time::Now() - HoverTime_ >= HoverCheckSeconds;
    if (checkIsDue && HoverRevision_ != Stage::PlacementRevision()) RefreshHover();
}

void EventSystem::TakeQueue() {
    // The queue is swapped out first, so input that a handler feeds waits for the next take and
    // does not alter the vector being walked.
    for (const InputEvent& input : std::exchange(Queue_, {})) {
        Guarded([&] { std::visit([this](const auto& each) { Process(each); }, input); });
    }
}

void EventSystem::OnScreenResizing() {
    // A window may be resized between a touch and the frame that takes it. The touch was aimed at what the screen
    // showed, so it is taken while that still stands, and a press that the new layout moves from under the finger
    // still clicks what it pressed. What they press counts for the frame that would have taken them.
    const bool pressed = std::exchange(PressedThisFrame_, false);
    const auto keysPressed = std::exchange(KeysPressedThisFrame_, {});
    TakeQueue();
    // Puts the running frame's own flag back and adds what was just taken to the early one. If the
    // frame had a press and the queue had none, PressedThisFrame_ returns to true and
    // PressedEarly_ stays as it was.
    PressedEarly_ |= std::exchange(PressedThisFrame_, pressed);
    KeysPressedEarly_ |= std::exchange(KeysPressedThisFrame_, keysPressed);
    if (Press_) Press_->MovedByScreen = true;
}

void EventSystem::Process(const PointerInput& input) {
    // Comes first, because BeginPress and EndPress read the position and the hovered object from
    // Pointer_.
    MovePointer(input.Position);
    if (input.Kind == PointerInput::Action::Down) BeginPress();
    if (input.Kind == PointerInput::Action::Up) EndPress(true);
}

void EventSystem::Process(const WheelInput& input) {
    MovePointer(input.Position);
    // An unused turn of (0, -1) is offered again as (1, 0). One that already has a sideways part
    // is not.
    if (!OfferScroll(input.Notches) && input.Notches.x == 0) OfferScroll({-input.Notches.y, 0});
}

void EventSystem::Process(const KeyInput& input) {
    if (!input.IsDown) {
        if (input.Code != Key::Back) return;
        // Without a noted press, as when the focused handler used the key, the release is no tap.
        const bool wasPressed = std::exchange(BackPressedAt_, std::nullopt).has_value();
        if (wasPressed && !std::exchange(IsBackHeldLong_, false)) BackTapped.Invoke();
        return;
    }
    // Noted before the focused handler is asked, so keys that it uses up count as well. The code
    // has to be below 32, the size of the bitset, or set throws.
    if (!input.IsRepeat) KeysPressedThisFrame_.set(static_cast<std::size_t>(input.Code));
    const bool used = KeyboardFocus_ && KeyboardFocus_.Lock()->OnKey(input);
    if (!used && input.Code == Key::Back && !input.IsRepeat) {
        BackPressedAt_ = Clock::Monotonic();
        IsBackHeldLong_ = false;
    }
}

void EventSystem::Process(const TextInput& input) {
    if (KeyboardFocus_) KeyboardFocus_.Lock()->OnText(input.Text);
}

void EventSystem::Process(const CompositionInput& input) {
    if (KeyboardFocus_) KeyboardFocus_.Lock()->OnComposition(input.Text);
}

void EventSystem::MovePointer(Vector2 position) {
    Pointer_.Delta = HasPointer_ ? position - Pointer_.Position : Vector2(0);
    Pointer_.Position = position;
    HasPointer_ = true;
    RefreshHover();
    if (!Press_ || Pointer_.Delta == Vector2(0)) return;
    if (!Press_->Dragged) TryBeginDrag();
    // Press_ is tested again because handlers called by TryBeginDrag may have ended the press. The
    // movement that begins a drag is also its first OnDrag.
    if (Press_) Send(Press_->Dragged, &IDragHandler::OnDrag, Pointer_);
}

void EventSystem::RefreshHover() {
    Pointer_.Hovered = Targets_.HitTest(Pointer_.Position);
    std::vector<Handle<GameObject>> chain;
    for (GameObject* object = Pointer_.Hovered.Get(); object; object = object->ParentObject())
        chain.emplace_back(object);

    // Comparing whole chains spares shared ancestors: from one button to another in the same
    // panel, the first hears an exit and the second an enter, but the panel hears nothing.
    const std::vector<Handle<GameObject>> previous = std::exchange(Hovered_, chain);
    for (const Handle<GameObject>& object : previous) {
        if (!Lists::Contains(chain, object)) Send(object, &IPointerHoverHandler::OnPointerExit, Pointer_);
    }
    for (const Handle<GameObject>& object : chain) {
        if (!Lists::Contains(previous, object)) Send(object, &IPointerHoverHandler::OnPointerEnter, Pointer_);
    }
    HoverRevision_ = Stage::PlacementRevision();
    HoverTime_ = Time::Now();
}

void EventSystem::BeginPress() {
    // A press still under way is ended without a click, so its handlers get their release before
    // the new one replaces it.
    EndPress(false);
    PressedThisFrame_ = true;
    const Handle<GameObject> hit = Pointer_.Hovered;
    Pointer_.PressPosition = Pointer_.Position;
    Pointer_.PressCamera = CameraOf(hit);
    ++Pointer_.PressNumber;

    const Handle<GameObject> pressed = Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit.Get());
    Press_ = Press{.Hit = hit, .Pressed = pressed, .Clickable = Nearest<IPointerClickHandler>(hit.Get())};

    const bool keepsSelection = Nearest<KeepSelection>(hit.Get()) || Selected_ == Nearest<ISelectHandler>(hit.Get());
    // Runs before OnPointerDown, so a handler that selects its own object there is not undone. The
    // press itself selects nothing.
    if (!keepsSelection) SetSelected(nullptr);
    Send(pressed, &IPointerDownHandler::OnPointerDown, Pointer_);
    Send(Nearest<IDragHandler>(hit.Get()), &IDragHandler::OnPotentialDrag, Pointer_);
}

void EventSystem::TryBeginDrag() {
    GameObject* nearest = Nearest<IDragHandler>(Press_->Hit.Get());
    if (!nearest) return;
    const bool withinThreshold =
        glm::distance(Pointer_.Position, Pointer_.PressPosition) < static_cast<float>(PixelDragThreshold);
    // One handler on the nearest object that does without the threshold is enough to skip it. At a
    // threshold of 10, a move from (100, 100) to (106, 108) covers exactly 10 and begins the drag.
    if (withinThreshold && Lists::All(HandlersOn<IDragHandler>(nearest), &IDragHandler::UsesDragThreshold)) return;

    const Handle<GameObject> dragged = ChooseDragged(nearest, Pointer_);
    Press_->Dragged = dragged;
    // A click survives the drag only if the dragged object is also the clickable one.
    if (Press_->Clickable != dragged) Press_->Clickable = nullptr;
    // Pressed is emptied as its release is sent, so EndPress does not send a second one.
    if (Press_->Pressed != dragged) Send(std::exchange(Press_->Pressed, {}), &IPointerUpHandler::OnPointerUp, Pointer_);
    Send(dragged, &IDragHandler::OnBeginDrag, Pointer_);
}

void EventSystem::EndPress(bool mayClick) {
    if (!Press_) return;
    // Press_ is emptied before any handler runs, so a nested EndPress returns at once.
    const Press press = *std::exchange(Press_, std::nullopt);
    // Both sides may be null; the click then goes to no one.
    const bool overIt = press.Clickable == Nearest<IPointerClickHandler>(Pointer_.Hovered.Get());
    const bool clicks = mayClick && (overIt || (press.MovedByScreen && press.Clickable));
    Send(press.Pressed, &IPointerUpHandler::OnPointerUp, Pointer_);
    if (clicks) Send(press.Clickable, &IPointerClickHandler::OnPointerClick, Pointer_);
    Send(press.Dragged, &IDragHandler::OnEndDrag, Pointer_);
}

bool EventSystem::OfferScroll(Vector2 notches) {
    // The notches go into a copy, so later events from Pointer_ do not carry them.
    PointerEvent event = Pointer_;
    event.Scroll = notches;
    for (const Handle<GameObject>& object : Hovered_) {
        for (const Handle<IScrollHandler>& handler : HandlersOn<IScrollHandler>(object.Get())) {
            if (handler && handler.Lock()->OnScroll(event)) return true;
        }
    }
    return false;
}

void EventSystem::OnPauseChanged(bool paused) {
    if (!paused) return;
    Queue_.clear();
    BackPressedAt_.reset();
    IsBackHeldLong_ = false;
    // Feed drops the release if it comes during the pause, so the press has to end here.
    EndPress(false);
}

}  // namespace Velkor
