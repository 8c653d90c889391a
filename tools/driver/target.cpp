/*
 * Turns what a script points at into the game objects it means. The constructor splits an unquoted
 * word into path steps, and Matches walks every scene's tree and tests each object with Fits. A
 * text is compared with the object's label, while a path is checked from its last step upwards
 * through the parents. Being on the screen plays no part here.
 */
#include "driver/target.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "base/lists.h"
#include "base/strings.h"
#include "engine/scene/stage.h"
#include "engine/text/text_label.h"

namespace Velkor::Drive {

// IsText_ is declared before Text_ and so is set first: the quotes must be asked about before Word
// takes the argument.
Target::Target(Arguments& arguments) : IsText_(arguments.NextIsQuoted()), Text_(arguments.Word()) {
    if (IsText_) return;
    for (const std::string& step : Strings::Split(Text_, "/")) Path_.push_back(ParseStep(step));
}

// "Row" gives no place, "Row[3]" gives place 3 and "Row[!Tick]" gives Without "Tick". A bracket
// that is not closed at the very end stays part of the name.
Target::Step Target::ParseStep(const std::string& text) {
    const std::size_t bracket = text.find('[');
    if (bracket == std::string::npos || !text.ends_with(']')) return {text};
    const std::string inside = text.substr(bracket + 1, text.size() - bracket - 2);
    if (inside.starts_with("!")) return {.Name = text.substr(0, bracket), .Without = inside.substr(1)};
    // Text that is no number becomes 0 and so meets the same error as a place below 1.
    const int place = Strings::ParseInt(inside).value_or(0);
    if (place < 1) throw CommandError(fmt::format("the place in '{}' must be a number from 1", text));
    return {text.substr(0, bracket), place};
}

std::string Target::ToString() const {
    return IsText_ ? fmt::format("\"{}\"", Text_) : Text_;
}

std::vector<GameObject*> Target::Matches() const {
    std::vector<GameObject*> matches;
    for (const Ref<Scene>& scene : Stage::Current().Scenes()) {
        for (const Ref<GameObject>& root : scene->RootObjects()) Collect(*root, matches);
    }
    return matches;
}

void Target::Collect(GameObject& object, std::vector<GameObject*>& matches) const {
    if (Fits(object)) matches.push_back(&object);
    for (const Ref<GameObject>& child : object.ChildObjects()) Collect(*child, matches);
}

bool Target::Fits(const GameObject& object) const {
    if (IsText_)
        return object.IsActiveInHierarchy() && object.GetComponent<TextLabel>() && MatchesText(TextOf(object), Text_);
    auto step = Path_.rbegin();
    if (!Fits(*step++, object)) return false;
    for (const GameObject* above = object.ParentObject(); above && step != Path_.rend();
         above = above->ParentObject()) {
        // Levels that do not fit are skipped. For "Dialog/Close" on a Close inside Panel inside
        // Dialog, Panel is passed over and Dialog completes the path. Taking the nearest fitting
        // parent leaves the most levels for the remaining steps.
        if (Fits(*step, *above)) ++step;
    }
    return step == Path_.rend();
}

namespace {

bool HoldsActive(const GameObject& object, const std::string& name) {
    return Lists::Any(object.ChildObjects(), [&](const Ref<GameObject>& child) {
        // An inactive child ends the search below it, so an active object under it does not count.
        return child->IsActiveSelf() && (child->Name() == name || HoldsActive(*child, name));
    });
}

}  // namespace

bool Target::Fits(const Step& step, const GameObject& object) {
    if (object.Name() != step.Name) return false;
    if (!step.Without.empty()) return !HoldsActive(object, step.Without);
    if (step.Place == 0) return true;
    int place = 0;
    const GameObject* parent = object.ParentObject();
    for (const Ref<GameObject>& sibling : parent ? parent->ChildObjects() : object.GetScene()->RootObjects()) {
        // Inactive siblings are not counted: with the second of four Rows inactive, Row[3] is the
        // fourth. The sibling that reaches the place settles the answer.
        if (sibling->IsActiveSelf() && sibling->Name() == step.Name && ++place == step.Place) return sibling == &object;
    }
    return false;
}

std::string TextOf(const GameObject& object) {
    const Handle<TextLabel> label = object.GetComponent<TextLabel>();
    return label ? Strings::Trim(Strings::Replace(label->DisplayedText(), "\n", " ")) : "";
}

bool MatchesText(const std::string& text, const std::string& pattern) {
    std::string glob;
    for (const char byte : Strings::ToLower(pattern)) {
        // Escaping these leaves '*' as the only wildcard: "Sure?" becomes "sure\?" and matches a
        // real question mark.
        if (byte == '?' || byte == '[' || byte == '\\') glob += '\\';
        glob += byte;
    }
    return fnmatch(glob.c_str(), Strings::ToLower(text).c_str(), 0) == 0;
}

}  // namespace Velkor::Drive
