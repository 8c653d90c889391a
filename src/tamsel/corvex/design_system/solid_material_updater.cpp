/*
 * Copies the settings of a solid to a material's shader properties and reads them back. Both
 * directions go through one shared table of ids and the same conversions: switches are held as
 * integers, horizontal offsets with their sign changed, and the outline alignment as its
 * difference from 1. A conversion changed in one direction must therefore be changed in the other,
 * or a round trip stops giving back what was put in. Writing skips the details of effects that are
 * off, while reading fetches them regardless.
 */
#include "tamsel/corvex/design_system/solid_material_updater.h"

namespace Velkor::Tamsel::Corvex::SolidMaterialUpdater {
namespace {

struct Properties {
    PropertyId CornerRoundBottomLeft = "_CornerRoundBottomLeft";
    PropertyId CornerRoundBottomRight = "_CornerRoundBottomRight";
    PropertyId CornerRoundTopLeft = "_CornerRoundTopLeft";
    PropertyId CornerRoundTopRight = "_CornerRoundTopRight";
    PropertyId IsOutline = "_IsOutline";
    PropertyId OutlineOffset = "_OutlineOffset";
    PropertyId OutlineAmount = "_Outline";
    PropertyId OuterShadow = "_OuterShadow";
    PropertyId ShadowPosX = "_ShadowPosX";
    PropertyId ShadowPosY = "_ShadowPosY";
    PropertyId ShadowOpacity = "_ShadowOpacity";
    PropertyId ShadowBlur = "_ShadowBlur";
    PropertyId HasSolid = "_HasSolid";
    PropertyId InnerShadow = "_InnerShadow";
    PropertyId InnerShadowPosX = "_InnerShadowPosX";
    PropertyId InnerShadowPosY = "_InnerShadowPosY";
    PropertyId InnerShadowOpacity = "_InnerShadowOpacity";
    PropertyId InnerShadowBlur = "_InnerShadowBlur";
    PropertyId OutlineToBack = "_OutlineToBack";
    PropertyId OffsetX = "_OutlineOffsetX";
    PropertyId OffsetY = "_OutlineOffsetY";
};

// The table is built on the first call and then shared, so the ids are not constructed during
// static initialisation unless something calls this that early.
const Properties& Ids() {
    static const Properties ids;
    return ids;
}

}  // namespace

// The shader moves the sampled point rather than the effect, which is why horizontal offsets change their sign.

void UpdateMaterial(Material& material, const SolidComponentParameters& solid) {
    const Properties& id = Ids();
    material.SetInt(id.CornerRoundBottomLeft, solid.BorderSettingsRadius.BottomLeft);
    material.SetInt(id.CornerRoundBottomRight, solid.BorderSettingsRadius.BottomRight);
    material.SetInt(id.CornerRoundTopLeft, solid.BorderSettingsRadius.TopLeft);
    material.SetInt(id.CornerRoundTopRight, solid.BorderSettingsRadius.TopRight);
    // The four switches are written whatever their value, so turning an effect off reaches the
    // shader even though its details are skipped below.
    material.SetInt(id.HasSolid, solid.EnableFill);
    material.SetInt(id.IsOutline, solid.EnableOutline);
    material.SetInt(id.OuterShadow, solid.EnableOuterShadow);
    material.SetInt(id.InnerShadow, solid.EnableInnerShadow);
    if (solid.EnableOuterShadow) {
        material.SetInt(id.ShadowBlur, solid.OuterShadow.Blur);
        // An offset of 4 is stored as -4, and UpdateSolidParameters negates it again to return 4.
        // The vertical offset keeps its sign.
        material.SetInt(id.ShadowPosX, -solid.OuterShadow.OffsetX);
        material.SetInt(id.ShadowPosY, solid.OuterShadow.OffsetY);
        material.SetFloat(id.ShadowOpacity, solid.OuterShadow.Opacity);
    }
    if (solid.EnableOutline) {
        // An alignment offset of 0.25 is stored as 0.75. Reading applies the same subtraction, and
        // 1 - 0.75 gives 0.25 again.
        material.SetFloat(id.OutlineOffset, 1 - solid.Outline.OutlineAlignmentOffset);
        material.SetInt(id.OutlineAmount, solid.Outline.Thickness);
        material.SetInt(id.OutlineToBack, solid.Outline.SendToBack);
        // Outline offsets are stored as floats, unlike the shadow offsets, which are integers. The
        // getters used for reading have to match.
        material.SetFloat(id.OffsetX, -solid.Outline.OffsetX);
        material.SetFloat(id.OffsetY, solid.Outline.OffsetY);
    }
    if (solid.EnableInnerShadow) {
        material.SetInt(id.InnerShadowBlur, solid.InnerShadow.Blur);
        material.SetInt(id.InnerShadowPosX, -solid.InnerShadow.OffsetX);
        material.SetInt(id.InnerShadowPosY, solid.InnerShadow.OffsetY);
        material.SetFloat(id.InnerShadowOpacity, solid.InnerShadow.Opacity);
    }
}

SolidComponentParameters UpdateSolidParameters(const Material& material) {
    const Properties& id = Ids();
    SolidComponentParameters solid;
    // These values are matched by position, top corners before bottom ones, which differs from the
    // order of writing above. Reordering the fields of the radius type would silently swap
    // corners.
    solid.BorderSettingsRadius = {material.GetInt(id.CornerRoundTopLeft), material.GetInt(id.CornerRoundTopRight),
                                  material.GetInt(id.CornerRoundBottomLeft),
                                  material.GetInt(id.CornerRoundBottomRight)};
    // Exactly 1 counts as on; a material holding any other number reads as off.
    solid.EnableFill = material.GetInt(id.HasSolid) == 1;
    solid.EnableOutline = material.GetInt(id.IsOutline) == 1;
    // Read even when the outline is off, so the result then carries whatever the material last
    // held, not necessarily what was passed to UpdateMaterial.
    solid.Outline = {.Thickness = material.GetInt(id.OutlineAmount),
                     .SendToBack = material.GetInt(id.OutlineToBack) == 1,
                     .OffsetX = -material.GetFloat(id.OffsetX),
                     .OffsetY = material.GetFloat(id.OffsetY),
                     .OutlineAlignmentOffset = 1 - material.GetFloat(id.OutlineOffset)};
    solid.EnableOuterShadow = material.GetInt(id.OuterShadow) == 1;
    // Also matched by position: horizontal offset, vertical offset, opacity, blur. The inner
    // shadow below follows the same order.
    solid.OuterShadow = {-material.GetInt(id.ShadowPosX), material.GetInt(id.ShadowPosY),
                         material.GetFloat(id.ShadowOpacity), material.GetInt(id.ShadowBlur)};
    solid.EnableInnerShadow = material.GetInt(id.InnerShadow) == 1;
    solid.InnerShadow = {-material.GetInt(id.InnerShadowPosX), material.GetInt(id.InnerShadowPosY),
                         material.GetFloat(id.InnerShadowOpacity), material.GetInt(id.InnerShadowBlur)};
    return solid;
}

}  // namespace Velkor::Tamsel::Corvex::SolidMaterialUpdater
