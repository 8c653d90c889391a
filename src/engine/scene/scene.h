#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "base/task.h"
#include "engine/scene/game_object.h"

namespace Velkor {

/// A group of root objects that are loaded and unloaded together. Its handle tests false once it is unloaded.
class Scene final : public virtual Object {
public:
    Scene(std::string name, bool isPersistent) : Name(std::move(name)), IsPersistent(isPersistent) {}

    const std::string Name;
    const bool IsPersistent;

    /// A snapshot, in order.
    std::vector<Handle<GameObject>> Roots() const { return {Roots_.begin(), Roots_.end()}; }
    /// The same without a copy; not to be held while the scene changes.
    const std::vector<Ref<GameObject>>& RootObjects() const { return Roots_; }

private:
    friend class GameObject;
    friend class Stage;

    std::vector<Ref<GameObject>> Roots_;
};

enum class LoadSceneMode {
    Single,    ///< Replaces every scene but the persistent one, and becomes the active scene.
    Additive,  ///< Joins the others.
};

/// A scene on its way in. It appears at the start of the first frame on which that is allowed.
class SceneLoad final : public virtual Object {
public:
    /// Where progress stands while activation is withheld.
    static constexpr float ReadyProgress = 0.9f;

    bool AllowSceneActivation = true;
    /// A screen that opens then waits one frame, once, while the frame that it would appear in already carries that
    /// much work of the main thread, such as answers that came meanwhile: it opens in a frame that has room for it.
    std::optional<std::chrono::milliseconds> WaitsForRoom;

    float Progress() const { return Progress_; }
    bool IsDone() const { return Done_.IsCompleted(); }
    /// Ends when the scene's components are created, enabled and laid out, and before they start. It fails with
    /// AssetError, leaving the loaded scenes alone, when the scene is missing or faulty.
    Task<Handle<Scene>> Finished() const { return Done_.GetTask(); }

private:
    friend class Stage;

    std::string Name_;
    LoadSceneMode Mode_ = LoadSceneMode::Single;
    float Progress_ = 0;
    bool HasWaitedForRoom_ = false;
    TaskCompletionSource<Handle<Scene>> Done_;
};

}  // namespace Velkor
