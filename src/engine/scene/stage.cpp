#include "engine/scene/stage.h"

#include <algorithm>
#include <utility>

#include "base/heap.h"
#include "base/logging.h"
#include "base/threads.h"
#include "engine/assets/asset_store.h"
#include "engine/scene/cloner.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace Velkor {
namespace {

Stage* CurrentStage = nullptr;

/// Work that is cut short may start more work; what still does so after this many rounds is given up on.
constexpr int MaximumShutdownRounds = 16;
/// Long enough for the tasks and callbacks that still held a destroyed scene to let go of it.
constexpr TimeSpan MemoryReturnDelay = TimeSpan::FromSeconds(1);
/// What a frame spends at most on freeing destroyed objects; a large screen that closes is freed over several frames.
constexpr std::chrono::microseconds ReleaseBudgetPerFrame(300);
/// The main thread's work in a frame, that between frames included, up to which freeing may add to it. A frame that has
/// done more frees only the one slice that keeps freeing moving: the frame that closes a screen is as a rule the one
/// that opens the next.
constexpr std::chrono::microseconds FrameShareForFreeing(1500);

template <class... Args>
void InvokeLogged(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    try {
        event.Invoke(args...);
    } catch (...) {
        Log::E("Stage", std::current_exception());
    }
}

}  // namespace

Stage::Stage(std::vector<std::filesystem::path> assetRoots)
    : AssetFolders_(std::move(assetRoots)),
      Lifecycle_(std::make_unique<Lifecycle>()),
      Scheduler_(std::make_unique<Scheduler>()) {
    if (CurrentStage) throw InvalidOperationError("There is a stage already.");
    CurrentStage = this;
    Heap::KeepLittleFree();
    Scenes_.push_back(New<Scene>("Persistent", true));
    ActiveScene_ = CreateScene("");
    LastFrameEnded_ = MainThread::BudgetTime();
}

Stage::~Stage() {
    NotifyComponents([](Component& component) { Lifecycle::Call(component, &Component::OnAppQuit); });
    for (int round = 0; round < MaximumShutdownRounds; ++round) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& scene : Scenes_) roots.insert(roots.end(), scene->Roots_.begin(), scene->Roots_.end());
        Lifecycle_->DestroyNow(roots);
        Lifecycle_->DestroyDoomed();
        const bool hadWaits = Scheduler_->CancelAll();
        CancelPendingTasks();
        const bool hadPosts = MainThread::Drain();
        if (roots.empty() && !hadWaits && !hadPosts) break;
    }
    Lifecycle_->ReleaseRemains();
    std::exchange(Loads_, {});
    EndSystems();
    CurrentStage = nullptr;
}

Stage& Stage::Current() {
    if (!CurrentStage) throw InvalidOperationError("There is no stage.");
    return *CurrentStage;
}

bool Stage::Exists() {
    return CurrentStage != nullptr;
}

std::size_t Stage::NewSystemSlot() {
    static std::size_t count = 0;
    return count++;
}

void Stage::AddSystem(std::size_t slot, void* address, Ref<Object> owner) {
    if (slot >= SystemSlots_.size()) SystemSlots_.resize(slot + 1);
    SystemSlots_[slot] = address;
    Systems_.push_back({slot, std::move(owner)});
}

void Stage::EndSystems() {
    // Assets may hold resources of systems that were made after the store.
    System<AssetStore>().Clear();
    while (!Systems_.empty()) {
        const SystemEntry last = std::move(Systems_.back());
        Systems_.pop_back();
        SystemSlots_[last.Slot] = nullptr;
    }
}

TimeSpan Stage::FrameInterval() const {
    // Rounded up, so that a second's worth of frames is never short of a second.
    return TimeSpan::FromTicks((TimeSpan::TicksPerSecond + TargetFrameRate - 1) / TargetFrameRate);
}

