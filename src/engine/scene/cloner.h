#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/reflection.h"
#include "engine/scene/game_object.h"

namespace Velkor {

/// The values that clones share with their original, as they do with every loaded asset. Any other reflected object
/// behind a Ref is part of its holder, and is copied with it. A system of the stage.
class SharedValues final : public virtual Object {
public:
    void Add(const Instance& value) { Addresses_.insert(value.Address); }
    bool Contains(const Instance& value) const { return Addresses_.contains(value.Address); }

    /// Shares every value behind a `Ref<T>`, loaded or made by code.
    static void AddType(const std::type_info& type);
    static bool ContainsType(const std::type_info& type);

private:
    std::unordered_set<const void*> Addresses_;
};

/// Each original object of a tree and its copy, in one block that is sized once from a count of the tree. The block
/// is kept for the next map of its size on the thread, which spares clone after clone a large allocation.
class CounterpartMap {
public:
    CounterpartMap() = default;
    CounterpartMap(const CounterpartMap&) = delete;
    CounterpartMap& operator=(const CounterpartMap&) = delete;
    ~CounterpartMap();

    void Reserve(std::size_t count);
    void Set(const Object* original, Object* copy);
    /// Null when the object is not in the tree.
    Object* Find(const Object* original) const;

private:
    struct Slot {
        const Object* Original = nullptr;
        Object* Copy = nullptr;
    };

    std::size_t SlotOf(const Object* original) const;
    void Grow(std::size_t slotCount);
    /// Clears the block and keeps it for later.
    static void Keep(std::vector<Slot> slots);

    std::vector<Slot> Slots_;
    std::size_t Count_ = 0;
};

/// Copies a tree of game objects through the components' field tables. Internal to the scene graph.
class Cloner {
public:
    Cloner();
    Cloner(const Cloner&) = delete;
    Cloner& operator=(const Cloner&) = delete;
    ~Cloner();

    static AnyObject Instantiate(const AnyObject& original, const AnyObject& parent);
    /// Makes clones of the holder's children the roots of `scene`.
    static void InstantiateScene(const GameObject& holder, Scene& scene);
    /// Assigns a value of any type, a class field by field. A class value is a whole object of that class, not the base
    /// part of a larger one.
    static void Copy(const TypeInfo& type, void* to, const void* from);

private:
    Ref<GameObject> Clone(const GameObject& original);
    Ref<GameObject> CopyTree(const GameObject& original, GameObject* parent);
    void CopyComponent(Component& original, GameObject& object);
    /// Points the handles and references inside a copied value at their copies.
    void Remap(const TypeInfo& type, void* value);
    void RemapPointer(const PointerType& type, void* pointer);

    CounterpartMap Counterparts_;
    std::unordered_map<const void*, Instance> CopiedValues_;
    std::vector<Instance> Components_;
};

}  // namespace Velkor
