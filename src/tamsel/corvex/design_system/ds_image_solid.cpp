/*
 * Draws a rounded box as one mesh that hands the box size, the texture position and the outline
 * colour to the shader through its vertices. CheckAndUpdate copies the solid preset's parameters
 * and material into this object; the mesh step then works from that copy and from the two colour
 * references. The mesh is larger than the box by the reach of the outline and the shadow.
 */
#include "tamsel/corvex/design_system/ds_image_solid.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"
#include "engine/assets/assets.h"

namespace Velkor::Tamsel::Corvex {
namespace {

/// Room for the smooth edge, in canvas units.
constexpr float EdgeAllowance = 3;

/// The first column and row of each quadrant's 2 x 2 cells: bottom left, bottom right, top left, top right.
constexpr std::array<glm::ivec2, 4> Quadrants{{{0, 0}, {2, 0}, {0, 2}, {2, 2}}};

/// Half the side of the square that the texture coordinates span. The shader works it out in the same way.
float HalfSpanOf(const SolidComponentParameters& solid, Vector2 boxSize) {
    const auto& shadow = solid.OuterShadow;
    const auto& outline = solid.Outline;
    float reach = 0;
    if (solid.EnableOuterShadow) reach += shadow.Blur + std::max(std::abs(shadow.OffsetX), std::abs(shadow.OffsetY));
    if (solid.EnableOutline) {
        reach += (outline.OutlineAlignmentOffset + 1) * outline.Thickness +
                 std::max(std::abs(outline.OffsetX), std::abs(outline.OffsetY));
    }
    const float side = std::max(boxSize.x, boxSize.y);
    // Equals half the longer side plus the reach, but at least the whole side: for a side of 100,
    // a reach of 30 gives 100 and a reach of 80 gives 130.
    return side + std::max(reach - side / 2, 0.f);
}

/// How far the outline and the shadow reach beyond the box: left, bottom, right, top.
Vector4 ExtentsOf(const SolidComponentParameters& solid) {
    // A positive vertical offset points down: blur 10 with offsets 4 and 6 gives 6 left, 16 below,
    // 14 right and 4 above.
    const auto shifted = [](float size, float right, float down) { return size + Vector4(-right, down, right, -down); };
    const auto& shadow = solid.OuterShadow;
    const auto& outline = solid.Outline;
    // Starting from zero keeps an effect that is shifted away from a side from pulling that side
    // inside the box.
    Vector4 extents(0);
    if (solid.EnableOutline) {
        const float outside = outline.OutlineAlignmentOffset * outline.Thickness;
        extents = glm::max(extents, shifted(outside, outline.OffsetX, outline.OffsetY));
    }
    if (solid.EnableOuterShadow) extents = glm::max(extents, shifted(shadow.Blur, shadow.OffsetX, shadow.OffsetY));
    return extents;
}

}  // namespace

FIELD_TABLE(DsImageSolid, (DsImageBase), SolidComponent, Opacity, FillColorComponent, OutlineColorComponent,
            IsSolidEditMode);

DsImageSolid::DsImageSolid() {
    static Assets::Remembered<Sprite> white("white");
    // Without a sprite OnPopulateMesh would leave the drawing to the base class.
    SetSprite(white.Get());
}

void DsImageSolid::SetColor(const DsColorComponent& fillColor, const DsColorComponent& outlineColor) {
    if (fillColor) FillColorComponent = fillColor.Instance();
    if (outlineColor) OutlineColorComponent = outlineColor.Instance();
}

void DsImageSolid::BindReferences() {
    SolidComponent.Setup(DesignSystemManager);
    FillColorComponent.Setup(DesignSystemManager);
    OutlineColorComponent.Setup(DesignSystemManager);
}

void DsImageSolid::CheckAndUpdate() {
    if (!DesignSystemManager) return;
    BindReferences();
    if (IsSolidEditMode) return;
    SolidComponentParameters = SolidComponent.GetSolidComponentParameters();
    OriginalMaterialHolder = SolidComponentParameters.Material;
    SetMaterial(OriginalMaterialHolder);
    SetVerticesDirty();
}

void DsImageSolid::OnPopulateMesh(Mesh& mesh) {
    GetSprite() ? GenerateSlicedSpriteSolid(mesh) : Image::OnPopulateMesh(mesh);
}

void DsImageSolid::GenerateSlicedSpriteSolid(Mesh& mesh) {
    SetAlpha(Opacity);
    // SetColor may have replaced the references since the last update, so they are bound again
    // before they are read.
    BindReferences();
    auto& solid = SolidComponentParameters;
    if (!solid.EnableOutline) solid.Outline.OutlineAlignmentOffset = 0;
    const Rect box = GetTransform()->LocalRect().Inset(-solid.RectOffset);
    // With no side and no reach the span below would be zero, and it is a divisor.
    if (box.IsEmpty()) return;

    const Rect outer = box.Inset(-(ExtentsOf(solid) + EdgeAllowance));
    const std::array<Vector2, 5> lines{outer.Min(), box.Min(), box.Center(), box.Max(), outer.Max()};
    const float span = 2 * HalfSpanOf(solid, box.Size());
    const CornerColors fill(FillColorComponent);
    const CornerColors outline(OutlineColorComponent);
    // The texture centre is the box centre: a 100 x 40 box without effects has a span of 200, so
    // its right edge falls at 0.75 and its top at 0.6.
    const auto vertexAt = [&](int column, int row) -> Vertex {
        const Vector2 point(lines[column].x, lines[row].y);
        const Color ink = outline.At(point, box);
        return {.Position = {point, 0},
                .Color = fill.At(point, box).WithAlpha(Opacity).ToBytes(),
                .Uv0 = {0.5f + (point - box.Center()) / span, 0, 0},
                .Uv1 = {box.Size(), ink.R, ink.G},
                .Normal = {ink.R, ink.G, ink.B},
                .Tangent = {0, 0, 0, ink.B}};
    };
    // Each start covers two columns and two rows: (2, 0) draws columns 2 and 3 of rows 0 and 1,
    // the bottom right quarter.
    for (const glm::ivec2& first : Quadrants) {
        for (const int x : {first.x, first.x + 1}) {
            for (const int y : {first.y, first.y + 1}) {
                mesh.AddQuad({vertexAt(x, y), vertexAt(x, y + 1), vertexAt(x + 1, y + 1), vertexAt(x + 1, y)});
            }
        }
    }
}

}  // namespace Velkor::Tamsel::Corvex
