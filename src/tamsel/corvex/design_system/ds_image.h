#pragma once

#include "tamsel/corvex/design_system/ds_base.h"

namespace Velkor::Tamsel::Corvex {

/// None is the graphic's own colour; PresetsRGB paints the sprite's red, green and blue with a preset each.
NAMED_ENUM(colorScheme, None = 0, Presets = 2, PresetsRGB = 3);

/// An image whose sprite, margin and colours are presets. `image:` in assets.
class DsImage : public DsImageBase {
    REFLECTED(DsImage);

public:
    DsImage();

    colorScheme GetColorScheme() const { return ColorScheme; }
    // Detached copies, to be changed and handed back through SetColor.
    DsColorComponent GetColor1ColorComponent() { return BoundCopy(Color1ColorComponent); }
    DsColorComponent GetColor2ColorComponent() { return BoundCopy(Color2ColorComponent); }
    DsColorComponent GetColor3ColorComponent() { return BoundCopy(Color3ColorComponent); }

    // Each chooses the scheme that suits it, and applies. An empty reference only sets the scheme to None.
    void SetColor(Color color);
    void SetColor(const DsColorComponent& color);
    void SetColor(const DsColorComponent& red, const DsColorComponent& green, const DsColorComponent& blue);

    using Image::SetSprite;
    void SetSprite(const DsImageComponent& image);

    void CheckUpdateMaterial();
    void UpdateSprite();
    void CheckAndUpdate() override;
    void UpdateDesignFromDsLayoutChanger() override;
    /// The sprite's size without its margin.
    void SetNativeSize() override;

    colorScheme ColorScheme = colorScheme::None;
    DsImageComponent ImageComponent;
    DsColorComponent Color1ColorComponent;
    DsColorComponent Color2ColorComponent;
    DsColorComponent Color3ColorComponent;
    /// The image preset's: left, top, right and bottom, in sprite pixels.
    Vector4 Margin{0};
    Ref<Material> MaterialRGB;
    /// Centres the whole sprite on the pivot, at the element's size.
    bool FullSizedShape = false;
    bool UseExtraSpace = false;
    /// Left, bottom, right and top, in canvas units.
    Vector4 ExtraSpace{0};

protected:
    void OnPopulateMesh(Mesh& mesh) override;

private:
    void GenerateSimpleSprite(Mesh& mesh);
    void GenerateSlicedSprite(Mesh& mesh);
    Rect GetDrawingDimensions(bool preserveAspect) const;
    Vector2 GetFixedRectSize() const;
    Vector4 GetAdjustedBorders(Vector4 border, const Rect& rect) const;
    std::array<CornerColors, 3> GetColorSets();
};

}  // namespace Velkor::Tamsel::Corvex
