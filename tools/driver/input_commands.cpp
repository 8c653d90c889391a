#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "base/lists.h"
#include "base/rounding.h"
#include "base/strings.h"
#include "driver/gestures.h"
#include "driver/session.h"
#include "driver/view.h"
#include "engine/controls/scroll_rect.h"
#include "engine/controls/selectable.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/text/text_label.h"

namespace Velkor::Drive {
namespace {

using enum PointerInput::Action;

/// How long input waits for its target to appear and to be uncovered, and then for it to come to rest.
constexpr TimeSpan Patience = TimeSpan::FromSeconds(5);
constexpr TimeSpan LongestMovement = TimeSpan::FromSeconds(1);
constexpr Vector2 OffScreen{-1, -1};

bool Handles(const Ref<Component>& component, Gesture gesture) {
    if (!component->IsActiveAndEnabled()) return false;
    if (gesture == Gesture::Wheel) return component.Is<IScrollHandler>();
    if (gesture == Gesture::Drag) return component.Is<IDragHandler>();
    return component.Is<IPointerClickHandler>() || component.Is<IPointerDownHandler>();
}

/// Finds a point at which the gesture reaches the target, or gives the reason why there is none.
std::optional<std::string> Aim(const Target& target, Gesture gesture, Vector2& point) {
    const View view;
    std::optional<std::string> reason;
    for (GameObject* object : view.Find(target)) {
        for (const Vector2& candidate : view.PointsOn(*object)) {
            const std::optional<std::string> miss = Miss(*object, candidate, gesture);
            point = candidate;
            if (!miss) return std::nullopt;
            if (!reason) reason = miss;
        }
    }
    return fmt::format("{} {}", target.ToString(), reason.value_or("is not visible"));
}

/// The point that lies that far, in canvas units, from the top left corner of the object's rectangle.
Vector2 PointWithin(const GameObject& object, Vector2 offset) {
    const Rect bounds = ScreenBounds(object.GetObject());
    return View::ToPixels(View::ToScript({bounds.X, bounds.YMax()}) + offset);
}

/// The point that lies that far, in canvas units, from the top left corner of the target's rectangle, or the reason
/// why the gesture would miss the target there. The first visible match is the one.
std::optional<std::string> AimWithin(const Target& target, Vector2 offset, Gesture gesture, Vector2& point) {
    const std::vector<GameObject*> found = View().Find(target);
    if (found.empty()) return target.ToString() + " is not visible";
    point = PointWithin(*found[0], offset);
    if (std::optional<std::string> miss = Miss(*found[0], point, gesture))
        return fmt::format("{} at {} {} {}", target.ToString(), offset.x, offset.y, *miss);
    return std::nullopt;
}

/// Takes a target, possibly with `at X Y` inside it, or `at X Y` on the screen, and waits as a player would until it
/// can be touched there.
Vector2 TakePoint(Session& session, Arguments& arguments, Gesture gesture) {
    if (arguments.Accept("at")) return View::ToPixels(Vector2{arguments.Number(), arguments.Number()});
    const Target target(arguments);
    std::optional<Vector2> offset;
    if (arguments.Accept("at")) offset = Vector2{arguments.Number(), arguments.Number()};
    const Stopwatch watch = Stopwatch::StartNew();
    Vector2 point = OffScreen;
    session.WaitFor(Patience, [&]() -> std::optional<std::string> {
        const Vector2 before = point;
        std::optional<std::string> reason =
            offset ? AimWithin(target, *offset, gesture, point) : Aim(target, gesture, point);
        if (reason) return reason;
        if (glm::distance(before, point) < 1 || watch.Elapsed() > LongestMovement) return std::nullopt;
        return "the target is moving";
    });
    return point;
}

void AwaitReady(Session& session, Arguments& arguments) {
    TakePoint(session, arguments, Gesture::Tap);
}

void Tap(Session& session, Arguments& arguments) {
    const Vector2 point = TakePoint(session, arguments, Gesture::Tap);
    Feed(session, PointerInput{Down, point});
    if (!arguments.IsEmpty()) session.RunFor(arguments.Duration());
    Lift(session, point);
}

/// The middle of the first letter of a link whose address holds that text, on the target or inside it.
std::optional<Vector2> LinkOn(const Target& target, std::string_view address) {
    for (GameObject* object : View().Find(target)) {
        for (const Handle<TextLabel>& label : object->GetComponentsInChildren<TextLabel>()) {
            for (const TextCharacter& character : label->Characters()) {
                if (character.Link < 0) continue;
                const Vector2 middle =
                    LocalToScreen(label->GetObject(), (character.BottomLeft + character.TopRight) / 2.0f);
                const std::optional<std::string> link = label->FindLink(middle);
                if (link && Strings::Contains(*link, address)) return middle;
            }
        }
    }
    return std::nullopt;
}

/// Links move with the wording, so a script that plays in any language names them by their address.
void TapLink(Session& session, Arguments& arguments) {
    const Target target(arguments);
    const std::string address = arguments.Word();
    Vector2 point = OffScreen;
    session.WaitFor(Patience, [&]() -> std::optional<std::string> {
        const std::optional<Vector2> found = LinkOn(target, address);
        if (!found) return fmt::format("{} shows no link to {}", target.ToString(), address);
        point = *found;
        return std::nullopt;
    });
    Feed(session, PointerInput{Down, point});
    Lift(session, point);
}

/// Where a finger that `hold` put down rests.
std::optional<Vector2> HeldAt;

void Hold(Session& session, Arguments& arguments) {
    if (HeldAt) throw CommandError("a finger is down already: lift it first");
    const Vector2 point = TakePoint(session, arguments, Gesture::Tap);
    Feed(session, PointerInput{Down, point});
    HeldAt = point;
}

void LiftHeld(Session& session, Arguments&) {
    if (!HeldAt) throw CommandError("no finger is down");
    Lift(session, *std::exchange(HeldAt, std::nullopt));
}

/// Takes a target, possibly with `at X Y` inside it, and waits until it is visible; its middle by default. The finger
/// only passes over it, so it may be covered.
Vector2 TakeDestination(Session& session, Arguments& arguments) {
    const Target target(arguments);
    std::optional<Vector2> offset;
    if (arguments.Accept("at")) offset = Vector2{arguments.Number(), arguments.Number()};
    Vector2 point = OffScreen;
    session.WaitFor(Patience, [&]() -> std::optional<std::string> {
        const std::vector<GameObject*> found = View().Find(target);
        if (found.empty()) return target.ToString() + " is not visible";
        point = offset ? PointWithin(*found[0], *offset) : ScreenBounds(found[0]->GetObject()).Center();
        return std::nullopt;
    });
    return point;
}

/// A distance is in canvas units, as points are. Where it depends on the layout, as the end of a track that is longer
/// on a wider screen, the drag names the target to end on.
void Drag(Session& session, Arguments& arguments) {
    const Vector2 from = TakePoint(session, arguments, Gesture::Drag);
    const Vector2 to = arguments.Accept("to")
                           ? TakeDestination(session, arguments)
                           : View::ToPixels(View::ToScript(from) + Vector2{arguments.Number(), arguments.Number()});
    const double seconds = arguments.NextIsDuration() ? arguments.Duration().TotalSeconds() : arguments.Number();
    const double interval = Stage::Current().FrameInterval().TotalSeconds();
    const int frames = std::max(1, RoundToInt(seconds / interval));
    const auto latest = static_cast<float>((frames + 0.5) * interval);
    Feed(session, PointerInput{Down, from});
    const float pressed = Time::Now();
    for (int frame = 1; frame <= frames; ++frame) {
        // On a loaded machine frames come late in real time, and a finger moved frame by frame would stay down for
        // longer than asked by the game's time, by which it tells a flick from a slow drag. A phone whose frames are
        // late hands over the touches of several at once, so the rest of the path then comes with the lift.
        if (Time::Now() - pressed + Time::DeltaTime() > latest) break;
        Feed(session, PointerInput{Move, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
    }
    Lift(session, to);
}

void Wheel(Session& session, Arguments& arguments) {
    const Vector2 point = TakePoint(session, arguments, Gesture::Wheel);
    Feed(session, WheelInput{point, {0, -arguments.Number()}});
    Feed(session, PointerInput{Move, OffScreen});
}

void ScrollTo(Session& session, Arguments& arguments) {
    const Target target(arguments);
    // A list that is still being filled, as the home's is in a window, may not hold it yet.
    std::vector<GameObject*> matches;
    session.WaitFor(Patience, [&]() -> std::optional<std::string> {
        matches = Lists::Where(target.Matches(), &GameObject::IsActiveInHierarchy);
        if (matches.empty()) return target.ToString() + " is not there";
        return std::nullopt;
    });
    for (const GameObject* above = matches[0]->ParentObject(); above; above = above->ParentObject()) {
        if (const Handle<ScrollRect> list = above->GetComponent<ScrollRect>()) list->Reveal(matches[0]);
    }
    session.Step();
}

void Type(Session& session, Arguments& arguments) {
    session.WaitFor(Patience, []() -> std::optional<std::string> {
        if (EventSystem::Current().KeyboardFocus()) return std::nullopt;
        return "no field has the focus";
    });
    for (const char32_t character : Strings::ToUtf32(arguments.Rest()))
        Feed(session, TextInput{Strings::ToUtf8(character)});
}

constexpr std::pair<std::string_view, Key> KeyNames[] = {
    {"back", Key::Back},
    {"enter", Key::Enter},
    {"backspace", Key::Backspace},
    {"delete", Key::Delete},
    {"left", Key::Left},
    {"right", Key::Right},
    {"home", Key::Home},
    {"end", Key::End},
    {"tab", Key::Tab},
    {"copy", Key::Copy},
    {"cut", Key::Cut},
    {"paste", Key::Paste},
    {"select-all", Key::SelectAll},
};

void PressKey(Session& session, Arguments& arguments) {
    const bool shift = arguments.Accept("shift");
    for (const auto& [name, key] : KeyNames) {
        if (!arguments.Accept(name)) continue;
        Feed(session, KeyInput{.Code = key, .IsDown = true, .Shift = shift});
        return Feed(session, KeyInput{.Code = key, .IsDown = false, .Shift = shift});
    }
    throw CommandError("there is no such key");
}

const bool Registered = RegisterCommands({
    {"tap", "TARGET [at X Y]|at X Y [TIME]",
     "tap it, or hold it that long; fails if it stays hidden, covered, disabled or inert", Tap},
    {"tap link", "TARGET ADDRESS", "tap the first link on it whose address holds that text", TapLink},
    {"wait ready", "TARGET", "wait until a tap would reach it, as `tap` does, and do not tap", AwaitReady},
    {"hold", "TARGET [at X Y]|at X Y", "put a finger down on it and leave it there, to look at a press", Hold},
    {"lift", "", "lift the finger that `hold` put down", LiftHeld},
    {"drag", "TARGET [at X Y]|at X Y DX DY|to TARGET [at X Y] SECONDS",
     "drag from it, to the right and down, or onto the other target", Drag},
    {"wheel", "TARGET [at X Y]|at X Y NOTCHES", "turn the wheel over it, towards the end of a list", Wheel},
    {"scroll to", "TARGET", "wait until it is there, and bring it into view in the scroll lists around it", ScrollTo},
    {"type", "TEXT", "type into the field that has the focus", Type},
    {"key", "[shift] NAME", "enter, back, backspace, delete, left, right, home, end, select-all, copy, cut, paste",
     PressKey},
});

}  // namespace

GameObject* ReceiverOf(GameObject* hit, Gesture gesture) {
    const auto handles = [gesture](const Ref<Component>& component) { return Handles(component, gesture); };
    while (hit && !Lists::Any(hit->Components(), handles)) hit = hit->ParentObject();
    return hit;
}

std::optional<std::string> Miss(GameObject& object, Vector2 point, Gesture gesture) {
    const Handle<GameObject> hit = HitTest(point);
    GameObject* receiver = ReceiverOf(hit.Get(), gesture);
    const bool arrives = hit && (hit->IsInside(&object) || (receiver && object.IsInside(receiver)));
    if (hit && !arrives) return "is covered by " + hit->HierarchyPath();
    if (!receiver) return "takes no such input";
    const Handle<Selectable> control = receiver->GetComponent<Selectable>();
    if (control && !control->IsInteractable()) return "is disabled";
    if (gesture == Gesture::Tap && LeadsNowhere(*receiver)) return "leads nowhere";
    return std::nullopt;
}

void Feed(Session& session, InputEvent input) {
    if (Stage::Current().IsPaused()) throw CommandError("the game is in the background");
    EventSystem::Current().Feed(std::move(input));
    session.Step();
}

void Lift(Session& session, Vector2 point) {
    Feed(session, PointerInput{Up, point});
    Feed(session, PointerInput{Move, OffScreen});
}

}  // namespace Velkor::Drive
