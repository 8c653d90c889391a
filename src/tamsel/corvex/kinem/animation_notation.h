#pragma once

#include <string>

#include "engine/assets/asset_reader.h"
#include "tamsel/corvex/kinem/kinemation.h"

// How assets write animations and steps; docs/animation.md describes it.

namespace Velkor::Tamsel::Corvex::Kinem {

struct KinemationSetup;

/// Whether the key names a property, such as `fade`.
bool IsTimelineKey(const std::string& key);

/// The timelines that a map lists. It passes over keys that are neither properties nor their timing.
ObjectAnimationData ReadTimelines(AssetReader& reader, const AssetNode& node);

/// The steps that one entry of a preset stands for: several when it names several objects.
std::vector<Ref<KinemationSetup>> ReadSteps(AssetReader& reader, const AssetNode& node);

/// Offers the parts of the object that "Name" or "@Name" means until `accept` takes one.
void ResolveName(AssetReader& reader, const AssetNode& name, std::string_view wanted,
                 const std::function<bool(SceneObject&)>& accept);

inline float ReadFloat(const AssetNode& node) {
    return static_cast<float>(node.Number());
}

}  // namespace Velkor::Tamsel::Corvex::Kinem