void Stage::Step() {
    if (std::exchange(Stepping_, true)) throw InvalidOperationError("A frame cannot run inside another.");
    // On every path out of the frame; a guard of its own, since a ScopeGuard's action would be made anew every frame.
    struct Done {
        Stage& Ending;
        ~Done() {
            Ending.Stepping_ = false;
            if (!std::exchange(Ending.IsFrameEndTimed_, false)) Ending.LastFrameEnded_ = MainThread::BudgetTime();
        }
    };
    const Done done{*this};
    if (Paused_) {
        MainThread::Drain();
    } else {
        RunFrame();
    }
}

std::chrono::nanoseconds Stage::WorkSinceLastFrame() const {
    return MainThread::BudgetTime() - LastFrameEnded_;
}

void Stage::RunFrame() {
    Scheduler_->BeginFrame();
    MainThread::Drain();
    FinishLoads();
    RunPhase(FramePhase::Input);
    Lifecycle_->StartComponents();
    RunFixedSteps();
    Lifecycle_->RunLoop(Lifecycle::Update);
    Scheduler_->Run(Scheduler::Queue::Frame);
    RunPhase(FramePhase::Tweens);
    // What this frame made so far starts before it is first drawn.
    Lifecycle_->StartComponents();
    Lifecycle_->RunLoop(Lifecycle::LateUpdate);
    Lifecycle_->DestroyDoomed();
    RunLayout();
    RunPhase(FramePhase::Meshes);
    RunPhase(FramePhase::Draw);
    Scheduler_->Run(Scheduler::Queue::EndOfFrame);
    Lifecycle_->DestroyDoomed();
    RunPhase(FramePhase::FrameEnd);
    // The thread's processor time is a system call to read, and a frame at rest has little else to do.
    const std::chrono::nanoseconds ended = MainThread::BudgetTime();
    const bool freed = Lifecycle_->ReleaseRemains(std::clamp<std::chrono::nanoseconds>(
        FrameShareForFreeing - (ended - LastFrameEnded_), {}, ReleaseBudgetPerFrame));
    if (freed) return;
    LastFrameEnded_ = ended;
    IsFrameEndTimed_ = true;
    ReturnFreedMemoryIfDue();
}

void Stage::RunPhase(FramePhase phase) {
    InvokeLogged(Phase(phase));
}

void Stage::RunFixedSteps() {
    while (Scheduler_->NextFixedStep()) {
        Lifecycle_->RunLoop(Lifecycle::FixedUpdate);
        Scheduler_->Run(Scheduler::Queue::FixedStep);
    }
}

void Stage::RunLayout() {
    RunPhase(FramePhase::Layout);
    if (Lifecycle_->AnnounceFirstLayout()) RunPhase(FramePhase::Layout);
}

Ref<SceneLoad> Stage::LoadScene(std::string name, LoadSceneMode mode) {
    const auto load = New<SceneLoad>();
    load->Name_ = std::move(name);
    load->Mode_ = mode;
    Loads_.push_back(load);
    return load;
}

void Stage::FinishLoads() {
    // A load that is asked for meanwhile waits for the next frame, so that its caller can still withhold it.
    for (std::size_t due = Loads_.size(); due > 0; --due) {
        const Ref<SceneLoad> load = Loads_.front();
        load->Progress_ = SceneLoad::ReadyProgress;
        if (!load->AllowSceneActivation) return;
        if (load->WaitsForRoom && !load->HasWaitedForRoom_ && WorkSinceLastFrame() >= *load->WaitsForRoom) {
            load->HasWaitedForRoom_ = true;
            return;
        }
        Loads_.erase(Loads_.begin());
        LastLoadFrame_ = Time::FrameCount();
        try {
            FinishLoad(*load);
        } catch (...) {
            load->Done_.TrySetException(std::current_exception());
        }
    }
}

