#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <vector>

#include "base/logging.h"
#include "engine/scene/component.h"

namespace Velkor {

/// The part of the stage that runs components' hooks, from creation to destruction. Internal to the scene graph.
class Lifecycle {
public:
    enum Loop { Update, LateUpdate, FixedUpdate, LoopCount };

    static Lifecycle& Current();

    /// Logs what the hook throws.
    template <class... Args>
    static void Call(Component& component, void (Component::*hook)(Args...), Args... args) {
        try {
            (component.*hook)(args...);
        } catch (...) {
            Log::E(&component, std::current_exception());
        }
    }

    /// Takes up a change of the object's own flag or of its place in the tree.
    static void RefreshActivity(GameObject& object);
    static void RefreshActivity(const std::vector<Ref<GameObject>>& objects);
    /// Creates, enables or disables the component, as its state now asks.
    static void Sync(Component& component);

    void StartComponents();
    void RunLoop(Loop loop);
    /// Tells newly enabled components their size; false when there were none.
    bool AnnounceFirstLayout();

    void DestroyLater(GameObject& object) { DoomedObjects_.emplace_back(&object); }
    void RemoveLater(Component& component) { DoomedComponents_.emplace_back(&component); }
    /// All of them hear their hooks before any is gone.
    void DestroyNow(const std::vector<Ref<GameObject>>& roots);
    void RemoveNow(Component& component);
    void DestroyDoomed();
    /// Destroyed objects keep their memory until this call, so that no walk over the tree is left with a freed one.
    void ReleaseRemains();
    /// The same, but it stops once that much of the thread's processor time has gone (MainThread::BudgetTime()), and
    /// keeps the rest for the next call; it always frees a slice. Freeing a whole screen at once would take a frame of
    /// its own. False when there was nothing to free, and then it has not looked at the time.
    bool ReleaseRemains(std::chrono::nanoseconds budget);

    /// How many objects ReleaseRemains() frees before it looks at the time again.
    static constexpr std::size_t ReleaseSlice = 16;

private:
    struct Affected {
        std::vector<Ref<Component>> ParentsFirst;
        std::vector<Ref<Component>> ChildrenFirst;
    };

    static void SpreadActivity(GameObject& object, Affected& affected);
    static void Condemn(GameObject& object, std::vector<Ref<GameObject>>& objects);
    static void Create(Component& component);
    void Enlist(Component& component);
    void JoinLoops(Component& component);

    std::vector<Handle<Component>> Unstarted_;
    std::vector<Handle<Component>> AwaitingLayout_;
    std::array<std::vector<Handle<Component>>, LoopCount> Loops_;
    /// Counts the components that have stopped running, and what it was when each loop was last swept of those that
    /// left it.
    std::uint64_t Stopped_ = 0;
    std::array<std::uint64_t, LoopCount> SweptAt_{};
    std::vector<Ref<GameObject>> DoomedObjects_;
    std::vector<Ref<Component>> DoomedComponents_;
    std::deque<Ref<Object>> Remains_;
};

}  // namespace Velkor
