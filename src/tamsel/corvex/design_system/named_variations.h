#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/ordered_map.h"
#include "engine/assets/notation.h"

namespace Velkor::Tamsel::Corvex {

/// Lists of changes by name, as in `{Locked: {Icon: {active: false}}}`. What is read later is added to what is there.
class NamedVariations {
public:
    void Read(AssetReader& reader, const AssetNode& node);
    /// Reads `{Icon: {...}, self: {...}}` into one list; `like: Other` stands for the changes of an earlier one.
    void ReadOne(AssetReader& reader, const std::string& name, const AssetNode& changes);

    OrderedMap<std::string, std::vector<Variation>> ByName;
};

/// Completes the components of that class on and below an object, on which the caller's own data depends.
template <class T>
void AuthorInside(const SceneObject& root, IVariationTrier& trier) {
    for (const Handle<T>& component : root.GetComponentsInChildren<T>()) component->OnAuthored(trier);
}

namespace Detail {
void RequireNames(std::vector<std::string>& problems, const SceneObject& owner, const std::vector<std::string>& present,
                  const std::vector<std::string>& wanted);
}

/// For a view's OnValidate: has the asset check fail unless a layout changer, layout helper, button or toggle knows
/// the names that the view switches it to. A missing switcher is passed over.
///
///     RequireLayouts(problems, Changer_, {"Locked", "Unlocked"});
template <class Switcher>
void RequireLayouts(std::vector<std::string>& problems, const Handle<Switcher>& switcher,
                    const std::vector<std::string>& names) {
    if (!switcher) return;
    if constexpr (requires { switcher->GetLayoutNameList(); }) {
        Detail::RequireNames(problems, *switcher, switcher->GetLayoutNameList(), names);
    } else {
        Detail::RequireNames(problems, *switcher, switcher->GetPresetsList(), names);
    }
}

/// The same for the names of all members of an enumeration: `RequireLayouts<GameMode>(problems, Changer_);`
template <NamedEnum E, class Switcher>
void RequireLayouts(std::vector<std::string>& problems, const Handle<Switcher>& switcher) {
    std::vector<std::string> names;
    for (const E member : EnumValues<E>()) names.push_back(EnumName(member));
    RequireLayouts(problems, switcher, names);
}

}  // namespace Velkor::Tamsel::Corvex
