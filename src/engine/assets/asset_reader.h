#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/field_table.h"
#include "engine/assets/asset_node.h"
#include "engine/scene/game_object.h"

namespace Velkor {

/// The objects that one file declares, which its references prefer to the insides of the templates that it uses.
using ReferenceScope = std::unordered_set<const GameObject*>;

/// Reads YAML into values through their field tables. A map changes only the fields that it lists; a list is replaced
/// as a whole. Faults throw AssetError.
class AssetReader {
public:
    /// For data that refers to no scene objects.
    AssetReader() = default;
    /// Resolves "@Name" as seen from `origin`.
    AssetReader(GameObject& origin, const ReferenceScope& scope) : Origin_(&origin), Scope_(&scope) {}

    template <class T>
    void Read(const AssetNode& node, T& value) {
        Read(node, TypeOf<T>(), &value);
    }
    void Read(const AssetNode& node, const TypeInfo& type, void* value);

    /// Reads a class by its table even if it has a reader of its own: from a map of fields, a list of them in order,
    /// or a single value for the first.
    void ReadFields(const AssetNode& node, const ClassType& type, void* value);
    void ReadField(const AssetNode& name, const AssetNode& node, const ClassType& type, void* value);
    /// Blames `where` when the class has no such field.
    static const Field& FieldNamed(const AssetNode& where, std::string_view name, const ClassType& type);

    /// A new object from a map, which may name a subclass with `type:` and an asset to start from with `use:`.
    /// `declared` is null for an interface without a table.
    Instance ReadObject(const AssetNode& node, const TypeInfo* declared);

    /// Offers the object, its transform and then its components, until `accept` takes one.
    static bool OfferParts(GameObject& object, const std::function<bool(SceneObject&)>& accept);

    /// Offers the objects that "@Name" may mean, nearest first, until `accept` takes one; throws when it takes none.
    void ResolveReference(const AssetNode& node, std::string_view reference, std::string_view wanted,
                          const std::function<bool(SceneObject&)>& accept);

private:
    void ReadByKind(const AssetNode& node, const TypeInfo& type, void* value);
    void ReadList(const AssetNode& node, const ListType& type, void* list);
    void ReadMap(const AssetNode& node, const MapType& type, void* map);
    void ReadPointer(const AssetNode& node, const PointerType& type, void* pointer);
    void ReadInline(const AssetNode& node, const PointerType& type, void* pointer);
    void ReadNew(const AssetNode& node, const TypeInfo& type, void* value);

    GameObject* Origin_ = nullptr;
    const ReferenceScope* Scope_ = nullptr;
    int UseDepth_ = 0;
};

namespace Detail {
bool AddValueReader(const TypeInfo& (*type)(), std::function<void(AssetReader&, const AssetNode&, void*)> read);
bool AddAssetLoader(const std::type_info& id, std::function<Ref<Object>(const std::string&)> load);
bool AddAssetPrefix(const std::type_info& id, std::string prefix);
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

/// Says where data assets of type T lie when they are named without a path: "animations/" or "design/shapes#".
template <class T>
bool RegisterAssetPrefix(std::string prefix) {
    return Detail::AddAssetPrefix(typeid(T), std::move(prefix));
}

enum class WhenAbsent { AddComponent, Skip };

/// Lets an object say `key: value` for `component: {field: value}`; a subclass on the object serves as well. Several
/// components may share a key, but only one of them should be added when the object has none.
bool RegisterShorthand(std::string key, std::string component, std::string field,
                       WhenAbsent whenAbsent = WhenAbsent::AddComponent);

}  // namespace Velkor
