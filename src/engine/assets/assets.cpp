/*
 * Serves requests for assets from the AssetStore of the current stage, and finds files in that
 * stage's asset folders. Colours are resolved through a palette document whose entries may name
 * one another, with hex as the last resort. Templates and scenes can be built ahead by one
 * coroutine that spreads the work over frames in which no scene loads, dependencies first. A scene
 * load can be held back from activating until that coroutine has ended.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <chrono>
#include <set>

#include <fmt/format.h>

#include "base/scope_guard.h"
#include "base/strings.h"
#include "base/threads.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/document_cache.h"
#include "engine/assets/object_builder.h"
#include "engine/scene/stage.h"
#include "engine/scene/waits.h"

namespace Velkor::Assets {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PaletteName = "design/colors";
// Each token is replaced by its own text, one level deeper. Depths 0 to 8 are tried, so a token
// that names itself is given up at depth 9 instead of recursing without end.
constexpr int MaximumAliasDepth = 8;

// Looks at whole path components: `a..b` passes, while `a/../b` is refused although it would end
// up inside.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

std::optional<std::string> TokenText(std::string_view name) {
    try {
        const AssetNode palette = Document(PaletteName);
        const AssetNode* token = palette.Find(name);
        return token ? std::optional(token->Text()) : std::nullopt;
    } catch (const AssetNotFoundError&) {
        return std::nullopt;
    }
}

std::optional<Color> ParseColor(std::string_view text, int depth) {
    if (depth > MaximumAliasDepth) return std::nullopt;
    // For `ink 50%` the space is at 3 and the size is 7, which leaves `ink` and the two characters
    // `50`, for an alpha of 0.5. The depth stays the same, as the text gets shorter each time.
    if (const std::size_t space = text.rfind(' '); space != text.npos && text.ends_with('%')) {
        const auto color = ParseColor(text.substr(0, space), depth);
        const auto percent = Strings::ParseDouble(text.substr(space + 1, text.size() - space - 2));
        if (!color || !percent) return std::nullopt;
        return color->WithAlpha(static_cast<float>(*percent / 100));
    }
    // Asked before the fixed names, so a palette may give `white` another value.
    if (const auto token = TokenText(text)) return ParseColor(*token, depth + 1);
    if (text == "white") return Color::White;
    if (text == "black") return Color::Black;
    if (text == "clear") return Color::Clear;
    return Color::FromHex(text);
}

/// The next frame in which no scene loads.
Task<> NextQuietFrame() {
    do {
        co_await Wait::NextFrame();
    } while (Stage::Current().HasLoadedSceneThisFrame());
}

/// Builds the templates that the file names, then the file itself, a slice of them in each quiet frame, until the file
/// has been built, by this or by whoever needed it first. The screen that needed it has frames of its own to keep.
/// The file itself copies in all that it uses, which as a rule makes it the largest step by far: it starts a frame of
/// its own, so that it never comes on top of a slice that has had its time.
Task<> Prepare(std::string file, bool isScene, std::chrono::milliseconds perFrame) {
    // The frame that asks is often one in which a screen opens.
    co_await NextQuietFrame();
    AssetStore& store = AssetStore::Current();
    const std::vector<std::string> builds = store.TemplatesUnder(file);
    auto sliceStarted = MainThread::BudgetTime();
    bool sliceHasBuilt = false;
    // The file itself comes last in the list, which is how it is recognised. Whether it has been
    // built is asked again in each round, as others can build it during the waits.
    for (std::size_t index = 0; index < builds.size() && !store.IsBuilt(file); ++index) {
        const bool isFile = index + 1 == builds.size();
        if (!isFile && store.IsBuilt(builds[index])) continue;
        if (isFile && sliceHasBuilt) {
            co_await NextQuietFrame();
            if (store.IsBuilt(file)) break;
        }
        try {
            isFile&& isScene ? store.SceneInFile(file) : store.Template(builds[index]);
        } catch (const AssetError&) {
        }
        sliceHasBuilt = true;
        // The time is compared after a build, so a slice may overrun by one template: with 16 ms,
        // two builds of 10 ms both run before the wait. Clearing the flag lets the file, if it
        // comes next, use the new frame without a second wait.
        if (!isFile && MainThread::BudgetTime() - sliceStarted >= perFrame) {
            co_await NextQuietFrame();
            sliceStarted = MainThread::BudgetTime();
            sliceHasBuilt = false;
        }
    }
}

Task<> ActivateOnceBuilt(Ref<SceneLoad> load, std::string sceneName, std::chrono::milliseconds perFrame) {
    // Runs however the coroutine ends, also by an exception from the preparation, so that the load
    // is not left held back.
    const ScopeGuard activate([&load] { load->AllowSceneActivation = true; });
    // A scene that does not exist is for the load to report.
    const std::optional<std::string> file = [&]() -> std::optional<std::string> {
        try {
            return AssetStore::Current().SceneFile(sceneName);
        } catch (const AssetNotFoundError&) {
            return std::nullopt;
        }
    }();
    if (file) co_await Prepare(*file, true, perFrame);
}

}  // namespace

std::optional<fs::path> FindFile(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : Stage::Current().AssetFolders()) {
        std::error_code unreadable;
        if (fs::is_regular_file(folder / path, unreadable)) return folder / path;
    }
    return std::nullopt;
}

std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    std::set<std::string> files;
    for (const fs::path& root : Stage::Current().AssetFolders()) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            // The path is relative to the asset folder and not to `folder`, so FindFile() accepts
            // it; the set drops one that several asset folders share. The extension is compared
            // with its dot.
            if (entry.path().extension() == extension) files.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {files.begin(), files.end()};
}

void PrefetchDocuments(std::vector<std::string> folders) {
    DocumentCache::Shared().Prefetch(Stage::Current().AssetFolders(), std::move(folders));
}

AssetNode Document(std::string_view name) {
    return AssetStore::Current().Document(name);
}

Task<> PrepareTemplate(std::string name, std::chrono::milliseconds perFrame) {
    return Prepare(std::move(name), false, perFrame);
}

Task<> PrepareScene(std::string sceneName, std::chrono::milliseconds perFrame) {
    // Not a coroutine itself: the scene is looked up during the call, so an unknown one throws
    // here and not from the task.
    return Prepare(AssetStore::Current().SceneFile(sceneName), true, perFrame);
}

Ref<SceneLoad> LoadSceneOnceBuilt(std::string sceneName, std::chrono::milliseconds perFrame) {
    const Ref<SceneLoad> load = Stage::Current().LoadScene(sceneName);
    // Has to come before the coroutine starts, which for an unknown scene has nothing to wait for
    // and may set this to true at once.
    load->AllowSceneActivation = false;
    ActivateOnceBuilt(load, std::move(sceneName), perFrame);
    return load;
}

Handle<GameObject> LoadTemplate(std::string_view name) {
    return AssetStore::Current().Template(std::string(name)).Root;
}

Color ColorNamed(std::string_view text) {
    if (const auto color = ParseColor(text, 0)) return *color;
    throw AssetNotFoundError(fmt::format("'{}' is neither a hex colour nor one of {}.yaml", text, PaletteName));
}

void ApplyOverrides(const AnyObject& object, const AssetNode& overrides) {
    ObjectBuilder::ApplyOverrides(*object->GetObject(), overrides);
}

Instance Untyped::Load(const std::type_info& id, const TypeInfo* type, std::string_view name) {
    const Instance asset = AssetStore::Current().Load(id, type, std::string(name));
    const bool areClasses = type && asset.Type && type->Kind == TypeKind::Class && asset.Type->Kind == TypeKind::Class;
    // Objects are left to the cast in Load<T>(). For other data that function casts the address to
    // T, so a class that does not derive from T has to be stopped here.
    if (areClasses && !asset.AsObject && !asset.Type->As<ClassType>().DerivesFrom(type->As<ClassType>())) {
        throw AssetError(fmt::format("{} is a {}, not a {}", name, asset.Type->Name, type->Name));
    }
    return asset;
}

std::uint64_t Untyped::Generation() {
    return AssetStore::Current().Generation();
}

void Untyped::ThrowMissingComponent(std::string_view name, const std::type_info& component) {
    throw AssetError(fmt::format("the root of {} has no {}", name, ShortNameOf(component)));
}

}  // namespace Velkor::Assets
