#include "engine/scene/cloner.h"

#include <algorithm>
#include <typeindex>

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/stage.h"

namespace Velkor {
namespace {

std::unordered_set<std::type_index>& SharedTypes() {
    static std::unordered_set<std::type_index> types;
    return types;
}

bool MayHoldPointers(const TypeInfo& type);

/// A field as copying sees it: where it lies in its object, and what it holds.
struct FieldSlot {
    std::ptrdiff_t Offset;
    const TypeInfo* Type;
};

/// What copying a class visits, worked out once for each class from the first object of it, so that a copy neither
/// locates each field through its table nor asks for its type again. A field lies at the same place in every whole
/// object of its class, and what is copied or remapped is always a whole object: a component, a value behind a
/// reference, or a field.
struct ClassPlan {
    std::vector<FieldSlot> Fields;
    /// Most fields are plain values that remapping need not visit.
    std::vector<FieldSlot> PointerFields;
};

const ClassPlan& PlanOf(const ClassType& type, const void* object) {
    static std::unordered_map<const ClassType*, ClassPlan> known;
    const auto [entry, isNew] = known.try_emplace(&type);
    ClassPlan& plan = entry->second;
    if (!isNew) return plan;
    const auto* start = static_cast<const char*>(object);
    for (const Field& field : type.Fields()) {
        const FieldSlot slot{static_cast<const char*>(field.AddressIn(object)) - start, &field.Type()};
        plan.Fields.push_back(slot);
        if (MayHoldPointers(*slot.Type)) plan.PointerFields.push_back(slot);
    }
    return plan;
}

void* At(void* object, const FieldSlot& slot) {
    return static_cast<char*>(object) + slot.Offset;
}

const void* At(const void* object, const FieldSlot& slot) {
    return static_cast<const char*>(object) + slot.Offset;
}

bool MayHoldPointers(const TypeInfo& type) {
    switch (type.Kind) {
        case TypeKind::Handle:
        case TypeKind::Class:
            return true;
        case TypeKind::Ref:
            return !SharedValues::ContainsType(*type.As<PointerType>().TargetId);
        case TypeKind::Optional:
            return MayHoldPointers(type.As<OptionalType>().Element());
        case TypeKind::List:
            return MayHoldPointers(type.As<ListType>().Element());
        case TypeKind::Map:
            return MayHoldPointers(type.As<MapType>().Value());
        default:
            return false;
    }
}

bool IsPartOfItsHolder(const Instance& value) {
    if (!value.Type || value.Type->Kind != TypeKind::Class || !value.Type->As<ClassType>().CanCreate()) return false;
    return !dynamic_cast<SceneObject*>(value.AsObject) && !Stage::Current().System<SharedValues>().Contains(value);
}

}  // namespace

void SharedValues::AddType(const std::type_info& type) {
    SharedTypes().insert(type);
}

bool SharedValues::ContainsType(const std::type_info& type) {
    return SharedTypes().contains(type);
}

AnyObject InstantiateObject(const AnyObject& original, const AnyObject& parent) {
    return Cloner::Instantiate(original, parent);
}

AnyObject Cloner::Instantiate(const AnyObject& original, const AnyObject& parent) {
    if (!original) throw ArgumentNullError("original");
    GameObject* parentObject = GameObject::ParentFrom(parent);
    Cloner cloner;
    const Ref<GameObject> clone = cloner.Clone(*original->GetObject());
    const AnyObject counterpart = dynamic_cast<SceneObject*>(cloner.Counterparts_.at(original.Get()));
    clone->MoveTo(parentObject, Stage::Current().ActiveScene().Get());
    return counterpart;
}

void Cloner::InstantiateScene(const GameObject& holder, Scene& scene) {
    // Every root is in the scene before the first hook runs.
    const Ref<GameObject> clone = Cloner().Clone(holder);
    std::vector<Ref<GameObject>> activeRoots;
    for (const auto& root : std::vector(clone->Children_)) {
        if (std::exchange(root->ActiveSelf_, false)) activeRoots.push_back(root);
        root->MoveTo(nullptr, &scene);
    }
    for (const auto& root : activeRoots) root->ActiveSelf_ = true;
    Lifecycle::RefreshActivity(activeRoots);
}

void Cloner::Copy(const TypeInfo& type, void* to, const void* from) {
    if (type.Copy) return type.Copy(to, from);
    if (type.Kind != TypeKind::Class) return;
    for (const FieldSlot& slot : PlanOf(type.As<ClassType>(), from).Fields)
        Copy(*slot.Type, At(to, slot), At(from, slot));
}

Ref<GameObject> Cloner::Clone(const GameObject& original) {
    const Ref<GameObject> clone = CopyTree(original, nullptr);
    for (const Instance& component : Components_) Remap(*component.Type, component.Address);
    return clone;
}

Ref<GameObject> Cloner::CopyTree(const GameObject& original, GameObject* parent) {
    const auto object = New<GameObject>(original.Name_);
    object->Layer = original.Layer;
    object->ActiveSelf_ = original.ActiveSelf_;
    object->Parent_ = parent;
    object->Transform_->SetState(original.Transform_->GetState());
    Counterparts_[&original] = object.Get();
    Counterparts_[original.Transform_.Get()] = object->Transform_.Get();

    object->Components_.reserve(original.Components_.size());
    for (const auto& component : original.Components_) CopyComponent(*component, *object);
    object->Children_.reserve(original.Children_.size());
    for (const auto& child : original.Children_) object->Children_.push_back(CopyTree(*child, object.Get()));
    return object;
}

void Cloner::CopyComponent(Component& original, GameObject& object) {
    const Instance from = Instance::Of(&original);
    if (!from.Type) throw NotSupportedError(original.TypeName() + " has no field table, and so cannot be cloned.");
    const Instance copy = from.Type->As<ClassType>().Create();
    Copy(*from.Type, copy.Address, from.Address);
    object.AttachComponent(dynamic_cast<Component*>(copy.AsObject));
    Counterparts_[&original] = copy.AsObject;
    Components_.push_back(copy);
}

void Cloner::Remap(const TypeInfo& type, void* value) {
    if (type.Kind == TypeKind::Handle || type.Kind == TypeKind::Ref) {
        RemapPointer(type.As<PointerType>(), value);
    } else if (type.Kind == TypeKind::Class) {
        for (const FieldSlot& slot : PlanOf(type.As<ClassType>(), value).PointerFields)
            Remap(*slot.Type, At(value, slot));
    } else if (type.Kind == TypeKind::Optional) {
        const auto& optional = type.As<OptionalType>();
        if (void* element = optional.Get(value)) Remap(optional.Element(), element);
    } else if (type.Kind == TypeKind::List) {
        const auto& list = type.As<ListType>();
        for (std::size_t i = 0; i < list.Size(value); ++i) Remap(list.Element(), list.At(value, i));
    } else if (type.Kind == TypeKind::Map) {
        const auto& map = type.As<MapType>();
        map.ForEach(value, [&](const void*, void* element) { Remap(map.Value(), element); });
    }
}

void Cloner::RemapPointer(const PointerType& type, void* pointer) {
    const Instance target = type.Get(pointer);
    if (!target) return;
    if (const auto found = Counterparts_.find(target.AsObject); found != Counterparts_.end()) {
        type.TrySet(pointer, Instance::Of(found->second));
        return;
    }
    if (type.Kind != TypeKind::Ref || !IsPartOfItsHolder(target)) return;

    Instance& copy = CopiedValues_[target.Address];
    if (!copy) {
        copy = target.Type->As<ClassType>().Create();
        Copy(*target.Type, copy.Address, target.Address);
        Remap(*target.Type, copy.Address);
    }
    type.TrySet(pointer, copy);
}

}  // namespace Velkor
