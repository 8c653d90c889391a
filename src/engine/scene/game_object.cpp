/*
 * Keeps the tree of objects and tells the walks over it what changed. A move detaches the object,
 * gives it its new parent and scene, lists it there, and only then refreshes activity and calls
 * hooks. Each change takes a new time from one shared clock and climbs towards the root, listing
 * in each parent the child it came through, until it meets an object that has heard of a change
 * since the latest kept walk.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

int NextInstanceId() {
    static int last = 0;
    return ++last;
}

}  // namespace

Handle<GameObject> GameObject::Create(std::string name, const AnyObject& parent) {
    const auto object = New<GameObject>(std::move(name));
    object->MoveTo(ParentFrom(parent), Stage::Current().ActiveScene().Get());
    // The list that MoveTo put the object in holds it from here on; the handle returned does not.
    return object;
}

GameObject::GameObject(std::string name)
    : Name_(std::move(name)), InstanceId_(NextInstanceId()), Transform_(New<RectTransform>()) {
    Object_ = this;
    Transform_->Object_ = this;
}

GameObject::~GameObject() {
    // Children held elsewhere can outlive this object, and their plain parent pointer would
    // dangle.
    for (const auto& child : Children_) child->Parent_ = nullptr;
}

GameObject* GameObject::ParentFrom(const AnyObject& parent) {
    // Without a cell the handle never had an object, which means no parent; one whose object has
    // gone goes on to the throw.
    if (!parent.Count().GetCell()) return nullptr;
    // A parent that has gone must not turn its would-be child into a stray root of some other screen.
    if (!parent || parent->GetObject()->BeingDestroyed_) throw InvalidOperationError("The parent has been destroyed.");
    return parent->GetObject();
}

void GameObject::MoveTo(GameObject* parent, Scene* scene) {
    // Detach drops the reference in the old list, which may be the last one.
    const Ref<GameObject> self = this;
    GameObject* oldParent = Parent_;
    const bool wasActive = ActiveInHierarchy_;
    ++Arrangement_;
    // Has to come while Parent_ and Scene_ are still the old ones, since Siblings() picks the list
    // to leave by them.
    Detach();
    Parent_ = parent;
    AdoptScene(parent ? parent->Scene_ : scene);
    if (auto* siblings = Siblings()) siblings->push_back(self);

    if (parent) parent->NoteChangeWithin();
    Transform_->Refresh(false);
    Lifecycle::RefreshActivity(*this);
    // Told only to what was active before the move and still is; an object that the move activates
    // gets OnEnable instead.
    if (wasActive) NotifySubtree(&Component::OnParentChanged);
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

bool GameObject::ChangedItselfOrAboveSince(std::uint64_t time) const {
    for (const GameObject* object = this; object; object = object->Parent_) {
        if (object->ChangedItself_ > time) return true;
    }
    return false;
}

void GameObject::NoteChange() {
    ChangedItself_ = ChangedWithin_ = ++LatestChange_;
    NoteChangeAbove();
}

void GameObject::NoteChangeWithin() {
    ChangedWithin_ = ++LatestChange_;
    ChangedChildrenSince_ = KeptWalk_;
    // Stamped with the current walk, the unknown mark holds until the next kept walk, and no child
    // noted meanwhile starts a fresh list.
    ChangedChildCount_ = ChangedChildrenUnknown;
    NoteChangeAbove();
}

void GameObject::NoteChangeAbove() {
    // Those above that have heard of a change since the latest kept walk have had all above them hear of it too, and
    // each has listed the child through which it came.
    GameObject* child = this;
    for (GameObject* object = Parent_; object; child = object, object = object->Parent_) {
        object->NoteChangedChild(*child);
        // Tested after listing the child. With a kept walk at 10, a change at 11 marks all above;
        // when a sibling changes at 12, the shared parent lists it too, then the climb stops
        // there.
        if (object->ChangedWithin_ > KeptWalk_) return;
        object->ChangedWithin_ = LatestChange_;
    }
}

void GameObject::NoteChangedChild(GameObject& child) {
    if (ChangedChildrenSince_ != KeptWalk_) {
        ChangedChildrenSince_ = KeptWalk_;
        ChangedChildCount_ = 0;
    }
    if (ChangedChildCount_ == ChangedChildrenUnknown) return;
    const auto listed = std::span(ChangedChildren_).first(ChangedChildCount_);
    if (std::ranges::find(listed, &child) != listed.end()) return;
    // Three children fit; a fourth turns the list to unknown, and it stays so until a later walk
    // is kept.
    if (ChangedChildCount_ == ChangedChildren_.size()) {
        ChangedChildCount_ = ChangedChildrenUnknown;
        return;
    }
    ChangedChildren_[ChangedChildCount_++] = &child;
}

void GameObject::Detach() {
    if (auto* siblings = Siblings()) std::erase_if(*siblings, [this](const auto& each) { return each.Get() == this; });
    // Also voids the parent's list of changed children, which may hold a plain pointer to this
    // one.
    if (Parent_) Parent_->NoteChangeWithin();
    Parent_ = nullptr;
}

std::vector<Ref<GameObject>>* GameObject::Siblings() const {
    if (Parent_) return &Parent_->Children_;
    return Scene_ ? &Scene_->Roots_ : nullptr;
}

void GameObject::AdoptScene(Scene* scene) {
    // A subtree shares one scene, so a match here spares going through the children.
    if (Scene_ == scene) return;
    Scene_ = scene;
    for (const auto& child : Children_) child->AdoptScene(scene);
}

void GameObject::End() {
    Transform_->MarkDestroyed();
    MarkDestroyed();
}

// Hooks may change the lists that these two walk, hence the indices.
void GameObject::Notify(void (Component::*hook)()) {
    for (std::size_t i = 0; i < Components_.size(); ++i) {
        if (Components_[i]->Running_) Lifecycle::Call(*Components_[i], hook);
    }
}

void GameObject::NotifySubtree(void (Component::*hook)()) {
    // Nothing below an inactive object is active, so the whole branch can be left out.
    if (!ActiveInHierarchy_) return;
    Notify(hook);
    for (std::size_t i = 0; i < Children_.size(); ++i) Children_[i]->NotifySubtree(hook);
}

void Destroy(const AnyObject& object) {
    if (object) object->DestroyObject();
}

}  // namespace Velkor