void Stage::FinishLoad(SceneLoad& load) {
    const Ref<GameObject> holder = System<AssetStore>().SceneNamed(load.Name_).Root;
    const std::vector<Ref<Scene>> earlier(Scenes_.begin() + 1, Scenes_.end());
    const Ref<Scene> scene = CreateScene(load.Name_).Lock();
    if (load.Mode_ == LoadSceneMode::Single) DestroyScenes(earlier);
    Cloner::InstantiateScene(*holder, *scene);
    RunPhase(FramePhase::Layout);
    // What building and laying out the scene needed only meanwhile is freed by the time this comes due.
    ReturnFreedMemoryLater();
    load.Progress_ = 1;
    InvokeLogged(SceneLoaded, scene);
    load.Done_.TrySetResult(scene);
}

Task<> Stage::UnloadScene(Handle<Scene> scene) {
    if (scene && scene->IsPersistent) throw InvalidOperationError("The persistent scene cannot be unloaded.");
    const TaskCompletionSource<> unloaded;
    Scheduler::Schedule(Scheduler::In(Scheduler::Queue::Frame), nullptr, [this, scene, unloaded] {
        if (scene) DestroyScenes({scene.Lock()});
        unloaded.TrySetResult();
    });
    return unloaded.GetTask();
}

void Stage::DestroyScenes(std::vector<Ref<Scene>> scenes) {
    // Destroy hooks may make new roots, which must not outlive their scene.
    for (int round = 0; round < MaximumShutdownRounds; ++round) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& scene : scenes) roots.insert(roots.end(), scene->Roots_.begin(), scene->Roots_.end());
        if (roots.empty()) break;
        Lifecycle_->DestroyNow(roots);
    }
    for (const auto& scene : scenes) {
        std::erase(Scenes_, scene);
        scene->MarkDestroyed();
    }
    if (!ActiveScene_) ActiveScene_ = Scenes_.size() > 1 ? Handle<Scene>(Scenes_.back()) : CreateScene("");
    ReturnFreedMemoryLater();
}

void Stage::ReturnFreedMemoryLater() {
    // What a scene held is freed by the end of the frame, or soon after by the tasks that still held it; the
    // allocator keeps those pages until it is asked to let go of them.
    if (std::exchange(IsReturningMemory_, true)) return;
    Scheduler::Schedule(Scheduler::AfterRealTime(MemoryReturnDelay), nullptr, [this] { IsMemoryReturnDue_ = true; });
}

void Stage::ReturnFreedMemoryIfDue() {
    // The heap is locked while it lets go, for many milliseconds when much lies free, and a thread that allocates or
    // frees meanwhile waits. So it starts once a frame has been built, shown and has nothing left to free, when the
    // main thread mostly sleeps until the next one.
    if (!std::exchange(IsMemoryReturnDue_, false)) return;
    IsReturningMemory_ = false;
    [[maybe_unused]] const Task<> returned = RunOnWorker(&Heap::ReturnFreePages);
}

Handle<Scene> Stage::CreateScene(std::string name) {
    return Scenes_.emplace_back(New<Scene>(std::move(name), false));
}

Handle<Scene> Stage::FindScene(std::string_view name) const {
    const auto found = std::find_if(Scenes_.rbegin(), Scenes_.rend(), [&](auto& scene) { return scene->Name == name; });
    return found == Scenes_.rend() ? nullptr : *found;
}

void Stage::SetActiveScene(const Handle<Scene>& scene) {
    ActiveScene_ = NotNull(scene, "scene");
}

void Stage::SetPaused(bool paused) {
    if (std::exchange(Paused_, paused) == paused) return;
    if (!paused) Scheduler_->SkipToPresent();
    NotifyComponents([paused](Component& component) { Lifecycle::Call(component, &Component::OnAppPause, paused); });
    InvokeLogged(PauseChanged, paused);
}

void Stage::NotifyComponents(const std::function<void(Component&)>& notify) {
    std::vector<Handle<Component>> components;
    for (const auto& scene : Scenes_) {
        for (const auto& root : scene->Roots_) {
            std::ranges::copy(root->GetComponentsInChildren<Component>(), std::back_inserter(components));
        }
    }
    for (const auto& component : components) {
        if (component && component->Running_) notify(*component);
    }
}

}  // namespace Velkor
