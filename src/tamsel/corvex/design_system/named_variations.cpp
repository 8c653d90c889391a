/*
 * Reads lists of changes, each under a name, from an asset, and reports the names that a component
 * lacks. Read passes each entry to ReadOne, which collects the changes in a local list and appends
 * them to ByName at the end. Entries are read in order, so `like` can refer to those before it.
 */
#include "tamsel/corvex/design_system/named_variations.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "engine/assets/asset_reader.h"

namespace Velkor::Tamsel::Corvex {

void NamedVariations::Read(AssetReader& reader, const AssetNode& node) {
    for (const auto& [name, changes] : node.Entries()) ReadOne(reader, name.Text(), changes);
}

void NamedVariations::ReadOne(AssetReader& reader, const std::string& name, const AssetNode& changes) {
    std::vector<Variation> variations;
    if (const AssetNode* like = changes.Find("like")) {
        for (const AssetNode& model : like->OneOrMany()) {
            if (!ByName.Contains(model.Text())) model.Fail("`like` takes the name of an earlier entry");
            // Copied changes go in front of the entry's own, wherever `like` stands in the map.
            Lists::Append(variations, ByName.At(model.Text()));
        }
    }
    for (const auto& [path, change] : changes.Entries()) {
        if (path.Text() == "like") continue;
        reader.ResolveReference(path, "@" + path.Text(), "object", [&](SceneObject& part) {
            variations.push_back({part.GetObject(), change});
            return true;
        });
    }
    // An entry without changes still gets its name and an empty list, which ChooseFirstLayout
    // looks for. A name read twice accumulates both lists.
    Lists::Append(ByName[name], variations);
}

void Detail::RequireNames(std::vector<std::string>& problems, const SceneObject& owner,
                          const std::vector<std::string>& present, const std::vector<std::string>& wanted) {
    for (const std::string& name : wanted) {
        if (Lists::Contains(present, name)) continue;
        problems.push_back(fmt::format("the {} of {} lacks '{}'", owner.TypeName(), owner.Name(), name));
    }
}

}  // namespace Velkor::Tamsel::Corvex
