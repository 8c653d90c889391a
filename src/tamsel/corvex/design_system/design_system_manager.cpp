#include "tamsel/corvex/design_system/design_system_manager.h"

#include <algorithm>
#include <tuple>

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/assets/assets.h"

namespace Velkor::Tamsel::Corvex {
namespace {

/// The place of the first preset with that name or id, or the number of presets.
template <class T, class Key>
int PlaceOf(const std::vector<Ref<T>>& presets, Key key, std::string_view wanted) {
    const auto found = std::ranges::find_if(presets, [&](const Ref<T>& preset) { return (*preset).*key == wanted; });
    return static_cast<int>(found - presets.begin());
}

}  // namespace

FIELD_TABLE(DsConfigManagerBase, (), ConfigDisplayName, DsConfigSolid, DsConfigColor, DsConfigText, DsConfigImage);
FIELD_TABLE(DsConfigManager, (DsConfigManagerBase));
FIELD_TABLE(DsConfigManagerOverride, (DsConfigManagerBase), DsConfigManager, DsSolidComponentConfigList,
            DsColorComponentConfigList, DsTextComponentConfigList, DsImageComponentConfigList);
FIELD_TABLE(DesignSystemManager, (), ActiveDsConfigManager, OverrideDsConfigManagerList, OverrideManagerIndex,
            UseOverride, UpdateOnAwake, UpdateOnSaveOrReserialize);

template <class T>
const DsConfigBase<T>& DsConfigManagerBase::GetDsConfigBaseByType() const {
    static const DsConfigBase<T> empty;
    const std::tuple<const DsConfigBase<DsSolidComponentConfig>*, const DsConfigBase<DsColorComponentConfig>*,
                     const DsConfigBase<DsTextComponentConfig>*, const DsConfigBase<DsImageComponentConfig>*>
        tables{DsConfigSolid.Get(), DsConfigColor.Get(), DsConfigText.Get(), DsConfigImage.Get()};
    const auto* table = std::get<const DsConfigBase<T>*>(tables);
    return table ? *table : empty;
}

template <class T>
Ref<T> DsConfigManagerBase::GetPresetComponentById(const std::string& id) const {
    const DsConfigBase<T>& table = GetDsConfigBaseByType<T>();
    if (const auto found = table.GetDictionary().find(id); found != table.GetDictionary().end()) return found->second;
    return table.DsComponentConfigList.empty() ? nullptr : table.DsComponentConfigList.front();
}

template <class T>
Ref<T> DsConfigManagerBase::GetPresetComponentByName(std::string_view name, int& index) const {
    const auto& presets = GetDsConfigBaseByType<T>().DsComponentConfigList;
    index = PlaceOf(presets, &T::Name, name);
    return index < Lists::Count(presets) ? presets[index] : nullptr;
}

template <class T>
bool DsConfigManagerBase::PresetNameExists(std::string_view presetName) const {
    int index = 0;
    return GetPresetComponentByName<T>(presetName, index) != nullptr;
}

template <class T>
std::string DsConfigManagerBase::GetPresetIdByIndex(int index) const {
    const auto& presets = GetDsConfigBaseByType<T>().DsComponentConfigList;
    return Lists::At(presets, index < Lists::Count(presets) ? index : 0)->Id;
}

template <class T>
int DsConfigManagerBase::GetPresetIndexById(std::string_view id) const {
    return PlaceOf(GetDsConfigBaseByType<T>().DsComponentConfigList, &T::Id, id);
}

template <class T>
std::vector<std::string> DsConfigManagerBase::GetPresetsList(bool showRawName) const {
    return Lists::Select(GetDsConfigBaseByType<T>().DsComponentConfigList, [showRawName](const Ref<T>& preset) {
        return showRawName ? preset->Name : preset->Name + preset->ExtraData();
    });
}

void DsConfigManagerOverride::PrepareDictionary() const {
    DsSolidComponentConfigList.GetDictionary();
    DsColorComponentConfigList.GetDictionary();
    DsTextComponentConfigList.GetDictionary();
    DsImageComponentConfigList.GetDictionary();
}

template <class T>
const DsConfigBase<T>::Dictionary& DsConfigManagerOverride::GetDsConfigBaseListByType() const {
    PrepareDictionary();
    return std::get<const typename DsConfigBase<T>::Dictionary&>(
        std::tie(DsSolidComponentConfigList.GetDictionary(), DsColorComponentConfigList.GetDictionary(),
                 DsTextComponentConfigList.GetDictionary(), DsImageComponentConfigList.GetDictionary()));
}

template <class T>
Ref<T> DsConfigManagerOverride::GetPresetComponentById(const std::string& id) const {
    const auto& presets = GetDsConfigBaseListByType<T>();
    const auto found = presets.find(id);
    return found != presets.end() && found->second->Override ? found->second : nullptr;
}

template <class T>
bool DsConfigManagerOverride::PresetNameExists(std::string_view presetName) const {
    return std::ranges::any_of(GetDsConfigBaseListByType<T>(), [presetName](const auto& entry) {
        return entry.second->Override && entry.second->Name == presetName;
    });
}

Ref<DesignSystemManager> DesignSystemManager::Default() {
    // Every element asks for it as it is made.
    static Assets::Remembered<DesignSystemManager> manager("design/design_system");
    return manager.Get();
}

Ref<DsConfigManagerOverride> DesignSystemManager::DsConfigManagerOverride() const {
    const bool exists = OverrideManagerIndex >= 0 && OverrideManagerIndex < Lists::Count(OverrideDsConfigManagerList);
    return exists ? OverrideDsConfigManagerList[OverrideManagerIndex] : nullptr;
}

void DesignSystemManager::SetOverride(int index) {
    UseOverride = index != -1;
    if (UseOverride) OverrideManagerIndex = index;
}

#define LOOK_UPS_OF(T)                                                                                         \
    template const DsConfigBase<T>& DsConfigManagerBase::GetDsConfigBaseByType<T>() const;                     \
    template Ref<T> DsConfigManagerBase::GetPresetComponentById<T>(const std::string&) const;                  \
    template Ref<T> DsConfigManagerBase::GetPresetComponentByName<T>(std::string_view, int&) const;            \
    template bool DsConfigManagerBase::PresetNameExists<T>(std::string_view) const;                            \
    template std::string DsConfigManagerBase::GetPresetIdByIndex<T>(int) const;                                \
    template int DsConfigManagerBase::GetPresetIndexById<T>(std::string_view) const;                           \
    template std::vector<std::string> DsConfigManagerBase::GetPresetsList<T>(bool) const;                      \
    template const DsConfigBase<T>::Dictionary& DsConfigManagerOverride::GetDsConfigBaseListByType<T>() const; \
    template Ref<T> DsConfigManagerOverride::GetPresetComponentById<T>(const std::string&) const;              \
    template bool DsConfigManagerOverride::PresetNameExists<T>(std::string_view) const

LOOK_UPS_OF(DsSolidComponentConfig);
LOOK_UPS_OF(DsColorComponentConfig);
LOOK_UPS_OF(DsTextComponentConfig);
LOOK_UPS_OF(DsImageComponentConfig);

}  // namespace Velkor::Tamsel::Corvex
