/*
 * Fills a shader material from authored values. The kinds of effect sit in one config asset, where
 * a setup is looked up by its type. Values for a material come as a list, and each entry is turned
 * into the one setter call that its type asks for. Nothing here keeps state between calls.
 */
#include "tamsel/corvex/glim_fx/glim_fx_materials_config.h"

#include <algorithm>

#include "base/field_table.h"
#include "engine/assets/assets.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

FIELD_TABLE(MinMaxValues, (), MinValue, MaxValue, ValueRanges);
FIELD_TABLE(MaterialProperty, (), PropertyName, DescriptionName, MaterialPropertyType, Float, Bool, Int, Color, Vector4,
            Sprite, MinMaxValues);
FIELD_TABLE(MaterialPropertiesSetup, (), MaterialProperties);
FIELD_TABLE(MaterialSetup, (), MaterialType, Material, MaterialPropertiesSetup);
FIELD_TABLE(GlimFxMaterialConfigComponent, (), MaterialType, MaterialPropertiesSetup);
FIELD_TABLE(GlimFxMaterialsConfig, (), MaterialSetupList);

namespace {

void Write(Material& material, const MaterialProperty& property) {
    const PropertyId id = property.PropertyName;
    switch (property.MaterialPropertyType) {
        case materialPropertyType::Float:
            return material.SetFloat(id, property.Float);
        case materialPropertyType::Bool:
            // There is no setter for a bool here: true reaches the shader as 1 and false as 0.
            return material.SetFloat(id, property.Bool ? 1 : 0);
        case materialPropertyType::Int:
            return material.SetInt(id, property.Int);
        case materialPropertyType::Color:
            return material.SetColor(id, property.Color);
        case materialPropertyType::Vector4:
            return material.SetVector(id, property.Vector4);
        case materialPropertyType::Sprite:
            return material.SetTexture(id, property.Sprite ? property.Sprite->GetTexture() : nullptr);
    }
    // Each known type has returned by now, so only a number outside the enum gets here. The
    // properties written before it stay written.
    throw ArgumentOutOfRangeError("MaterialPropertyType");
}

}  // namespace

Ref<GlimFxMaterialsConfig> GlimFxMaterialsConfig::Load() {
    return Assets::Load<GlimFxMaterialsConfig>("design/effect_materials");
}

std::optional<MaterialSetup> GlimFxMaterialsConfig::GetMaterialSetup(materialType type) const {
    // The result shares its material with the list, so writing into that material also changes
    // what later callers get.
    const auto found = std::ranges::find(MaterialSetupList, type, &MaterialSetup::MaterialType);
    return found == MaterialSetupList.end() ? std::nullopt : std::optional(*found);
}

void GlimFxMaterialConfigSetter::UpdateMaterial(Material& material, const GlimFxMaterialConfigComponent& config) {
    // Where a property is listed twice with the same type, the later value stands.
    for (const MaterialProperty& property : config.MaterialPropertiesSetup.MaterialProperties)
        Write(material, property);
}

}  // namespace Velkor::Tamsel::Corvex::GlimFx
