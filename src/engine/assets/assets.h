#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection.h"
#include "base/task.h"
#include "engine/assets/asset_node.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace Velkor {

class SceneLoad;

/// The assets of the current stage, each read once and then shared; docs/assets.md describes the format. Names are
/// paths under the asset folders, without ".yaml". What is missing or faulty throws AssetError.
namespace Assets {

/// The file in the first asset folder that has it: "sprites/coin.svg". Paths that leave the folders find nothing.
std::optional<std::filesystem::path> FindFile(std::string_view path);
/// The files with that extension anywhere under the folder, as sorted paths like "sprites/coin.svg".
std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension);

/// Starts parsing the YAML files under those folders off the main thread, so that the screens that open later find
/// them parsed. What it has not reached yet is parsed when it is needed, as without it.
void PrefetchDocuments(std::vector<std::string> folders = {"design", "animations", "templates", "scenes"});

/// The parsed document, or with "design/shapes#card" one entry of it.
AssetNode Document(std::string_view name);

/// Builds the template and those that it names, those first, over the frames to come, so that a screen that uses it
/// later opens without building it. It takes about `perFrame` of the main thread's processor time in each frame, and
/// nothing of those in which a scene loads; it stops once the template has been built, by it or by whoever needed it
/// first. A template that turns out faulty is left for its user to report. By default it takes half of each frame,
/// which suits a screen that shows a countdown or waits for the network.
Task<> PrepareTemplate(std::string name, std::chrono::milliseconds perFrame = std::chrono::milliseconds(16));
/// The same for the scene that Stage::LoadScene() would load under that name.
Task<> PrepareScene(std::string sceneName, std::chrono::milliseconds perFrame = std::chrono::milliseconds(16));

/// Stage::LoadScene(), but the scene loads only once it has been built as PrepareScene() builds it, which leaves no
/// frame to build it all at once. For a scene that opens first, with no screen before it to lend its frames. The load
/// fails as Stage::LoadScene()'s does when the scene is missing or faulty.
Ref<SceneLoad> LoadSceneOnceBuilt(std::string sceneName,
                                  std::chrono::milliseconds perFrame = std::chrono::milliseconds(16));

/// The root of a template, ready for Instantiate().
Handle<GameObject> LoadTemplate(std::string_view name);

/// A colour as assets write it: "sun", "ink 50%", "2B1740".
Color ColorNamed(std::string_view text);

/// Writes what `overrides` lists (`active`, `rect`, fields of components, shorthands, `with`) onto a live object, and
/// tells the components that it touched. This is how a named layout lists only what differs.
void ApplyOverrides(const AnyObject& object, const AssetNode& overrides);

namespace Untyped {
Instance Load(const std::type_info& id, const TypeInfo* type, std::string_view name);
/// Tells the assets of the stage apart: it changes with the stage and whenever they are read afresh.
std::uint64_t Generation();
[[noreturn]] void ThrowMissingComponent(std::string_view name, const std::type_info& component);
}  // namespace Untyped

/// A component of a template's root.
template <class T>
Handle<T> LoadTemplate(std::string_view name) {
    const Handle<T> component = LoadTemplate(name)->GetComponent<T>();
    if (!component) Untyped::ThrowMissingComponent(name, typeid(T));
    return component;
}

/// What T's registered loader makes of the name (a sprite, a clip), or else a data asset read through T's field table.
template <class T>
Ref<T> Load(std::string_view name) {
    const TypeInfo* type = nullptr;
    if constexpr (requires { DescribeType(Tag<T>{}); }) type = &TypeOf<T>();
    const Instance asset = Untyped::Load(typeid(T), type, name);
    if constexpr (std::is_base_of_v<Object, T>) {
        return Ref<Object>(asset.AsObject).Cast<T>();
    } else {
        return {static_cast<T*>(asset.Type->As<ClassType>().CastTo(ClassOf<T>(), asset.Address)), asset.Owner};
    }
}

/// Load() for an asset asked for over and over by one name, as the default that each new object of a class takes, which
/// copying a screen makes by the hundred: it answers from what it found last while the stage's assets are the same,
/// without a look-up by name and type. It does not keep the asset alive. Main thread only; kept where it is asked for:
/// `static Assets::Remembered<Sprite> white("white");`
template <class T>
class Remembered {
public:
    explicit Remembered(std::string name) : Name_(std::move(name)) {}

    Ref<T> Get() {
        const std::uint64_t generation = Untyped::Generation();
        if (generation == Generation_) {
            if (Ref<T> known = Known_.Lock()) return known;
        }
        const Ref<T> asset = Load<T>(Name_);
        Known_ = asset;
        Generation_ = generation;
        return asset;
    }

private:
    std::string Name_;
    Handle<T> Known_;
    std::uint64_t Generation_ = 0;
};

}  // namespace Assets

/// `Instantiate<CardView>("templates/card", parent)`
template <class T = GameObject>
Handle<T> Instantiate(std::string_view templateName, const AnyObject& parent = nullptr) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(Assets::LoadTemplate(templateName), parent);
    } else {
        return Instantiate(Assets::LoadTemplate<T>(templateName), parent);
    }
}

}  // namespace Velkor
