#pragma once

#include <string_view>

#include "tamsel/corvex/design_system/component_parameters.h"

namespace Velkor::Tamsel::Corvex {

/// The contract between solid presets and their shader.
namespace SolidMaterialUpdater {

inline constexpr std::string_view ShaderName = "DesignSystem/UI/Solid";

/// The properties of an effect that is off keep what the material held.
void UpdateMaterial(Material& material, const SolidComponentParameters& solidComponentParameters);
SolidComponentParameters UpdateSolidParameters(const Material& material);

}  // namespace SolidMaterialUpdater

/// The transparent margin around what a sprite shows, in sprite pixels.
struct ImageInfoMargin {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

namespace ImageMetadataReader {

inline constexpr std::string_view GLIM_JSON_PREFIX = "&lt;glimJson&gt;";
inline constexpr std::string_view GLIM_JSON_SUFFIX = "&lt;/glimJson&gt;";

/// Sprites carry no metadata in the running game, so every margin is zero.
inline ImageInfoMargin GetMetaDataOnImage(const Ref<Sprite>&) {
    return {};
}

}  // namespace ImageMetadataReader

}  // namespace Velkor::Tamsel::Corvex
