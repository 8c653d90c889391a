/*
 * Makes script commands out of conditions on the running game. A condition first takes its words
 * off the line and returns a check, which gives nothing while the condition holds and otherwise
 * the reason why it does not. Await hands that check to the session with a time limit, while
 * Expect asks it once, on the spot, and turns a reason into a CommandError. One condition can
 * therefore serve both families of commands.
 */
#include <fmt/format.h>

#include "base/lists.h"
#include "base/strings.h"
#include "driver/session.h"
#include "driver/view.h"
#include "engine/controls/selectable.h"

namespace Velkor::Drive {
namespace {

/// Long enough for a whole round.
constexpr TimeSpan DefaultLimit = TimeSpan::FromSeconds(90);

using Reason = std::optional<std::string>;

Reason Unless(bool holds, const Target& target, std::string_view complaint) {
    return holds ? Reason() : fmt::format("{} {}", target.ToString(), complaint);
}

// Each of these takes a condition's arguments, and gives what tells whether it holds.

Session::Obstacle Visible(Arguments& arguments) {
    // The target is read off the line now, but the search runs anew at each check, so objects that
    // appear later are found.
    return [target = Target(arguments)] {
        return Unless(!target.Matches().empty() && !View().Find(target).empty(), target, "is not visible");
    };
}

Session::Obstacle Gone(Arguments& arguments) {
    return [target = Target(arguments)] { return Unless(View().Find(target).empty(), target, "is still visible"); };
}

Session::Obstacle SceneLoaded(Arguments& arguments) {
    return [name = arguments.Word()] {
        return Stage::Current().FindScene(name) ? Reason() : fmt::format("the scene {} is not loaded", name);
    };
}

void CollectTexts(const GameObject& object, std::vector<std::string>& texts) {
    // An inactive object ends the walk here, so labels below it never count, even those that are
    // active themselves.
    if (!object.IsActiveSelf()) return;
    if (std::string text = TextOf(object); !text.empty()) texts.push_back(std::move(text));
    for (const Ref<GameObject>& child : object.ChildObjects()) CollectTexts(*child, texts);
}

Session::Obstacle ShowsText(Arguments& arguments) {
    const Target target(arguments);
    return [target, pattern = arguments.Word()] {
        std::vector<std::string> texts;
        for (const GameObject* object : View().Find(target)) CollectTexts(*object, texts);
        const bool shown = Lists::Any(texts, [&](const std::string& text) { return MatchesText(text, pattern); });
        // With the labels Play and Shop the complaint ends in: shows "Play", "Shop". With no texts
        // at all it ends in: shows "".
        return Unless(shown, target, fmt::format("shows \"{}\"", Strings::Join(texts, "\", \"")));
    };
}

// A target without a control satisfies neither form, so `expect disabled` is not the opposite of
// `expect enabled`. One match is enough: where a target matches an enabled and a disabled control,
// both commands pass.
template <bool Wanted>
Session::Obstacle Interactable(Arguments& arguments) {
    return [target = Target(arguments)] {
        const bool found = Lists::Any(View().Find(target), [](const GameObject* object) {
            // Looking downwards first and then upwards lets a script name either a panel around a
            // button or the label on it.
            Handle<Selectable> control = object->GetComponentInChildren<Selectable>();
            if (!control) control = object->GetComponentInParent<Selectable>();
            return control && (control->IsEnabled() && control->IsInteractable()) == Wanted;
        });
        return Unless(found, target, Wanted ? "is no visible, enabled control" : "is no visible, disabled control");
    };
}

Session::Obstacle QuitRequested(Arguments&) {
    return [] { return Stage::Current().IsQuitRequested() ? Reason() : "the game has not asked to quit"; };
}

using Condition = Session::Obstacle (*)(Arguments&);

template <Condition Take>
void Await(Session& session, Arguments& arguments) {
    // The condition must take its words first, as `within` follows them: `wait gone TARGET within
    // 5s` gives up after five seconds, and without `within` the limit is 90.
    const Session::Obstacle obstacle = Take(arguments);
    session.WaitFor(arguments.Accept("within") ? arguments.Duration() : DefaultLimit, obstacle);
}

template <Condition Take>
void Expect(Session&, Arguments& arguments) {
    if (const Reason reason = Take(arguments)()) throw CommandError(*reason);
}

void AwaitTimeOrTarget(Session& session, Arguments& arguments) {
    // A line that goes on with a time just plays for that long and reads no `within`.
    arguments.NextIsDuration() ? session.RunFor(arguments.Duration()) : Await<Visible>(session, arguments);
}

void ExpectError(Session& session, Arguments& arguments) {
    session.ExpectError(arguments.Rest());
}

const bool Registered = RegisterCommands({
    {"wait", "TIME|TARGET", "let time pass, or wait until it is visible (90s, or add: within TIME)", AwaitTimeOrTarget},
    {"wait gone", "TARGET", "wait until it is not visible", Await<Gone>},
    {"wait scene", "NAME", "wait until the scene is loaded", Await<SceneLoaded>},
    {"wait text", "TARGET \"TEXT\"", "wait until a label on it or inside it shows the text", Await<ShowsText>},
    {"wait enabled", "TARGET", "wait until the control is interactable", Await<Interactable<true>>},
    {"wait quit", "", "wait until the game asks to quit", Await<QuitRequested>},
    {"expect", "TARGET", "it is visible now", Expect<Visible>},
    {"expect gone", "TARGET", "it is not visible now", Expect<Gone>},
    {"expect scene", "NAME", "the scene is loaded now", Expect<SceneLoaded>},
    {"expect text", "TARGET \"TEXT\"", "a label on it or inside it shows the text now", Expect<ShowsText>},
    {"expect enabled", "TARGET", "the control is interactable now", Expect<Interactable<true>>},
    {"expect disabled", "TARGET", "the control is not interactable now", Expect<Interactable<false>>},
    {"expect error", "TEXT", "errors holding the text may be logged from here on, and one must", ExpectError,
     Needs::Nothing},
});

}  // namespace
}  // namespace Velkor::Drive
