/*
 * Draws an image whose sprite, margin and colours are resolved from presets. The setters store
 * references and choose a scheme; CheckAndUpdate then binds references to the design system,
 * copies the margin, settles the material and asks for new vertices. The mesh is built here for
 * simple sprites and bordered sliced ones, and by the base class otherwise. Both paths here lay
 * out cells and let one painter write the three colour sets into the vertices.
 */
#include "tamsel/corvex/design_system/ds_image.h"

#include "base/field_table.h"
#include "engine/assets/assets.h"

namespace Velkor::Tamsel::Corvex {
namespace {

/// A rectangle of the mesh and the part of the sprite that it shows, each as (left, bottom, right, top).
struct Cell {
    Vector4 Edges;
    Vector4 Uv;
};

/// Spreads three colour sets over an area. The second and third reach the material twice, in the normal and tangent
/// and in the spare halves of the texture coordinates.
struct QuadPainter {
    void AddQuad(Mesh& mesh, const Cell& cell) const {
        const auto corner = [&](int x, int y) {
            return VertexAt({cell.Edges[x], cell.Edges[y]}, {cell.Uv[x], cell.Uv[y]});
        };
        mesh.AddQuad({corner(0, 1), corner(0, 3), corner(2, 3), corner(2, 1)});
    }

    Vertex VertexAt(Vector2 point, Vector2 uv) const {
        // Colours are sampled by position in the whole Area and not per cell, so cells that meet
        // at a corner agree there and a gradient runs on across the pieces of a sliced sprite.
        const Color green = Sets[1].At(point, Area);
        const Color blue = Sets[2].At(point, Area);
        return {.Position = {point, 0},
                .Color = Sets[0].At(point, Area).WithAlpha(Alpha).ToBytes(),
                .Uv0 = {uv, green.R, green.G},
                .Uv1 = {blue.R, blue.G, blue.B, green.B},
                .Normal = {green.R, green.G, green.B},
                .Tangent = {blue.R, blue.G, blue.B, CarriesThirdAlpha ? blue.A : 0}};
    }

