#include "tamsel/corvex/design_system/ds_config.h"

#include <fmt/format.h>

#include "base/console.h"
#include "tamsel/corvex/design_system/solid_material_updater.h"

namespace Velkor::Tamsel::Corvex {

std::string DsSolidComponentConfig::ExtraData() const {
    const auto [topLeft, topRight, bottomLeft, bottomRight] = ComponentParameters.BorderSettingsRadius;
    if (topLeft == topRight && bottomLeft == bottomRight) {
        return topLeft == bottomLeft ? fmt::format(" -> Radius:{}", topLeft)
                                     : fmt::format(" -> Top:{} Bottom:{}", topLeft, bottomRight);
    }
    if (topLeft == bottomLeft && topRight == bottomRight) return fmt::format(" -> Left:{} Right:{}", topLeft, topRight);
    if (topLeft == topRight || topLeft == bottomLeft || topRight == bottomRight) return {};
    return fmt::format(" -> x:{} y:{} z:{} w:{}", topLeft, topRight, bottomLeft, bottomRight);
}

std::string DsColorComponentConfig::ExtraData() const {
    return " -> " + ComponentParameters.Color1.ToHex();
}

std::string DsTextComponentConfig::ExtraData() const {
    return fmt::format(" -> MSize: {}", ComponentParameters.MaxSize);
}

void DsConfigSolid::UpdatePreset(const DsSolidComponentConfig& preset) {
    const SolidComponentParameters& parameters = preset.ComponentParameters;
    if (parameters.Material) SolidMaterialUpdater::UpdateMaterial(*parameters.Material, parameters);
}

void DsConfigSolid::UpdateOverridePreset(const DsSolidComponentConfig& overridePreset) const {
    for (const auto& preset : DsComponentConfigList) {
        if (preset->Id != overridePreset.Id) continue;
        const Ref<Material>& material = preset->ComponentParameters.Material;
        if (material) return SolidMaterialUpdater::UpdateMaterial(*material, overridePreset.ComponentParameters);
        Console::Info("No material on solid config, preset name: '" + preset->Name + "'");
    }
}

}  // namespace Velkor::Tamsel::Corvex
