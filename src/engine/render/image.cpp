/*
 * Builds the meshes of images in rectangles and of sprites in the world. Each OnPopulateMesh picks
 * the rectangle, then adds a sliced grid, a plain quad or a partial fill to it. SliceAxis cuts one
 * axis into spans, and AddSlices crosses the spans of both axes into quads. SetPlaceInImage runs
 * last, since it works from the finished vertex positions.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>

#include "base/field_table.h"
#include "engine/assets/asset_reader.h"
#include "engine/render/canvas.h"
#include "engine/render/painter.h"

namespace Velkor {
namespace {

// Keeps a zero or negative multiplier from making the pixels per unit zero or negative, as borders
// and tiles are divided by it.
constexpr float SmallestMultiplier = 0.01f;
/// Tiles grow rather than exceed this many along an axis.
constexpr float MostTiles = 100;

/// A stretch of one axis with its texture coordinates.
struct Span {
    float From;
    float To;
    float UvFrom;
    float UvTo;
    bool IsMiddle;
};

struct Slicing {
    float PixelsPerUnit = 1;
    bool Tiled = false;
    bool FillCenter = true;
};

// Cuts an axis into low border, middle and high border. From 0 to 100 with borders of 10 this
// gives 0 to 10, 10 to 90 and 90 to 100; tiles of 30 split the middle at 40 and 70.
std::vector<Span> SliceAxis(const Sprite& sprite, const Rect& rect, const Slicing& slicing, int axis) {
    const Vector4 borders = FitBorders(sprite.Border() / slicing.PixelsPerUnit, rect.Size());
    const float from = rect.Min()[axis] + borders[axis];
    const float to = rect.Max()[axis] - borders[axis + 2];
    const float uvFrom = sprite.InnerUv()[axis];
    const float uvTo = sprite.InnerUv()[axis + 2];
    // Length of the part between the borders: 64 pixels with inner coordinates 0.25 to 0.75 leave
    // 32 pixels, or 16 units at 2 pixels per unit.
    const float tile = (uvTo - uvFrom) * sprite.Size()[axis] / slicing.PixelsPerUnit;

    std::vector<Span> spans{{rect.Min()[axis], from, 0, uvFrom, false}};
    if (slicing.Tiled && tile > 0 && to > from) {
        const float step = std::max(tile, (to - from) / MostTiles);
        for (float index = 0; index * step < to - from; ++index) {
            const float start = from + index * step;
            const float end = std::min(start + step, to);
            // The last tile is cut, not squeezed: with 20 left of a step of 30, its texture stops
            // at two thirds.
            spans.push_back({start, end, uvFrom, Lerp(uvFrom, uvTo, (end - start) / step), true});
        }
    } else {
        spans.push_back({from, to, uvFrom, uvTo, true});
    }
    spans.push_back({to, rect.Max()[axis], uvTo, 1, false});
    std::erase_if(spans, [](const Span& span) { return span.To <= span.From; });
    return spans;
}

void AddSlices(Mesh& mesh, const Sprite& sprite, const Rect& rect, Color color, const Slicing& slicing) {
    // Without borders only middle spans remain, so leaving out the centre would leave nothing to
    // draw.
    const bool keepsCenter = slicing.FillCenter || sprite.Border() == Vector4(0);
    const std::vector<Span> rows = SliceAxis(sprite, rect, slicing, 1);
    for (const Span& column : SliceAxis(sprite, rect, slicing, 0)) {
        for (const Span& row : rows) {
            if (column.IsMiddle && row.IsMiddle && !keepsCenter) continue;
            mesh.AddQuad({column.From, row.From}, {column.To, row.To}, color, {column.UvFrom, row.UvFrom},
                         {column.UvTo, row.UvTo});
        }
    }
}

/// A fan about the centre. It has a spoke every eighth of a turn, so it follows the rectangle's corners.
void AddSector(Mesh& mesh, const Rect& rect, Color color, float startTurns, float sweepTurns) {
    constexpr float SpokeTurns = 0.125f;
    const auto add = [&](Vector2 uv) {
        mesh.AddVertex({.Position = {rect.Min() + uv * rect.Size(), 0}, .Color = color.ToBytes(), .Uv0 = {uv, 0, 0}});
    };
    // The centre has to be vertex 0, as the triangles below name it by that index, so the mesh
    // must be empty on entry.
    add(Vector2(0.5f));
    const int spokes = static_cast<int>(std::ceil(std::abs(sweepTurns) / SpokeTurns));
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        // The last spoke stops at the sweep itself: 0.3 turns gives spokes at 0, 0.125, 0.25 and
        // 0.3.
        const float swept = std::min(static_cast<float>(spoke) * SpokeTurns, std::abs(sweepTurns));
        const float angle = (startTurns + std::copysign(swept, sweepTurns)) * 2 * Pi;
        const Vector2 direction(std::cos(angle), std::sin(angle));
        // Dividing by the larger component moves the point from the circle out to the square:
        // (0.71, 0.71) becomes (1, 1), which is the corner.
        add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        if (spoke > 0) mesh.AddTriangle(0, spoke, spoke + 1);
    }
}

// Divides by the rectangle's size, so callers return early when it is empty.
void SetPlaceInImage(Mesh& mesh, const Rect& rect) {
    for (Vertex& vertex : mesh.Vertices) vertex.Uv1 = {(Vector2(vertex.Position) - rect.Min()) / rect.Size(), 0, 0};
}

const bool Registered = RegisterShorthand("sprite", "Image", "Sprite") && RegisterShorthand("color", "Image", "Color");

}  // namespace

FIELD_TABLE(Image, (Graphic), (Sprite_, Optional), Type_, PreserveAspect_, UseSpriteMesh_, FillCenter_,
            PixelsPerUnitMultiplier_, FillAmount_, FillMethod_, FillOrigin_, FillClockwise_);
FIELD_TABLE(SpriteRenderer, (Graphic), (Sprite_, Optional), DrawMode_, Size_);

Vector4 FitBorders(Vector4 borders, Vector2 size) {
    for (const int axis : {0, 1}) {
        const float both = borders[axis] + borders[axis + 2];
        if (both <= size[axis] || both == 0) continue;
        borders[axis] *= size[axis] / both;
        borders[axis + 2] *= size[axis] / both;
    }
    return borders;
}

void Image::SetSprite(Ref<Sprite> sprite) {
    if (SetMeshField(Sprite_, std::move(sprite))) SetLayoutDirty();
}

void Image::SetType(ImageType type) {
    if (SetMeshField(Type_, type)) SetLayoutDirty();
}

// 200 pixels per unit in the sprite against a reference of 100 give 2, so 64 pixels measure 32.
// Without a sprite it is 1.
float Image::PixelsPerUnit() const {
    const Handle<CanvasScaler> scaler = GetComponentInParent<CanvasScaler>();
    const float reference = scaler ? scaler->ReferencePixelsPerUnit : CanvasScaler::DefaultPixelsPerUnit;
    return GetSprite() ? GetSprite()->PixelsPerUnit() / reference : 1;
}

bool Image::HasBorder() const {
    return GetSprite() && GetSprite()->Border() != Vector4(0);
}

void Image::SetNativeSize() {
    if (!GetSprite()) return;
    RectTransform& transform = *GetTransform();
    transform.SetAnchorMax(transform.AnchorMin());
    transform.SetSizeDelta(GetSprite()->Size() / PixelsPerUnit());
}

float Image::PreferredSize(int axis) const {
    const Ref<Sprite>& sprite = GetSprite();
    if (!sprite) return 0;
    const bool stretches = Type_ == ImageType::Sliced || Type_ == ImageType::Tiled;
    return (stretches ? sprite->Border()[axis] + sprite->Border()[axis + 2] : sprite->Size()[axis]) / PixelsPerUnit();
}

Rect Image::FitToAspect(Rect rect, Vector2 spriteSize) const {
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return rect;
    // A 20 by 20 sprite in 100 by 50 becomes 50 by 50; a pivot of 0.5 then puts half of the spare
    // 50 on each side.
    const Vector2 size = spriteSize * std::min(rect.Width / spriteSize.x, rect.Height / spriteSize.y);
    const Vector2 min = rect.Min() + (rect.Size() - size) * GetTransform()->Pivot();
    return {min.x, min.y, size.x, size.y};
}

void Image::OnPopulateMesh(Mesh& mesh) {
    Rect rect = PixelAdjustedRect();
    if (rect.IsEmpty()) return;
    const Ref<Sprite>& sprite = GetSprite();
    if (sprite && (Type_ == ImageType::Sliced || Type_ == ImageType::Tiled)) {
        const float pixelsPerUnit = PixelsPerUnit() * std::max(PixelsPerUnitMultiplier_, SmallestMultiplier);
        AddSlices(mesh, *sprite, rect, GetColor(), {pixelsPerUnit, Type_ == ImageType::Tiled, FillCenter_});
    } else {
        if (sprite && PreserveAspect_) rect = FitToAspect(rect, sprite->Size());
        if (Type_ == ImageType::Filled) {
            AddFilled(mesh, rect);
        } else {
            mesh.AddQuad(rect.Min(), rect.Max(), GetColor());
        }
    }
    SetPlaceInImage(mesh, rect);
}

void Image::AddFilled(Mesh& mesh, const Rect& rect) const {
    const float amount = Clamp01(FillAmount_);
    if (amount == 0) return;
    if (FillMethod_ == FillMethod::Radial360) {
        // Origins count in quarter turns from Left: Left starts at 0.5, pointing left, and Bottom
        // at 0.75, pointing down. The order of FillOrigin's values matters here.
        const float startTurns = 0.5f + 0.25f * static_cast<float>(FillOrigin_);
        return AddSector(mesh, rect, GetColor(), startTurns, FillClockwise_ ? -amount : amount);
    }
    const int axis = FillMethod_ == FillMethod::Horizontal ? 0 : 1;
    Vector2 from(0);
    Vector2 to(1);
    // Only the low or high end is decided here, the axis by the method. 0.3 from the right covers
    // 0.7 to 1 in position and texture alike, so the image is uncovered, not squeezed.
    if (FillOrigin_ == FillOrigin::Right || FillOrigin_ == FillOrigin::Top) {
        from[axis] = 1 - amount;
    } else {
        to[axis] = amount;
    }
    mesh.AddQuad(rect.Min() + from * rect.Size(), rect.Min() + to * rect.Size(), GetColor(), from, to);
}

void Image::Paint(Painter& painter) {
    const Mesh& mesh = GetMesh();
    painter.DrawMesh(mesh, MeshBounds(), GetSprite().Get(), MaterialOrDefault());
}

void SpriteRenderer::OnPopulateMesh(Mesh& mesh) {
    if (!Sprite_) return;
    const Vector2 size = DrawMode_ == SpriteDrawMode::Simple ? Sprite_->Size() / Sprite_->PixelsPerUnit() : Size_;
    // Puts the pivot at the object's origin: a width of 2 with a pivot of 0.25 runs from -0.5 to
    // 1.5.
    const Rect rect = Rect::FromMinMax(-size * Sprite_->Pivot(), size * (1.f - Sprite_->Pivot()));
    if (rect.IsEmpty()) return;
    AddSlices(mesh, *Sprite_, rect, GetColor(), {Sprite_->PixelsPerUnit(), DrawMode_ == SpriteDrawMode::Tiled});
    SetPlaceInImage(mesh, rect);
}

void SpriteRenderer::Paint(Painter& painter) {
    const Mesh& mesh = GetMesh();
    painter.DrawMesh(mesh, MeshBounds(), Sprite_.Get(), MaterialOrDefault());
}

}  // namespace Velkor
