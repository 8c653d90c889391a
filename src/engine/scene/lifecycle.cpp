#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "base/threads.h"
#include "engine/scene/stage.h"

namespace Velkor {

Lifecycle& Lifecycle::Current() {
    return *Stage::Current().Lifecycle_;
}

void Lifecycle::RefreshActivity(GameObject& object) {
    RefreshActivity(std::vector<Ref<GameObject>>{&object});
}

void Lifecycle::RefreshActivity(const std::vector<Ref<GameObject>>& objects) {
    Affected affected;
    for (const auto& object : objects) SpreadActivity(*object, affected);
    for (const auto& component : affected.ChildrenFirst) Create(*component);
    for (const auto& component : affected.ParentsFirst) Sync(*component);
}

void Lifecycle::SpreadActivity(GameObject& object, Affected& affected) {
    const bool placeIsActive = object.Parent_ ? object.Parent_->ActiveInHierarchy_ : object.Scene_ != nullptr;
    const bool active = object.ActiveSelf_ && placeIsActive;
    if (active == object.ActiveInHierarchy_) return;
    object.ActiveInHierarchy_ = active;
    object.NoteChange();
    Stage::MarkChanged();

    for (const auto& component : object.Components_) affected.ParentsFirst.push_back(component);
    for (const auto& child : object.Children_) SpreadActivity(*child, affected);
    for (const auto& component : object.Components_) {
        if (!component->Created_) affected.ChildrenFirst.push_back(component);
    }
}

void Lifecycle::Create(Component& component) {
    if (component.Created_ || component.BeingDestroyed_ || !component.IsActiveInHierarchy()) return;
    component.Created_ = true;
    Call(component, &Component::OnCreate);
}

void Lifecycle::Sync(Component& component) {
    Create(component);
    const bool running = component.Enabled_ && !component.BeingDestroyed_ && component.IsActiveInHierarchy();
    if (running == component.Running_) return;
    component.Running_ = running;
    if (!running) ++Current().Stopped_;
    component.GetObject()->NoteChange();
    Stage::MarkChanged();
    if (running) Current().Enlist(component);
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Enlist(Component& component) {
    if (!std::exchange(component.AwaitsFirstLayout_, true)) AwaitingLayout_.emplace_back(&component);
    if (component.Started_) return JoinLoops(component);
    Unstarted_.emplace_back(&component);
}

namespace {

/// The loops whose hooks each type of component leaves to Component, as the first of its components to be called in
/// them found out. Whether a hook is overridden is the same for every component of a type, so the later ones join only
/// the loops that they use: a screen makes hundreds of components, and most use none. By the address of the identity,
/// as a type index would hash and compare its name: a class with two identities is only found out twice.
std::unordered_map<const std::type_info*, unsigned char>& UnusedLoopsOfTypes() {
    static std::unordered_map<const std::type_info*, unsigned char> loops;
    return loops;
}

constexpr unsigned char AllLoops = (1 << Lifecycle::LoopCount) - 1;

}  // namespace

void Lifecycle::JoinLoops(Component& component) {
    // A component enabled again knows already what it uses.
    if ((component.UnusedLoops_ | component.JoinedLoops_) == AllLoops) return;
    if (const auto known = UnusedLoopsOfTypes().find(&typeid(component)); known != UnusedLoopsOfTypes().end())
        component.UnusedLoops_ |= known->second;
    for (int loop = 0; loop < LoopCount; ++loop) {
        if ((component.UnusedLoops_ | component.JoinedLoops_) & 1 << loop) continue;
        component.JoinedLoops_ |= 1 << loop;
        Loops_[loop].emplace_back(&component);
    }
}

void Lifecycle::StartComponents() {
    // By index: what a start hook enables is started in the same pass.
    for (std::size_t i = 0; i < Unstarted_.size(); ++i) {
        Component* component = Unstarted_[i].Get();
        if (!component || !component->Running_ || component->Started_) continue;
        component->Started_ = true;
        JoinLoops(*component);
        Call(*component, &Component::OnStart);
    }
    Unstarted_.clear();
}

void Lifecycle::RunLoop(Loop loop) {
    constexpr std::array Hooks{&Component::OnUpdate, &Component::OnLateUpdate, &Component::OnFixedUpdate};
    auto& members = Loops_[loop];
    const int bit = 1 << loop;
    // Whether any member may leave the loop: one that has stopped running since the loop was last swept, also while
    // these hooks ran, is gone, or has found out that it does not use the loop. Otherwise the sweep would look at each
    // of them again for nothing.
    bool mayLeave = false;
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        Component* component = members[i].Get();
        if (!component || !component->Running_) {
            mayLeave = true;
            continue;
        }
        Call(*component, Hooks[loop]);
        const Component* called = members[i].Get();
        mayLeave |= !called || (called->UnusedLoops_ & bit);
    }
    if (!mayLeave && Stopped_ == SweptAt_[loop]) return;
    SweptAt_[loop] = Stopped_;
    std::erase_if(members, [bit](const Handle<Component>& member) {
        Component* component = member.Get();
        if (component && component->Running_ && !(component->UnusedLoops_ & bit)) return false;
        if (!component) return true;
        component->JoinedLoops_ &= ~bit;
        if (component->UnusedLoops_ & bit) UnusedLoopsOfTypes()[&typeid(*component)] |= bit;
        return true;
    });
}

bool Lifecycle::AnnounceFirstLayout() {
    const auto waiting = std::exchange(AwaitingLayout_, {});
    for (const auto& component : waiting) {
        if (!component) continue;
        component->AwaitsFirstLayout_ = false;
        if (component->Running_) Call(*component, &Component::OnRectResized);
    }
    return !waiting.empty();
}

void Lifecycle::Condemn(GameObject& object, std::vector<Ref<GameObject>>& objects) {
    if (std::exchange(object.BeingDestroyed_, true)) return;
    objects.emplace_back(&object);
    for (const auto& child : object.Children_) Condemn(*child, objects);
}

void Lifecycle::DestroyNow(const std::vector<Ref<GameObject>>& roots) {
    std::vector<Ref<GameObject>> objects;
    for (const auto& root : roots) Condemn(*root, objects);
    std::vector<Ref<Component>> components;
    for (const auto& object : objects) {
        for (const auto& component : object->Components_) {
            if (!std::exchange(component->BeingDestroyed_, true)) components.push_back(component);
        }
    }

    for (const auto& component : components) Sync(*component);
    for (const auto& component : components) {
        if (component->Created_) Call(*component, &Component::OnDestroy);
    }

    for (const auto& object : objects) {
        if (object->ActiveInHierarchy_) Stage::MarkChanged();
        object->ActiveInHierarchy_ = false;
        if (!object->Parent_ || !object->Parent_->BeingDestroyed_) {
            GameObject* parent = object->Parent_;
            object->NoteChange();
            object->Detach();
            if (parent) parent->Notify(&Component::OnChildrenChanged);
        }
        object->Scene_ = nullptr;
        Remains_.push_back(object);
    }
    for (const auto& object : objects) object->End();
    for (const auto& component : components) component->MarkDestroyed();
}

void Lifecycle::RemoveNow(Component& component) {
    if (std::exchange(component.BeingDestroyed_, true)) return;
    Remains_.emplace_back(&component);
    Sync(component);
    if (component.Created_) Call(component, &Component::OnDestroy);
    std::erase(component.GetObject()->Components_, &component);
    component.GetObject()->DrawRoles_ = 0;
    ++GameObject::Arrangement_;
    component.GetObject()->NoteChange();
    component.MarkDestroyed();
}

void Lifecycle::DestroyDoomed() {
    while (!DoomedObjects_.empty() || !DoomedComponents_.empty()) {
        DestroyNow(std::exchange(DoomedObjects_, {}));
        for (const auto& component : std::exchange(DoomedComponents_, {})) RemoveNow(*component);
    }
}

void Lifecycle::ReleaseRemains() {
    while (!Remains_.empty()) std::exchange(Remains_, {});
}

bool Lifecycle::ReleaseRemains(std::chrono::nanoseconds budget) {
    if (Remains_.empty()) return false;
    const std::chrono::nanoseconds started = MainThread::BudgetTime();
    while (!Remains_.empty()) {
        // The first destroyed go first: a tree's root holds its children, so freeing them first would free nothing
        // until the root went, and then the whole tree at once.
        const auto end = Remains_.begin() + static_cast<std::ptrdiff_t>(std::min(Remains_.size(), ReleaseSlice));
        std::vector<Ref<Object>> slice(std::make_move_iterator(Remains_.begin()), std::make_move_iterator(end));
        Remains_.erase(Remains_.begin(), end);
        slice.clear();
        if (MainThread::BudgetTime() - started >= budget) return true;
    }
    return true;
}

}  // namespace Velkor
