#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Velkor {

/// A named node of a scene. It owns its transform, its components and its children; most of what can be done with it
/// is in SceneObject.
class GameObject final : public SceneObject {
public:
    static constexpr int UiLayer = 5;

    /// An active object, as the last child of `parent` or as a root of the active scene.
    static Handle<GameObject> Create(std::string name, const AnyObject& parent = nullptr);

    /// An object outside every scene, as templates are made of. Use Create() for one that runs.
    explicit GameObject(std::string name);
    ~GameObject() override;

    /// A number for the game's own use; the engine treats all layers alike.
    int Layer = UiLayer;

    /// Unique in the process.
    int InstanceId() const { return InstanceId_; }

    // For the engine's walks over the tree: no copies, and so not to be held while the tree changes.
    GameObject* ParentObject() const { return Parent_; }
    const std::vector<Ref<GameObject>>& ChildObjects() const { return Children_; }
    const std::vector<Ref<Component>>& Components() const { return Components_; }
    bool ActiveSelf() const { return ActiveSelf_; }
    /// What a walk keeps on the object of the parts that its components play in drawing: 0 until a walk has looked,
    /// and again whenever a component comes or goes. A walk goes past most objects, whose components draw nothing,
    /// without looking at each of them.
    unsigned char DrawRoles() const { return DrawRoles_; }
    void KeepDrawRoles(unsigned char roles) const { DrawRoles_ = roles; }

    /// Something of the object that a walk over the tree meets has changed: its placement, its activity, or one of its
    /// components. What lies under it may then have changed too, and everything above learns that something under it
    /// changed.
    void NoteChange();
    /// Only its list of children changed: one came, went or took another place among them.
    void NoteChangeWithin();
    /// The times, on the clock of LatestChange(), when the object itself, and when the object or anything under it,
    /// last changed. An object made later than a time counts as changed after it.
    std::uint64_t ChangedItself() const { return ChangedItself_; }
    std::uint64_t ChangedWithin() const { return ChangedWithin_; }
    static std::uint64_t LatestChange() { return LatestChange_; }
    /// Whether it or an object above it has changed itself since that time, which would have moved it.
    bool ChangedItselfOrAboveSince(std::uint64_t time) const;
    /// Grows whenever an object takes another parent or a component comes or goes: what lies above an object, and what
    /// those hold, stays as it was while it does not.
    static std::uint64_t Arrangement() { return Arrangement_; }
    /// A walk that keeps what it found from LatestChange() on tells so, which ends the climb of later changes where
    /// they meet one already told of since.
    static void NoteKeptWalk() { KeptWalk_ = LatestChange_; }
    /// The time of LatestChange() that the latest kept walk told of.
    static std::uint64_t KeptWalk() { return KeptWalk_; }
    /// Whether the object knows each child through which a change has reached it since the latest kept walk: not when
    /// its list of children has changed since, nor when more than a few of them brought changes. A walk that goes into
    /// it again then goes into those alone, and takes the others as the walk before found them without reading them.
    bool KnowsChangedChildren() const {
        return ChangedChildrenSince_ != KeptWalk_ || ChangedChildCount_ != ChangedChildrenUnknown;
    }
    /// Those children, in no order; good while KnowsChangedChildren().
    std::span<GameObject* const> ChangedChildren() const {
        if (ChangedChildrenSince_ != KeptWalk_) return {};
        return {ChangedChildren_.data(), ChangedChildCount_};
    }
    /// Where a walk last put what it found of the object, for a later walk to look for it there first.
    std::uint32_t WalkPlace() const { return WalkPlace_; }
    void KeepWalkPlace(std::uint32_t place) const { WalkPlace_ = place; }

private:
    friend class Cloner;
    friend class Component;
    friend class Lifecycle;
    friend class RectTransform;
    friend class SceneObject;

    /// Null for a null handle; throws InvalidOperationError for a destroyed object.
    static GameObject* ParentFrom(const AnyObject& parent);
    /// Takes the last place under `parent`, or among the roots of `scene` when there is no parent.
    void MoveTo(GameObject* parent, Scene* scene);
    void Detach();
    std::vector<Ref<GameObject>>* Siblings() const;
    void AdoptScene(Scene* scene);
    void End();
    void Notify(void (Component::*hook)());
    void NotifySubtree(void (Component::*hook)());
    /// Has those above hear that something under them changed, each of the child through which it came.
    void NoteChangeAbove();
    void NoteChangedChild(GameObject& child);

    std::string Name_;
    const int InstanceId_;
    const Ref<RectTransform> Transform_;
    std::vector<Ref<Component>> Components_;
    std::vector<Ref<GameObject>> Children_;
    GameObject* Parent_ = nullptr;
    Scene* Scene_ = nullptr;
    bool ActiveSelf_ = true;
    bool ActiveInHierarchy_ = false;
    bool BeingDestroyed_ = false;
    mutable unsigned char DrawRoles_ = 0;
    std::uint64_t ChangedItself_ = ++LatestChange_;
    std::uint64_t ChangedWithin_ = ChangedItself_;
    static constexpr unsigned char ChangedChildrenUnknown = 0xFF;
    unsigned char ChangedChildCount_ = 0;
    mutable std::uint32_t WalkPlace_ = 0;
    /// The children that brought changes, listed since the kept walk of that time; earlier lists are empty.
    std::uint64_t ChangedChildrenSince_ = 0;
    std::array<GameObject*, 3> ChangedChildren_{};
    static inline std::uint64_t LatestChange_ = 0;
    static inline std::uint64_t KeptWalk_ = 0;
    static inline std::uint64_t Arrangement_ = 0;
    [[no_unique_address]] LiveCount<GameObject> Counted_;
};

/// Destroys a game object before this frame is drawn; null and destroyed ones are passed over.
/// To take a single component off its object, call its Remove().
void Destroy(const AnyObject& object);

}  // namespace Velkor
