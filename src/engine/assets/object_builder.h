#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_reader.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/notation.h"

namespace Velkor {

/// Turns the YAML of scenes and templates into game objects. A file is read in two passes, first its tree and then its
/// fields, so that a reference may point anywhere in it; a template that it uses goes through both beforehand.
/// Every fault is noted, and all are thrown at the end as one AssetError, a line each. Internal to the assets.
class ObjectBuilder final : private IVariationTrier {
public:
    static void BuildTemplate(const AssetNode& document, Prototype& prototype);
    static void BuildScene(const AssetNode& document, Prototype& prototype);
    static void ApplyOverrides(GameObject& object, const AssetNode& overrides);

private:
    struct File {
        ReferenceScope Declared;
        std::vector<std::function<void()>> FieldReads;
    };

    /// Where a template sends the value of a parameter: to a key of an object, or to a field of a component.
    struct Parameter {
        Handle<GameObject> Object;
        std::string Key;
        std::string FieldName;
    };

    /// What a template offers to those who use it.
    struct Sockets {
        Handle<GameObject> Slot;
        std::map<std::string, std::vector<Parameter>> Parameters;
    };

    /// One `key: value`, and the object from which its references are seen.
    struct Setting {
        std::string Key;
        AssetNode Where;
        AssetNode Value;
        Ref<GameObject> Origin;
    };

    /// A variation that is being tried out, and what takes it back.
    struct Trial {
        Footprint& Touched;
        std::vector<std::function<void()>> Undoings;
    };

    void Try(const std::vector<Variation>& variations, Footprint& footprint,
             const std::function<void()>& look) override;
    /// During a trial, notes a change that is about to be made.
    void BeforeChange(GameObject& object, const Setting& setting);
    void BeforeChange(Component& component, const std::set<std::string>& fields, const Setting& setting);
    Footprint::Entry& FootprintOf(GameObject& object, const Setting& setting) const;
    void CompleteComponents();

    void Noting(const std::function<void()>& step);
    void Finish(GameObject& root, File& file);
    void ThrowProblems() const;

    Ref<GameObject> BuildObject(const AssetNode& node, File& file);
    Ref<GameObject> BuildUsed(const AssetNode& name);
    void Describe(GameObject& object, const AssetNode& node, File& file);
    void AddChild(GameObject& parent, const AssetNode& node, File& file);
    void Remove(GameObject& object, const AssetNode& name);
    void DeclareParameter(GameObject& object, const AssetNode::Entry& declaration);

    void Apply(GameObject& object, const Setting& setting, File& file);
    bool ApplyParameter(GameObject& object, const Setting& setting, File& file);
    void ApplyOwn(GameObject& object, const Setting& setting, File& file);
    void ApplyShorthand(GameObject& object, const Setting& setting, File& file);
    void ApplyComponent(GameObject& object, const Setting& setting, File& file);
    Component& ComponentFor(GameObject& object, const std::string& key, const AssetNode& where);
    void SetField(Component& component, const std::string& name, const Setting& setting, File& file);
    AuthoredComponent& RecordOf(Component& component);
    static void WireByName(const AuthoredComponent& record);

    std::vector<AuthoredComponent> Components_;
    std::map<const Component*, std::size_t> RecordIndices_;
    std::map<int, Sockets> Sockets_;  ///< By instance id.
    std::vector<std::string> TemplatesInUse_;
    std::vector<std::string> Problems_;
    Trial* Trial_ = nullptr;
};

}  // namespace Velkor
