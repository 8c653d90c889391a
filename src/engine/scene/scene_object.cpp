#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

GameObject* NearestDescendant(const GameObject& from, std::string_view name) {
    std::vector<const GameObject*> queue{&from};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->ChildObjects()) {
            if (child->Name() == name) return child.Get();
            queue.push_back(child.Get());
        }
    }
    return nullptr;
}

void RefuseTemplate(const SceneObject& object) {
    if (object.IsTemplate()) throw InvalidOperationError(object.Name() + " is a template: instantiate it first.");
}

}  // namespace

GameObject* SceneObject::GetObject() const {
    return &*Object_;
}

RectTransform* SceneObject::GetTransform() const {
    return Object_->Transform_.Get();
}

const std::string& SceneObject::Name() const {
    return Object_->Name_;
}

void SceneObject::SetName(std::string name) {
    Object_->Name_ = std::move(name);
}

std::string SceneObject::HierarchyPath() const {
    return Object_->Parent_ ? Object_->Parent_->HierarchyPath() + "/" + Name() : Name();
}

bool SceneObject::IsActiveSelf() const {
    return Object_->ActiveSelf_;
}

bool SceneObject::IsActiveInHierarchy() const {
    const GameObject* object = Object_.Get();
    return object && object->ActiveInHierarchy_;
}

void SceneObject::SetActive(bool active) {
    GameObject& object = *Object_;
    if (object.ActiveSelf_ == active) return;
    object.ActiveSelf_ = active;
    object.NoteChange();
    Lifecycle::RefreshActivity(object);
    if (object.Parent_) object.Parent_->Notify(&Component::OnChildrenChanged);
}

Handle<Scene> SceneObject::GetScene() const {
    return Object_->Scene_;
}

bool SceneObject::IsTemplate() const {
    return !Object_->Scene_ && !Object_->BeingDestroyed_;
}

void SceneObject::MakePersistent() {
    RefuseTemplate(*this);
    if (!Object_->BeingDestroyed_) Object_->MoveTo(nullptr, Stage::Current().PersistentScene().Get());
}

Handle<GameObject> SceneObject::Parent() const {
    return Object_->Parent_;
}

void SceneObject::SetParent(const AnyObject& parent, bool keepWorldPlacement) {
    GameObject& object = *Object_;
    GameObject* newParent = GameObject::ParentFrom(parent);
    if (object.BeingDestroyed_ || newParent == object.Parent_) return;
    if (newParent && newParent->IsInside(this)) throw InvalidOperationError(Name() + " cannot lie inside itself.");
    if (newParent && newParent->IsTemplate() != IsTemplate()) RefuseTemplate(IsTemplate() ? object : *newParent);
    if (!keepWorldPlacement) return object.MoveTo(newParent, object.Scene_);

    RectTransform& transform = *object.Transform_;
    const Vector3 position = transform.Position();
    const Vector3 angles = transform.EulerAngles();
    const Vector2 size = transform.Size();
    Vector3 scale = transform.WorldScale();
    const Vector3 inherited = newParent ? newParent->Transform_->WorldScale() : Vector3(1);
    for (int axis = 0; axis < 3; ++axis) scale[axis] /= inherited[axis] != 0 ? inherited[axis] : 1;

    object.MoveTo(newParent, object.Scene_);
    transform.SetSize(size);
    transform.SetLocalScale(scale);
    transform.SetEulerAngles(angles);
    transform.SetPosition(position);
}

bool SceneObject::IsInside(const AnyObject& ancestor) const {
    const GameObject* wanted = ancestor ? ancestor->GetObject() : nullptr;
    for (const GameObject* object = GetObject(); object; object = object->Parent_) {
        if (object == wanted) return true;
    }
    return false;
}

int SceneObject::ChildCount() const {
    return static_cast<int>(Object_->Children_.size());
}

Handle<GameObject> SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw ArgumentOutOfRangeError("index");
    return Object_->Children_[index];
}

std::vector<Handle<GameObject>> SceneObject::Children() const {
    return {Object_->Children_.begin(), Object_->Children_.end()};
}

Handle<GameObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    GameObject* first = NearestDescendant(*Object_, path.substr(0, slash));
    return first && slash != path.npos ? first->FindChild(path.substr(slash + 1)) : first;
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Object_->Siblings();
    if (!siblings) return 0;
    return static_cast<int>(std::ranges::find(*siblings, GetObject(), &Ref<GameObject>::Get) - siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Object_->Siblings();
    if (!siblings) return;
    const auto from = siblings->begin() + SiblingIndex();
    const auto to = siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    if (Object_->Parent_) Object_->Parent_->NoteChangeWithin();
    Object_->NoteChange();
    if (Object_->ActiveInHierarchy_) Stage::MarkChanged();
    if (Object_->Parent_) Object_->Parent_->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(INT32_MAX);
}

void SceneObject::AttachComponent(const Ref<Component>& component) {
    if (Object_->BeingDestroyed_) throw InvalidOperationError(Name() + " has been destroyed.");
    if (component->Object_) throw InvalidOperationError("The component already has an object.");
    component->Object_ = Object_;
    Object_->Components_.push_back(component);
    Object_->DrawRoles_ = 0;
    ++GameObject::Arrangement_;
    Object_->NoteChange();
    Lifecycle::Sync(*component);
}

bool SceneObject::VisitComponents(Reach reach, const std::function<bool(Component*)>& visit) const {
    const GameObject& object = *Object_;
    for (const auto& component : object.Components_) {
        if (visit(component.Get())) return true;
    }
    if (reach == Reach::Parents) return object.Parent_ && object.Parent_->VisitComponents(reach, visit);
    if (reach == Reach::Self) return false;
    return std::ranges::any_of(object.Children_,
                               [&](const auto& child) { return child->VisitComponents(reach, visit); });
}

void SceneObject::DestroyObject() {
    if (!Object_) return;
    RefuseTemplate(*this);
    Lifecycle::Current().DestroyLater(*Object_);
}

void SceneObject::DestroyObjectNow() {
    if (!Object_) return;
    RefuseTemplate(*this);
    Lifecycle::Current().DestroyNow({Object_.Lock()});
}

void SceneObject::DestroyChildren() {
    for (const auto& child : Object_->Children_) child->DestroyObject();
}

}  // namespace Velkor
