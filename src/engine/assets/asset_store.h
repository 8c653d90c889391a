#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/reflection.h"
#include "engine/assets/asset_node.h"
#include "engine/scene/component.h"

namespace Velkor {

/// There is no asset of some name. Whoever read that name knows the line to blame.
struct AssetNotFoundError : AssetError {
    using AssetError::AssetError;
};

/// A component of a template, with what its files said about it.
struct AuthoredComponent {
    Handle<Component> Target;
    /// The outermost place that brought it in or wrote to it.
    AssetLocation Where;
    std::set<std::string> GivenFields;
    /// The references that say `none`.
    std::set<std::string> EmptyFields;
};

/// The objects built from one file, to be cloned. Those of a scene are the children of `Root`.
struct Prototype {
    Ref<GameObject> Root;
    /// Only meant for `use:`, and so free to leave references open.
    bool IsAbstract = false;
    /// What its files said about each component, which only the check of the assets reads: kept only when the store
    /// was asked to keep it before the prototype was built.
    bool HasRecords = false;
    std::vector<AuthoredComponent> Components;
};

/// Reads and keeps the stage's assets. A system of the stage, internal to the assets; the game uses `Assets`.
class AssetStore final : public virtual Object {
public:
    static AssetStore& Current();

    AssetNode Document(std::string_view name);
    /// The document that a node names; "#entry" is an entry of the node's own file.
    AssetNode DocumentNamedBy(const AssetNode& name);
    /// "#entry" made whole, and any other name as it is.
    static std::string FullName(const AssetNode& name);

    const Prototype& Template(const std::string& name);
    /// Whether the template or the scene file has been built.
    bool IsBuilt(const std::string& name) const;
    /// The templates that a template names, by `use:` or as a value, and those that they name, each after the ones
    /// it names, and last the template itself.
    std::vector<std::string> TemplatesUnder(const std::string& name);
    const Prototype& SceneInFile(const std::string& name);
    const Prototype& SceneNamed(std::string_view sceneName);
    /// The file of "MarathonScene", without its extension: "scenes/marathon/marathon_scene".
    const std::string& SceneFile(std::string_view sceneName);

    Instance Load(const std::type_info& id, const TypeInfo* type, std::string name);
    Instance LoadData(const TypeInfo* type, const std::string& name);
    /// The data assets that have been loaded, by name.
    const std::map<std::string, Instance>& Data() const { return Data_; }

    void Clear();
    /// Unique to these assets: another store, or this one once cleared, has another.
    std::uint64_t Generation() const { return Generation_; }
    /// Keeps from now on, in each prototype built, what its files said about its components. A check of the assets
    /// asks for it; a screen has no use for it, and every template built would otherwise hold it to the stage's end.
    void KeepRecords() { KeepsRecords_ = true; }

private:
    static std::uint64_t NewGeneration();

    const Prototype& Build(const std::string& name, bool isScene);
    void AddTemplatesIn(const AssetNode& node, std::set<std::string>& seen, std::vector<std::string>& order);

    std::map<std::string, AssetNode, std::less<>> Files_;
    std::map<std::string, Prototype> Prototypes_;
    std::map<std::string, std::string> SceneFiles_;
    std::map<std::string, Instance> Data_;
    std::map<std::pair<std::type_index, std::string>, Instance> Loaded_;
    std::set<std::string> DataBeingRead_;
    std::uint64_t Generation_ = NewGeneration();
    bool KeepsRecords_ = false;
};

/// In lower case and without underscores, so that `out_back` matches `OutBack`.
std::string LooseName(std::string_view name);

/// The one class of that name, among the subclasses of `base` if that is given; null when there is none.
const ClassType* FindClassNamed(const AssetNode& where, std::string_view name, const ClassType* base);

}  // namespace Velkor