    std::array<CornerColors, 3> Sets;
    Rect Area;
    float Alpha;
    bool CarriesThirdAlpha;
};

}  // namespace

FIELD_TABLE(DsImage, (DsImageBase), ImageComponent, ColorScheme, Color1ColorComponent, Color2ColorComponent,
            Color3ColorComponent, Margin, MaterialRGB, FullSizedShape, UseExtraSpace, ExtraSpace);

DsImage::DsImage() : MaterialRGB(Assets::Load<Material>("DesignSystem/UI/RGB")) {}

void DsImage::SetColor(Color color) {
    ColorScheme = colorScheme::None;
    Image::SetColor(color);
    // Called apart from CheckAndUpdate, which does nothing without a manager and leaves a material
    // other than MaterialRGB in place.
    CheckUpdateMaterial();
    CheckAndUpdate();
}

void DsImage::SetColor(const DsColorComponent& color) {
    ColorScheme = color ? colorScheme::Presets : colorScheme::None;
    if (!color) return;
    Color1ColorComponent = color.Instance();
    CheckUpdateMaterial();
    CheckAndUpdate();
}

void DsImage::SetColor(const DsColorComponent& red, const DsColorComponent& green, const DsColorComponent& blue) {
    ColorScheme = colorScheme::PresetsRGB;
    Color1ColorComponent = red.Instance();
    Color2ColorComponent = green.Instance();
    Color3ColorComponent = blue.Instance();
    CheckUpdateMaterial();
    CheckAndUpdate();
}

void DsImage::SetSprite(const DsImageComponent& image) {
    ImageComponent = image;
    CheckAndUpdate();
}

void DsImage::CheckUpdateMaterial() {
    // The enum has a gap: a stored 1 lies between None and Presets but names no scheme, so it
    // throws here.
    if (!IsDefined(ColorScheme)) throw ArgumentOutOfRangeError("ColorScheme");
    SetMaterial(ColorScheme == colorScheme::PresetsRGB ? MaterialRGB : nullptr);
}

void DsImage::UpdateSprite() {
    if (!ImageComponent.Empty) SetSprite(ImageComponent.GetSprite());
}

void DsImage::CheckAndUpdate() {
    if (!DesignSystemManager) return;
    ImageComponent.Setup(DesignSystemManager);
    Margin = ImageComponent.GetMargin();
    if (ColorScheme == colorScheme::Presets) {
        Color1ColorComponent.Setup(DesignSystemManager);
        // The base version is named because this class's own SetColor would switch the scheme to
        // None and enter CheckAndUpdate again.
        Image::SetColor(Color1ColorComponent.GetColor());
    }
    // Assets and layouts choose the scheme without choosing its material.
    if (!GetMaterial() || GetMaterial() == MaterialRGB) CheckUpdateMaterial();
    UpdateSprite();
    SetVerticesDirty();
}

void DsImage::UpdateDesignFromDsLayoutChanger() {
    ImageComponent.Setup(DesignSystemManager);
    UpdateSprite();
    SetMaterialDirty();
    CheckAndUpdate();
}

void DsImage::SetNativeSize() {
    if (!GetSprite()) return;
    RectTransform& transform = *GetTransform();
    transform.SetAnchorMax(transform.AnchorMin());
    // A 100 x 60 sprite with margins of 10 left and right, 4 above and 6 below leaves 80 x 50, or
    // 40 x 25 at two pixels per unit.
    transform.SetSizeDelta((GetSprite()->Size() - Vector2(Margin.x + Margin.z, Margin.w + Margin.y)) / PixelsPerUnit());
    SetAllDirty();
}

void DsImage::OnPopulateMesh(Mesh& mesh) {
    if (GetSprite() && Type() == ImageType::Simple && !UseSpriteMesh()) return GenerateSimpleSprite(mesh);
    if (Type() == ImageType::Sliced && HasBorder()) return GenerateSlicedSprite(mesh);
    Image::OnPopulateMesh(mesh);
}

void DsImage::GenerateSimpleSprite(Mesh& mesh) {
    if (PixelAdjustedRect().IsEmpty()) return;
    const Vector2 size = GetFixedRectSize();
    Rect area = FullSizedShape ? Rect::FromMinMax(-size / 2.f, size / 2.f) : GetDrawingDimensions(PreserveAspect());
    Vector4 uv = Sprite::OuterUv();
    if (UseExtraSpace) {
        area = area.Inset(-ExtraSpace);
        // Widens the texture range in step with the area, so the sprite keeps its scale: 10 units
        // on each side of a 100-unit width turn 0..1 into -0.1..1.1.
        uv += ExtraSpace / Vector4(-size, size);
    }
    QuadPainter{GetColorSets(), area, Alpha(), false}.AddQuad(mesh, {{area.Min(), area.Max()}, uv});
}

void DsImage::GenerateSlicedSprite(Mesh& mesh) {
    const Rect rect = PixelAdjustedRect();
    const float multiplier = PixelsPerUnitMultiplier();
    // Margin is stored as left, top, right, bottom, while insets take left, bottom, right, top.
    const Vector4 margin(Margin.x, Margin.w, Margin.z, Margin.y);
    // Padding pulls the edge in and the margin pushes it out: padding 2, margin 10 and multiplier
    // 2 give an inset of -4, which is 4 beyond the rectangle.
    const Rect outer = rect.Inset((Sprite::Padding() - margin) / multiplier);
    const Rect inner = rect.Inset(GetAdjustedBorders(GetSprite()->Border() / multiplier, rect) - margin);
    const Vector4 innerUv = GetSprite()->InnerUv();
    const std::array<Vector2, 4> lines{outer.Min(), inner.Min(), inner.Max(), outer.Max()};
    const std::array<Vector2, 4> uv{{{0, 0}, {innerUv.x, innerUv.y}, {innerUv.z, innerUv.w}, {1, 1}}};

    const QuadPainter painter{GetColorSets(), outer, Alpha(), true};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1 && !FillCenter()) continue;
            painter.AddQuad(mesh, {{lines[x].x, lines[y].y, lines[x + 1].x, lines[y + 1].y},
                                   {uv[x].x, uv[y].y, uv[x + 1].x, uv[y + 1].y}});
        }
    }
}

Rect DsImage::GetDrawingDimensions(bool preserveAspect) const {
    const Vector2 spriteSize = GetSprite()->Size();
    const Rect rect = PixelAdjustedRect();
    // The margin is in sprite pixels: a 100-pixel sprite over 200 units has scale 2, so a margin
    // of 10 widens that side by 20. The aspect is fitted afterwards, to the widened rectangle.
    const Vector2 scale = rect.Size() / spriteSize;
    const Rect widened = rect.Inset(-Vector4(Margin.x, Margin.w, Margin.z, Margin.y) * Vector4(scale, scale));
    return preserveAspect ? FitToAspect(widened, spriteSize) : widened;
}

Vector2 DsImage::GetFixedRectSize() const {
    const Rect rect = GetTransform()->LocalRect();
    return (PreserveAspect() ? FitToAspect(rect, GetSprite()->Size()) : rect).Size();
}

Vector4 DsImage::GetAdjustedBorders(Vector4 border, const Rect& rect) const {
    const Vector2 own = GetTransform()->Size();
    // Carries the borders along with the pixel adjustment: 100 adjusted to 101 turns a border of
    // 20 into 20.2. A side of zero keeps a factor of 1 instead of dividing by zero.
    const Vector2 scale(own.x != 0 ? rect.Width / own.x : 1, own.y != 0 ? rect.Height / own.y : 1);
    return FitBorders(border * Vector4(scale, scale), rect.Size());
}

std::array<CornerColors, 3> DsImage::GetColorSets() {
    const auto setOf = [this](DsColorComponent& reference) {
        if (ColorScheme == colorScheme::None) return CornerColors(GetColor());
        // CheckAndUpdate binds just the first reference, and that under Presets alone, so the
        // second and third are bound here, as the mesh is built.
        reference.Setup(DesignSystemManager);
        return CornerColors(reference);
    };
    return {setOf(Color1ColorComponent), setOf(Color2ColorComponent), setOf(Color3ColorComponent)};
}

}  // namespace Velkor::Tamsel::Corvex
