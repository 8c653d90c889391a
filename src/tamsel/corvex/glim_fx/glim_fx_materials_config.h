#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/reflected.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace Velkor::Tamsel::Corvex::GlimFx {

NAMED_ENUM(materialType, None = 0, Outline = 1, Displace = 20, FishEye = 21, HologramFx = 40, HologramFade = 41,
           Blur = 42, Shine = 43, ColorAdjustment = 44);
NAMED_ENUM(materialPropertyType, Float = 0, Bool = 1, Int = 2, Color = 3, Vector4 = 4, Sprite = 5);
NAMED_ENUM(valueRanges, Free = 0, MinMax = 1);

/// The range in which a number makes sense. It only guides authors.
struct MinMaxValues {
    REFLECTED(MinMaxValues);

    float MinValue = 0;
    float MaxValue = 0;
    valueRanges ValueRanges = valueRanges::MinMax;
};

/// A value for one property of a shader. Its type says which of the value fields counts.
struct MaterialProperty {
    REFLECTED(MaterialProperty);

    std::string PropertyName;
    std::string DescriptionName;
    materialPropertyType MaterialPropertyType = materialPropertyType::Float;
    float Float = 0;
    bool Bool = false;
    int Int = 0;
    Velkor::Color Color;
    Velkor::Vector4 Vector4{0};
    Ref<Velkor::Sprite> Sprite;
    GlimFx::MinMaxValues MinMaxValues{.ValueRanges = valueRanges::Free};
};

struct MaterialPropertiesSetup {
    REFLECTED(MaterialPropertiesSetup);

    std::vector<MaterialProperty> MaterialProperties;
};

/// One kind of effect. Copies share the material and nothing else.
struct MaterialSetup {
    REFLECTED(MaterialSetup);

    materialType MaterialType = materialType::None;
    Ref<Velkor::Material> Material;
    GlimFx::MaterialPropertiesSetup MaterialPropertiesSetup;
};

/// The values of one effect image.
struct GlimFxMaterialConfigComponent {
    REFLECTED(GlimFxMaterialConfigComponent);

    materialType MaterialType = materialType::None;
    GlimFx::MaterialPropertiesSetup MaterialPropertiesSetup;
};

/// The kinds of effect that material layers can show.
class GlimFxMaterialsConfig : public virtual Object {
    REFLECTED(GlimFxMaterialsConfig);

public:
    /// The game's, from design/effect_materials.yaml.
    static Ref<GlimFxMaterialsConfig> Load();

    /// A copy of the first of that type.
    std::optional<MaterialSetup> GetMaterialSetup(materialType type) const;

    std::vector<MaterialSetup> MaterialSetupList;
};

namespace GlimFxMaterialConfigSetter {

/// Writes the values in order, unclamped. A sprite property without a sprite clears the texture.
void UpdateMaterial(Material& material, const GlimFxMaterialConfigComponent& config);

}  // namespace GlimFxMaterialConfigSetter

}  // namespace Velkor::Tamsel::Corvex::GlimFx
