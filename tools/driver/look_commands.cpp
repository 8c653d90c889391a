/*
 * Adds the script commands that picture, print and alter what is on the screen. Those that only
 * look build a View for the call; those that change objects or scenes then step the session, so
 * that the next command meets the result. A shown template stands on a backdrop in a scene of its
 * own, and both ways of showing enter their scene's name in ScenesApart. The commands register
 * themselves as a global of this file is initialised.
 */
#include <fmt/format.h>

#include "base/strings.h"
#include "driver/session.h"
#include "driver/view.h"
#include "engine/assets/assets.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"

namespace Velkor::Drive {
namespace {

constexpr std::string_view ShowScene = "Show";
/// Above the game, and below the list of a drop-down.
constexpr int ShowSortingOrder = 20000;
constexpr Color Paper = Color::FromRgb(0xFFF3DF);

/// A picture is of a screen at rest, and each of its buttons must then lead somewhere.
void Shot(Session& session, Arguments& arguments) {
    // Saved before the check, so a shot that fails over its buttons still leaves the picture to
    // look at.
    session.SaveShot(arguments.Word());
    const std::vector<std::string> idle = View().ButtonsLeadingNowhere();
    if (!idle.empty()) throw CommandError("these buttons lead nowhere: " + Strings::Join(idle, ", "));
}

void Tree(Session&, Arguments& arguments) {
    const View view;
    if (arguments.IsEmpty()) return fmt::print("{}", view.Tree());
    for (const GameObject* object : view.Find(Target(arguments))) fmt::print("{}", view.Tree(*object));
}

/// A screen of one colour that replaces whatever was shown before.
Handle<GameObject> NewBackdrop(Color color) {
    Stage& stage = Stage::Current();
    Handle<Scene> scene = stage.FindScene(ShowScene);
    // A later show finds the scene by its name and reuses it once the loop below has emptied it,
    // so backdrops do not pile up.
    if (!scene) scene = stage.CreateScene(std::string(ShowScene));
    ScenesApart().insert(std::string(ShowScene));
    for (const Handle<GameObject>& root : scene->Roots()) root->DestroyObjectNow();
    // Create is given no scene, so this one must be active before the backdrop is made.
    stage.SetActiveScene(scene);

    const Handle<GameObject> backdrop = GameObject::Create("Backdrop");
    backdrop->AddComponent<CanvasScaler>();
    backdrop->AddComponent<Canvas>()->SetSortingOrder(ShowSortingOrder);
    backdrop->AddComponent<Image>()->SetColor(color);
    return backdrop;
}

void Show(Session& session, Arguments& arguments) {
    const Handle<GameObject> original = Assets::LoadTemplate(arguments.Word());
    const Handle<GameObject> backdrop =
        NewBackdrop(arguments.Accept("on") ? Assets::ColorNamed(arguments.Rest()) : Paper);
    const Handle<GameObject> shown = Instantiate(original, backdrop);
    // A template with a canvas at its root is meant to be a screen by itself.
    if (shown->GetComponent<Canvas>() && shown->GetTransform()->Size() == Vector2(0))
        shown->GetTransform()->FillParent();
    // Adding the same amount to each layer keeps their order among themselves: layers authored at
    // 1 and 5 end at 20001 and 20005, over the backdrop at 20000. Only the new copy is changed, so
    // showing the template again does not add the amount twice.
    for (const Handle<Canvas>& layer : shown->GetComponentsInChildren<Canvas>()) {
        layer->SetSortingOrder(ShowSortingOrder + layer->SortingOrder());
    }
    shown->SetActive(true);
    session.Step();
}

void ShowWholeScene(Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    Stage::Current().LoadScene(name);
    ScenesApart().insert(name);
    session.Step();
}

// The target takes its words first and the rest is parsed as one set of overrides, applied to
// every match. With no match it throws before anything is changed.
void Set(Session& session, Arguments& arguments) {
    const Target target(arguments);
    const AssetNode overrides = AssetNode::Parse(arguments.Rest(), "script");
    const std::vector<GameObject*> matches = target.Matches();
    if (matches.empty()) throw CommandError(fmt::format("{} is not there", target.ToString()));
    for (GameObject* object : matches) Assets::ApplyOverrides(object, overrides);
    session.Step();
}

const bool Registered = RegisterCommands({
    {"shot", "FILE.png", "save a picture under the output folder; fails if a button in it leads nowhere", Shot},
    {"tree", "[TARGET]", "print the visible objects: left,top widthxheight \"text\" <control>", Tree},
    {"show", "TEMPLATE [on COLOUR]", "show one template by itself; as the first command, without the game", Show,
     Needs::Stage},
    {"show scene", "NAME", "load a scene as it is authored, with no scene data", ShowWholeScene, Needs::Stage},
    {"set", "TARGET {OVERRIDES}", "change objects as an asset would: set Title {text: Hello}", Set},
});

}  // namespace
}  // namespace Velkor::Drive
