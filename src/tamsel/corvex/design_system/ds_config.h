#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/reflected.h"
#include "engine/assets/asset_node.h"
#include "tamsel/corvex/design_system/component_parameters.h"

// Presets and their tables.

namespace Velkor::Tamsel::Corvex {

template <class N>
struct DsComponentConfigBase {
    using Parameters = N;

    /// A copy of the parameters, never the stored ones.
    Ref<N> Instance() const { return New<N>(ComponentParameters); }

    /// In an override configuration, only presets with this flag count.
    bool Override = false;
    std::string Name;
    std::string Id;
    N ComponentParameters;
};

struct DsSolidComponentConfig : DsComponentConfigBase<SolidComponentParameters> {
    /// What follows the name in lists of presets.
    std::string ExtraData() const;

    // The colours that an asset gets by naming this preset; a null node leaves the element's own.
    AssetNode SuggestedFill;
    AssetNode SuggestedOutline;
};

struct DsColorComponentConfig : DsComponentConfigBase<ColorComponentParameters> {
    std::string ExtraData() const;
};

struct DsTextComponentConfig : DsComponentConfigBase<TextComponentParameters> {
    std::string ExtraData() const;
};

struct DsImageComponentConfig : DsComponentConfigBase<ImageComponentParameters> {
    std::string ExtraData() const { return {}; }

    void SetSpriteGuid(std::string id) { ComponentParameters.SpriteGuid = std::move(id); }
    void SetMargin(Vector4 margin) { ComponentParameters.Margin = margin; }
    void SetOverrideSprite(Ref<Sprite> sprite) { ComponentParameters.OverrideSprite = std::move(sprite); }
};

/// The presets of one kind, in the designer's order.
template <class T>
class DsConfigBase {
public:
    using Dictionary = std::unordered_map<std::string, Ref<T>>;

    std::vector<Ref<T>> GetList() const { return DsComponentConfigList; }
    void SetList(std::vector<Ref<T>> presets) { DsComponentConfigList = std::move(presets); }

    /// By id, the later of two winning. It is built once, and does not see later changes of the list.
    const Dictionary& GetDictionary() const {
        if (!ListToDictionary_) {
            ListToDictionary_.emplace();
            for (const Ref<T>& preset : DsComponentConfigList) (*ListToDictionary_)[preset->Id] = preset;
        }
        return *ListToDictionary_;
    }

    std::vector<Ref<T>> DsComponentConfigList;

private:
    mutable std::optional<Dictionary> ListToDictionary_;
};

struct DsConfigSolid : DsConfigBase<DsSolidComponentConfig> {
    REFLECTED(DsConfigSolid);

    /// Writes the preset into its own material, if it has one.
    static void UpdatePreset(const DsSolidComponentConfig& preset);
    /// Writes an override into the material of this table's preset with the same id.
    void UpdateOverridePreset(const DsSolidComponentConfig& overridePreset) const;
};

struct DsConfigColor : DsConfigBase<DsColorComponentConfig> {
    REFLECTED(DsConfigColor);
};

struct DsConfigText : DsConfigBase<DsTextComponentConfig> {
    REFLECTED(DsConfigText);
};

struct DsConfigImage : DsConfigBase<DsImageComponentConfig> {
    REFLECTED(DsConfigImage);
};

}  // namespace Velkor::Tamsel::Corvex
