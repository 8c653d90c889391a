#include "engine/scene/cloner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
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

void* At(void* object, const FieldSlot& slot) {
    return static_cast<char*>(object) + slot.Offset;
}

const void* At(const void* object, const FieldSlot& slot) {
    return static_cast<const char*>(object) + slot.Offset;
}

/// What copying a class visits, worked out once for each class from the first object of it, so that a copy neither
/// locates each field through its table nor asks for its type again. A field lies at the same place in every whole
/// object of its class, and what is copied or remapped is always a whole object: a component, a value behind a
/// reference, or a field.
struct ClassPlan {
    std::vector<FieldSlot> Fields;
    /// Most fields are plain values that remapping need not visit.
    std::vector<FieldSlot> PointerFields;
};

const ClassPlan& PlanOf(const ClassType& type, const void* object);

/// Whether a whole object of the class has anything that remapping must visit.
bool HoldsPointers(const ClassType& type, const void* object) {
    return !PlanOf(type, object).PointerFields.empty();
}

const ClassPlan& PlanOf(const ClassType& type, const void* object) {
    // Copying asks for the plan of every value it visits, of a few classes over and over: those asked for lately answer
    // from a small table, before the map. The map's entries stay where they are, and so can be pointed at.
    struct Recent {
        const ClassType* Type = nullptr;
        const ClassPlan* Plan = nullptr;
    };
    static std::array<Recent, 64> recent;
    Recent& asked = recent[(reinterpret_cast<std::uintptr_t>(&type) >> 4) % recent.size()];
    if (asked.Type == &type) return *asked.Plan;

    static std::unordered_map<const ClassType*, ClassPlan> known;
    const auto [entry, isNew] = known.try_emplace(&type);
    ClassPlan& plan = entry->second;
    asked = {&type, &plan};
    if (!isNew) return plan;
    const auto* start = static_cast<const char*>(object);
    for (const Field& field : type.Fields()) {
        const FieldSlot slot{static_cast<const char*>(field.AddressIn(object)) - start, &field.Type()};
        plan.Fields.push_back(slot);
        if (!MayHoldPointers(*slot.Type)) continue;
        // A value of a class holds a whole object of it, whose plan tells whether remapping has anything to visit.
        if (slot.Type->Kind == TypeKind::Class && !HoldsPointers(slot.Type->As<ClassType>(), At(object, slot)))
            continue;
        plan.PointerFields.push_back(slot);
    }
    return plan;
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

/// How many objects and components the tree holds.
void Count(const GameObject& object, std::size_t& objects, std::size_t& components) {
    ++objects;
    components += object.Components().size();
    for (const auto& child : object.ChildObjects()) Count(*child, objects, components);
}

bool IsPartOfItsHolder(const Instance& value) {
    if (!value.Type || value.Type->Kind != TypeKind::Class || !value.Type->As<ClassType>().CanCreate()) return false;
    return !dynamic_cast<SceneObject*>(value.AsObject) && !Stage::Current().System<SharedValues>().Contains(value);
}

}  // namespace

namespace {

/// Blocks of counterpart maps, cleared, by the power of two of their size.
template <class Slot>
std::vector<Slot>& SpareBlock(std::size_t slotCount) {
    thread_local std::array<std::vector<Slot>, 64> spares;
    return spares[std::countr_zero(slotCount)];
}

}  // namespace

CounterpartMap::~CounterpartMap() {
    Keep(std::move(Slots_));
}

void CounterpartMap::Keep(std::vector<Slot> slots) {
    if (slots.empty()) return;
    std::ranges::fill(slots, Slot{});
    SpareBlock<Slot>(slots.size()) = std::move(slots);
}

void CounterpartMap::Reserve(std::size_t count) {
    // At most half full, so that a search seldom passes more than one taken slot.
    if (count * 2 > Slots_.size()) Grow(std::bit_ceil(std::max<std::size_t>(count * 2, 16)));
}

std::size_t CounterpartMap::SlotOf(const Object* original) const {
    // Objects lie at least 16 bytes apart; Fibonacci hashing spreads the rest of the address over the slots.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(original) >> 4);
    return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ull >> (64 - std::countr_zero(Slots_.size())));
}

void CounterpartMap::Set(const Object* original, Object* copy) {
    Reserve(Count_ + 1);
    const std::size_t mask = Slots_.size() - 1;
    for (std::size_t index = SlotOf(original);; index = (index + 1) & mask) {
        Slot& slot = Slots_[index];
        if (slot.Original == original) {
            slot.Copy = copy;
            return;
        }
        if (!slot.Original) {
            slot = {original, copy};
            ++Count_;
            return;
        }
    }
}

Object* CounterpartMap::Find(const Object* original) const {
    if (Slots_.empty()) return nullptr;
    const std::size_t mask = Slots_.size() - 1;
    for (std::size_t index = SlotOf(original);; index = (index + 1) & mask) {
        const Slot& slot = Slots_[index];
        if (slot.Original == original) return slot.Copy;
        if (!slot.Original) return nullptr;
    }
}

