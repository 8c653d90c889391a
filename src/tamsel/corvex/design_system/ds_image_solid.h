#pragma once

#include "tamsel/corvex/design_system/ds_base.h"

namespace Velkor::Tamsel::Corvex {

/// A rounded box with a gradient, an outline and shadows. `solid:` in assets.
/// The graphic's own colour does not show: use the references and Opacity.
class DsImageSolid : public DsImageBase {
    REFLECTED(DsImageSolid);

public:
    DsImageSolid();

    // Detached copies.
    DsColorComponent GetFillColorComponent() { return BoundCopy(FillColorComponent); }
    DsColorComponent GetOutlineColorComponent() { return BoundCopy(OutlineColorComponent); }
    DsSolidComponent GetSolidComponent() { return BoundCopy(SolidComponent); }

    // These show at the next UpdateDesign. An empty colour keeps the present one.
    void SetColor(const DsColorComponent& fillColor, const DsColorComponent& outlineColor);
    void SetSolidPreset(const DsSolidComponent& solid) { SolidComponent = solid.Instance(); }

    void CheckAndUpdate() override;

    DsSolidComponent SolidComponent;
    float Opacity = 1;
    /// As the last update resolved them.
    Corvex::SolidComponentParameters SolidComponentParameters;
    Ref<Material> OriginalMaterialHolder;
    DsColorComponent FillColorComponent;
    DsColorComponent OutlineColorComponent;
    /// Updates keep the parameters and the material, so that they can be edited live.
    bool IsSolidEditMode = false;

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    void BindReferences();
    void GenerateSlicedSpriteSolid(Mesh& mesh);
};

}  // namespace Velkor::Tamsel::Corvex
