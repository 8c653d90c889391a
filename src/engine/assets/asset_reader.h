#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/reflection.h"
#include "engine/assets/asset_node.h"
#include "engine/scene/game_object.h"

namespace Velkor {

class ReferenceScope;

/// Reads YAML into values through their field tables. A map changes only the fields that it lists; a list is replaced
/// as a whole. Faults throw AssetError.
class AssetReader {
public:
    /// For data that refers to no scene objects.
    AssetReader() = default;
    /// Resolves "@Name" as seen from `origin`.
    AssetReader(GameObject& origin, ReferenceScope& scope) : Origin_(&origin), Scope_(&scope) {}

    template <class T>
    void Read(const AssetNode& node, T& value) {
        Read(node, TypeOf<T>(), &value);
    }
    void Read(const AssetNode& node, const TypeInfo& type, void* value);

    /// Reads a class by its table even if it has a reader of its own: from a map of fields, a list of them in order,
    /// or a single value for the first.
    void ReadFields(const AssetNode& node, const ClassType& type, void* value);
    void ReadField(const AssetNode& name, const AssetNode& node, const ClassType& type, void* value);
    void ReadField(const Field& field, const AssetNode& node, void* owner);

    /// A new object from a map, which may name a subclass with `type:` and an asset to start from with `use:`.
    /// `declared` is null for an interface without a table.
    Instance ReadObject(const AssetNode& node, const TypeInfo* declared);

    /// Offers the objects that "@Name" may mean, nearest first, until `accept` takes one; throws when it takes none.
    void ResolveReference(const AssetNode& node, std::string_view reference, std::string_view wanted,
                          const std::function<bool(SceneObject&)>& accept);

private:
    void ReadList(const AssetNode& node, const ListType& type, void* list);
    void ReadMap(const AssetNode& node, const MapType& type, void* map);
    void ReadPointer(const AssetNode& node, const PointerType& type, void* pointer);
    void ReadNew(const AssetNode& node, const TypeInfo& type, void* value);

    GameObject* Origin_ = nullptr;
    ReferenceScope* Scope_ = nullptr;
    std::unordered_set<const void*> Given_;
};

namespace Detail {
bool AddValueReader(const TypeInfo& (*type)(), std::function<void(AssetReader&, const AssetNode&, void*)> read);
bool AddAssetLoader(const std::type_info& id, std::function<Ref<Object>(const std::string&)> load);
}  // namespace Detail

// Registrations stand beside the class that they concern:
//     static const bool Registered = RegisterShorthand("key", "TextController", "Key");

/// Gives T a notation of its own, or checks a name as it is read: `read(reader, node, value)` calls `node.Fail(...)`.
template <class T, class F>
bool RegisterValueReader(F read) {
    return Detail::AddValueReader(&TypeOf<T>, [read](AssetReader& reader, const AssetNode& node, void* value) {
        read(reader, node, *static_cast<T*>(value));
    });
}

/// Lets `Ref<T>` fields and Assets::Load<T> take a name. `load(name)` gives the Object, or null when there is none.
template <class T, class F>
bool RegisterAssetLoader(F load) {
    return Detail::AddAssetLoader(typeid(T), [load](const std::string& name) -> Ref<Object> { return load(name); });
}

/// Lets an object say `key: value` for `component: {field: value}`. It goes to that component (or a subclass) on the
/// object, else to the nearest one inside the template that the object uses, else to a new one.
/// Several components may share a key.
bool RegisterShorthand(std::string key, std::string component, std::string field);

}  // namespace Velkor
