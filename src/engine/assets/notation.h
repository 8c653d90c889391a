#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_node.h"
#include "engine/scene/component.h"

// For components that need more of the asset format than a key for a field.

namespace Velkor {

class AssetReader;

/// A key of an object that code reads, for a notation that fills several fields of a component at once.
struct Notation {
    std::string Key;
    std::string ComponentName;
    /// The fields that it may write. Without any, it cannot stand in a variation.
    std::set<std::string> Fields{};
    /// False for a key that only refines a component which is there.
    bool AddsComponent = true;
    /// A component that is added before this one when the object lacks it.
    std::string Needs{};
    /// Read after the object's other keys.
    bool IsLate = false;
};

using NotationReader = std::function<void(AssetReader&, const AssetNode&, Component&)>;

bool RegisterNotation(Notation notation, NotationReader read);

/// `read(reader, node, component)` is given the T that `notation.ComponentName` names.
template <class T, class F>
bool RegisterNotation(Notation notation, F read) {
    return RegisterNotation(std::move(notation), [read](AssetReader& reader, const AssetNode& node, Component& part) {
        std::invoke(read, reader, node, static_cast<T&>(part));
    });
}

/// The values that some fields of a component had, to be put back later. It must be kept in a list to be cloned.
class FieldSnapshot {
    REFLECTED(FieldSnapshot);

public:
    FieldSnapshot() = default;
    FieldSnapshot(Component& component, const std::set<std::string>& fields);

    /// Writes the values, and tells a live component so.
    void Restore() const;

private:
    class Values;

    Handle<Component> Target_;
    // Shared by the copies: a layout changer keeps a snapshot for each object in each layout, and a page copies
    // thousands of them.
    Ref<const Values> Values_;
};

/// A map of changes (`active`, `rect`, components, shorthands, parameters, `with`) and the object that it is for.
struct Variation {
    Handle<GameObject> Object;
    AssetNode Changes;
};

/// What variations wrote to, in the order in which they first did.
struct Footprint {
    struct Part {
        Handle<Component> Target;
        std::set<std::string> Fields{};
    };
    struct Entry {
        Handle<GameObject> Object;
        AssetLocation Where;
        bool Active = false;
        bool Rect = false;
        std::vector<Part> Parts{};
    };

    std::vector<Entry> Objects;
};

/// Lets a component see its template as it would be with some changes.
class IVariationTrier {
public:
    /// Makes the changes, calls `look` and takes them back. What they wrote to is added to `footprint`.
    virtual void Try(const std::vector<Variation>& variations, Footprint& footprint,
                     const std::function<void()>& look) = 0;

protected:
    ~IVariationTrier() = default;
};

/// A component that completes its data once its scene or template has been read, with all that users changed in it.
class IAuthored : public virtual Object {
public:
    /// Faults throw AssetError.
    virtual void OnAuthored(IVariationTrier& trier) = 0;
};

}  // namespace Velkor
