#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tamsel/corvex/design_system/ds_config.h"

// In these classes T is one of the four kinds of preset.

namespace Velkor::Tamsel::Corvex {

/// A table of each kind. One that is missing counts as empty.
class DsConfigManagerBase {
    REFLECTED(DsConfigManagerBase);

public:
    template <class T>
    const DsConfigBase<T>& GetDsConfigBaseByType() const;

    /// An unknown id gives the first preset, and an empty table null.
    template <class T>
    Ref<T> GetPresetComponentById(const std::string& id) const;
    /// Without a match it gives null, and the number of presets as `index`.
    template <class T>
    Ref<T> GetPresetComponentByName(std::string_view name, int& index) const;
    template <class T>
    bool PresetNameExists(std::string_view presetName) const;
    /// Past the end, the id of the first preset.
    template <class T>
    std::string GetPresetIdByIndex(int index) const;
    /// Without a match, the number of presets.
    template <class T>
    int GetPresetIndexById(std::string_view id) const;
    template <class T>
    std::vector<std::string> GetPresetsList(bool showRawName) const;

    std::string ConfigDisplayName;
    Ref<Corvex::DsConfigSolid> DsConfigSolid;
    Ref<Corvex::DsConfigColor> DsConfigColor;
    Ref<Corvex::DsConfigText> DsConfigText;
    Ref<Corvex::DsConfigImage> DsConfigImage;
};

class DsConfigManager : public DsConfigManagerBase {
    REFLECTED(DsConfigManager);
};

/// Presets that take the place of some of the active configuration's.
class DsConfigManagerOverride : public DsConfigManagerBase {
    REFLECTED(DsConfigManagerOverride);

public:
    void PrepareDictionary() const;
    template <class T>
    const DsConfigBase<T>::Dictionary& GetDsConfigBaseListByType() const;

    // These two look in the lists below, at flagged presets only; the inherited look-ups use the inherited tables.
    template <class T>
    Ref<T> GetPresetComponentById(const std::string& id) const;
    template <class T>
    bool PresetNameExists(std::string_view presetName) const;

    /// The configuration that this one was made for; a note for designers.
    Ref<Corvex::DsConfigManager> DsConfigManager;
    Corvex::DsConfigSolid DsSolidComponentConfigList;
    Corvex::DsConfigColor DsColorComponentConfigList;
    Corvex::DsConfigText DsTextComponentConfigList;
    Corvex::DsConfigImage DsImageComponentConfigList;
};

/// Resolves presets: in the chosen override configuration first, while that is on, and then in the active one.
class DesignSystemManager {
    REFLECTED(DesignSystemManager);

public:
    /// The one that elements are bound to unless their asset names another: design/design_system.yaml.
    static Ref<DesignSystemManager> Default();

    template <class T>
    Ref<T> GetPresetComponentById(const std::string& id) const {
        const auto layer = CanUseOverride() ? DsConfigManagerOverride() : nullptr;
        const Ref<T> preset = layer ? layer->GetPresetComponentById<T>(id) : nullptr;
        return preset || !ActiveDsConfigManager ? preset : ActiveDsConfigManager->GetPresetComponentById<T>(id);
    }

    template <class T>
    Ref<T> GetPresetComponentByName(std::string_view name, int& index) const {
        const auto layer = CanUseOverride() ? DsConfigManagerOverride() : nullptr;
        const Ref<T> preset = layer ? layer->GetPresetComponentByName<T>(name, index) : nullptr;
        if (preset || !ActiveDsConfigManager) return preset;
        return ActiveDsConfigManager->GetPresetComponentByName<T>(name, index);
    }

    template <class T>
    std::string GetPresetIdByIndex(int index) const {
        return ActiveDsConfigManager->GetPresetIdByIndex<T>(index);
    }
    template <class T>
    int GetPresetIndexById(std::string_view id) const {
        return ActiveDsConfigManager->GetPresetIndexById<T>(id);
    }
    template <class T>
    std::vector<std::string> GetPresetsList(bool showRawName) const {
        return ActiveDsConfigManager->GetPresetsList<T>(showRawName);
    }

    bool CanUseOverride() const { return UseOverride && (UpdateOnSaveOrReserialize || UpdateOnAwake); }
    /// Null when the index names none.
    Ref<Corvex::DsConfigManagerOverride> DsConfigManagerOverride() const;
    /// -1 switches layering off and keeps the index.
    void SetOverride(int index);
    void SetActiveConfigManager(Ref<DsConfigManager> manager) { ActiveDsConfigManager = std::move(manager); }

    Ref<DsConfigManager> ActiveDsConfigManager;
    std::vector<Ref<Corvex::DsConfigManagerOverride>> OverrideDsConfigManagerList;
    int OverrideManagerIndex = 0;
    bool UseOverride = false;
    /// Elements apply their presets when they are created.
    bool UpdateOnAwake = false;
    bool UpdateOnSaveOrReserialize = false;
};

}  // namespace Velkor::Tamsel::Corvex
