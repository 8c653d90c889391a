#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/files.h"
#include "base/time_span.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace Velkor {

class Lifecycle;
class Scheduler;

/// The places in a frame where the engine's other parts do their work. A whole frame is:
/// posted work, scene loads, Input, OnStart, fixed steps, OnUpdate, waits and calls, Tweens, OnStart again,
/// OnLateUpdate, destruction, Layout, Meshes, Draw, end-of-frame waits, destruction, FrameEnd. Layout also runs right
/// after a scene has loaded, and again after the components' first notice of their size.
enum class FramePhase { Input, Tweens, Layout, Meshes, Draw, FrameEnd };

/// The running engine: its scenes, its frame loop and its systems. One exists at a time. Its end destroys every object
/// and cancels every pending task, and another may then be made.
class Stage {
public:
    explicit Stage(std::vector<std::filesystem::path> assetRoots = AssetRoots());
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Throws InvalidOperationError when there is none.
    static Stage& Current();
    static bool Exists();

    /// Runs one frame, as long as the time that Clock says has passed since the last. In the background it only runs
    /// posted work.
    void Step();
    /// How often whoever owns the stage should call Step().
    int TargetFrameRate = 30;
    TimeSpan FrameInterval() const;

    Event<>& Phase(FramePhase phase) { return Phases_[static_cast<std::size_t>(phase)]; }

    /// The stage's one T, an Object that is made on first use. Systems end after the last game object, latest first.
    template <class T>
    T& System() {
        static const std::size_t slot = NewSystemSlot();
        if (void* system = FindSystem(slot)) return *static_cast<T*>(system);
        const Ref<T> system = New<T>();
        AddSystem(slot, system.Get(), system);
        return *system;
    }

    /// Grows with every change that may show. The scene graph counts its own; graphics call MarkChanged(), or
    /// MarkLookChanged() for a change of their looks alone.
    static std::uint64_t Revision() {
        IsRevisionRead_ = true;
        return Revision_;
    }
    static void MarkChanged() {
        ++Revision_;
        ++PlacementRevision_;
        IsRevisionRead_ = IsPlacementRevisionRead_ = false;
    }
    /// Grows with every change but those of how a graphic looks where it is: what the pointer meets changes only with
    /// it.
    static std::uint64_t PlacementRevision() {
        IsPlacementRevisionRead_ = true;
        return PlacementRevision_;
    }
    /// A graphic looks different, in the same place, at the same size and to the pointer alike.
    static void MarkLookChanged() {
        ++Revision_;
        IsRevisionRead_ = false;
    }
    /// Whether both revisions have grown since they were last read, so that MarkChanged() would tell nobody anything
    /// new: a change that is costly to find out whether it shows need not be looked into then.
    static bool IsChangeMarked() { return !IsRevisionRead_ && !IsPlacementRevisionRead_; }

    /// Loads "MarathonScene" from marathon_scene.yaml, wherever that lies under scenes/. Loads finish in order.
    Ref<SceneLoad> LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Destroys the scene on the next frame. The last scene that was loaded becomes active in its place.
    Task<> UnloadScene(Handle<Scene> scene);
    /// Adds an empty scene.
    Handle<Scene> CreateScene(std::string name);
    /// The latest of that name, or null.
    Handle<Scene> FindScene(std::string_view name) const;
    /// In the order of loading, after the persistent one.
    const std::vector<Ref<Scene>>& Scenes() const { return Scenes_; }
    Handle<Scene> PersistentScene() const { return Scenes_.front(); }
    /// Where new root objects go. At first it is an empty scene without a name.
    Handle<Scene> ActiveScene() const { return ActiveScene_; }
    void SetActiveScene(const Handle<Scene>& scene);
    Event<Handle<Scene>> SceneLoaded;
    /// Such a frame has enough to do, and work that can wait should.
    bool HasLoadedSceneThisFrame() const { return LastLoadFrame_ == Time::FrameCount(); }
    /// The main thread's processor time since the last frame ended, as MainThread::BudgetTime() counts it. Between
    /// frames the next frame carries it, since nothing is drawn until that frame has run too.
    std::chrono::nanoseconds WorkSinceLastFrame() const;

    /// Goes to the background or comes back: tells the components, then `PauseChanged`.
    void SetPaused(bool paused);
    bool IsPaused() const { return Paused_; }
    Event<bool> PauseChanged;

    /// Asks the stage's owner to end it. Components hear OnAppQuit as the stage ends.
    void RequestQuit() { QuitRequested_ = true; }
    bool IsQuitRequested() const { return QuitRequested_; }

    const std::vector<std::filesystem::path>& AssetFolders() const { return AssetFolders_; }

private:
    friend class Lifecycle;
    friend class Scheduler;

    struct SystemEntry {
        std::size_t Slot;
        Ref<Object> Owner;
    };

    static std::size_t NewSystemSlot();
    void* FindSystem(std::size_t slot) const { return slot < SystemSlots_.size() ? SystemSlots_[slot] : nullptr; }
    void AddSystem(std::size_t slot, void* address, Ref<Object> owner);
    void EndSystems();

    void RunPhase(FramePhase phase);
    void RunFixedSteps();
    void RunLayout();
    void RunFrame();
    void FinishLoads();
    void FinishLoad(SceneLoad& load);
    void NotifyComponents(const std::function<void(Component&)>& notify);
    void DestroyScenes(std::vector<Ref<Scene>> scenes);
    void ReturnFreedMemoryLater();
    void ReturnFreedMemoryIfDue();

    static inline std::uint64_t Revision_ = 1;
    static inline std::uint64_t PlacementRevision_ = 1;
    static inline bool IsRevisionRead_ = true;
    static inline bool IsPlacementRevisionRead_ = true;

    const std::vector<std::filesystem::path> AssetFolders_;
    const std::unique_ptr<Lifecycle> Lifecycle_;
    const std::unique_ptr<Scheduler> Scheduler_;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::FrameEnd) + 1> Phases_;
    std::vector<void*> SystemSlots_;
    std::vector<SystemEntry> Systems_;
    std::vector<Ref<Scene>> Scenes_;
    std::vector<Ref<SceneLoad>> Loads_;
    Handle<Scene> ActiveScene_;
    std::int64_t LastLoadFrame_ = -1;
    std::chrono::nanoseconds LastFrameEnded_{};
    /// The frame has already read the time at which it ended into LastFrameEnded_.
    bool IsFrameEndTimed_ = false;
    bool Paused_ = false;
    bool QuitRequested_ = false;
    bool Stepping_ = false;
    bool IsReturningMemory_ = false;
    bool IsMemoryReturnDue_ = false;
};

}  // namespace Velkor