void CounterpartMap::Grow(std::size_t slotCount) {
    std::vector<Slot> block = std::exchange(SpareBlock<Slot>(slotCount), {});
    if (block.empty()) block.resize(slotCount);
    std::vector<Slot> old = std::exchange(Slots_, std::move(block));
    Count_ = 0;
    for (const Slot& slot : old) {
        if (slot.Original) Set(slot.Original, slot.Copy);
    }
    Keep(std::move(old));
}

void SharedValues::AddType(const std::type_info& type) {
    SharedTypes().insert(type);
}

bool SharedValues::ContainsType(const std::type_info& type) {
    return SharedTypes().contains(type);
}

namespace {

/// The list of copied components, emptied, kept for the next copy on the thread: a page's is a block of kilobytes.
std::vector<Instance>& SpareComponentList() {
    thread_local std::vector<Instance> spare;
    return spare;
}

}  // namespace

Cloner::Cloner() : Components_(std::exchange(SpareComponentList(), {})) {}

Cloner::~Cloner() {
    Components_.clear();
    if (Components_.capacity() > SpareComponentList().capacity()) SpareComponentList() = std::move(Components_);
}

AnyObject InstantiateObject(const AnyObject& original, const AnyObject& parent) {
    return Cloner::Instantiate(original, parent);
}

AnyObject Cloner::Instantiate(const AnyObject& original, const AnyObject& parent) {
    if (!original) throw ArgumentNullError("original");
    GameObject* parentObject = GameObject::ParentFrom(parent);
    Cloner cloner;
    const Ref<GameObject> clone = cloner.Clone(*original->GetObject());
    const AnyObject counterpart = dynamic_cast<SceneObject*>(cloner.Counterparts_.Find(original.Get()));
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
    std::size_t objects = 0;
    std::size_t components = 0;
    Count(original, objects, components);
    // Each object has its transform beside its components.
    Counterparts_.Reserve(objects * 2 + components);
    Components_.reserve(components);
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
    Counterparts_.Set(&original, object.Get());
    Counterparts_.Set(original.Transform_.Get(), object->Transform_.Get());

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
    // The copy is a whole object of the original's class, so its component part lies where the original's does.
    const std::ptrdiff_t componentOffset =
        reinterpret_cast<const char*>(&original) - reinterpret_cast<const char*>(from.AsObject);
    object.AttachComponent(reinterpret_cast<Component*>(reinterpret_cast<char*>(copy.AsObject) + componentOffset));
    Counterparts_.Set(&original, copy.AsObject);
    Components_.push_back(copy);
}

void Cloner::Remap(const TypeInfo& type, void* value) {
    if (type.Kind == TypeKind::Handle || type.Kind == TypeKind::Ref) {
        RemapPointer(type.As<PointerType>(), value);
    } else if (type.Kind == TypeKind::Class) {
        for (const FieldSlot& slot : PlanOf(type.As<ClassType>(), value).PointerFields) {
            void* const field = At(value, slot);
            // A record of many optional parts has most of them absent, and is looked at here without a visit.
            if (slot.Type->Kind == TypeKind::Optional) {
                const auto& optional = slot.Type->As<OptionalType>();
                if (void* element = optional.Get(field)) Remap(optional.Element(), element);
                continue;
            }
            Remap(*slot.Type, field);
        }
    } else if (type.Kind == TypeKind::Optional) {
        const auto& optional = type.As<OptionalType>();
        if (void* element = optional.Get(value)) Remap(optional.Element(), element);
    } else if (type.Kind == TypeKind::List) {
        const auto& list = type.As<ListType>();
        const std::size_t size = list.Size(value);
        if (size == 0) return;
        // The elements are whole objects of one class: when the first has nothing to visit, neither has the rest.
        const TypeInfo& element = list.Element();
        if (element.Kind == TypeKind::Class && !HoldsPointers(element.As<ClassType>(), list.At(value, 0))) return;
        for (std::size_t i = 0; i < size; ++i) Remap(element, list.At(value, i));
    } else if (type.Kind == TypeKind::Map) {
        const auto& map = type.As<MapType>();
        map.ForEach(value, [&](const void*, void* element) { Remap(map.Value(), element); });
    }
}

void Cloner::RemapPointer(const PointerType& type, void* pointer) {
    // Most pointers lead to objects of the tree or to shared values, and need no instance of their target.
    if (type.GetObject) {
        Object* const target = type.GetObject(pointer);
        if (!target) return;
        if (Object* const counterpart = Counterparts_.Find(target)) {
            type.PointAtCounterpart(pointer, counterpart);
            return;
        }
        if (type.Kind != TypeKind::Ref) return;
    }
    const Instance target = type.Get(pointer);
    if (!target) return;
    if (Object* const counterpart = Counterparts_.Find(target.AsObject)) {
        type.TrySet(pointer, Instance::Of(counterpart));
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
