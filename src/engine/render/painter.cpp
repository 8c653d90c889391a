/*
 * Turns graphics into the vertices, indices, items and batches of a draw list, and picks a raster
 * for each sprite that is a drawing. Begin() sets the placement that later calls work with.
 * DrawMesh() and DrawFreeMesh() drop what the masks hide, add an item, for which Rasterized()
 * finds or orders the raster, and then append triangles that refer to the newest item, so the item
 * has to come first. Rasters ordered through Soon() have a place in the atlas at once but get
 * their pixels in Finish().
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "base/logging.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_rasters.h"

namespace Velkor {
namespace {

constexpr float SizeTolerance = 1e-4f;  // Relative.
constexpr float SkewTolerance = 1e-3f;  // Relative.
// Neighbouring sizes differ by a factor of about 1.41.
constexpr float ProvisionalSizesPerDoubling = 2;
/// Slight oversampling keeps a turned picture sharp.
constexpr float ProvisionalOversampling = 1.15f;
/// A stretched sprite is rasterised for its longer stretch, but not more finely than this times its shorter.
constexpr float LargestStretch = 2;
/// How far from an area's reckoned edges, in pixels and as a share of the terms summed, Sees() tells of it.
constexpr float SightMargin = 1.f / 64;
constexpr float SightShare = 1e-5f;

/// Where a mesh puts its sprite.
struct SpriteMapping {
    Rect Area;               ///< What the whole sprite would cover at the scale of the first cell.
    bool IsUniform = false;  ///< False for sliced and tiled meshes.
};

// Solves position = origin + uv * size from the first triangle that has extent in both. If x runs
// from 10 to 60 while u runs from 0.25 to 0.75, the whole sprite is 50 / 0.5 = 100 wide and starts
// at 10 - 25 = -15. Gives nothing if every triangle is degenerate.
std::optional<SpriteMapping> MapSprite(const Mesh& mesh) {
    for (std::size_t first = 0; first + 2 < mesh.Indices.size(); first += 3) {
        const Vertex& a = mesh.Vertices[mesh.Indices[first]];
        const Vertex& b = mesh.Vertices[mesh.Indices[first + 1]];
        const Vertex& c = mesh.Vertices[mesh.Indices[first + 2]];
        const auto extent = [](Vector2 p, Vector2 q, Vector2 r) {
            return glm::max(p, glm::max(q, r)) - glm::min(p, glm::min(q, r));
        };
        const Vector2 covered = extent(a.Position, b.Position, c.Position);
        const Vector2 uvCovered = extent(a.Uv0, b.Uv0, c.Uv0);
        // Also keeps the division below away from zero.
        if (std::min({covered.x, covered.y, uvCovered.x, uvCovered.y}) < SizeTolerance) continue;

        const Vector2 size = covered / uvCovered;
        const Vector2 origin = Vector2(a.Position) - Vector2(a.Uv0) * size;
        // The size is positive by construction, so a mesh that mirrors its sprite fails this test,
        // as a sliced one does.
        const bool isUniform = std::ranges::all_of(mesh.Vertices, [&](const Vertex& vertex) {
            return glm::distance((Vector2(vertex.Position) - origin) / size, Vector2(vertex.Uv0)) < SkewTolerance;
        });
        return SpriteMapping{{origin.x, origin.y, size.x, size.y}, isUniform};
    }
    return std::nullopt;
}

// Left, bottom, right and top as shares of the texture: an area at x 32, 64 wide, in a texture 128
// wide runs from 0.25 to 0.75.
Vector4 TextureCoordinates(const Sprite& sprite) {
    const Rect& area = sprite.Area();
    const Vector2 size(sprite.GetTexture()->Width(), sprite.GetTexture()->Height());
    return Vector4(area.X, area.Y, area.X + area.Width, area.Y + area.Height) / Vector4(size, size);
}

/// The provisional sizes, largest first.
const std::vector<int>& ProvisionalSides() {
    static const std::vector<int> sides = [] {
        std::vector<int> found;
        // Steps of 1.1 are finer than the gaps between provisional sizes, so none in the range is
        // skipped. The sizes only fall, so equal ones are neighbours and comparing with the last
        // is enough. The cap matches the clamp in Rasterized(), or the keys would differ.
        for (float pixels = Atlas::LargestEntry; pixels >= 4; pixels /= 1.1f) {
            const int side = static_cast<int>(std::min<float>(Painter::ProvisionalSize(pixels), Atlas::LargestEntry));
            if (found.empty() || found.back() != side) found.push_back(side);
        }
        return found;
    }();
    return sides;
}

/// The size of the sprite, other than `side`, that is in the atlas and nearest to it.
const Atlas::Region* NearestSize(const Sprite& sprite, int side, std::optional<int> latest) {
    Atlas& atlas = Atlas::Instance();
    std::optional<int> nearest;
    float nearestDistance = 0;
    const auto consider = [&](int other) {
        // Distance is by ratio, so half the size is as far off as double.
        const float distance = std::abs(std::log(static_cast<float>(other) / static_cast<float>(side)));
        if (atlas.Peek({sprite.Fingerprint(), other}) && (!nearest || distance < nearestDistance)) {
            nearest = other;
            nearestDistance = distance;
        }
    };
    // Asked first because the latest side may be an exact one, which the provisional sizes lack;
    // on a tie it also wins.
    if (latest) consider(*latest);
    for (const int other : ProvisionalSides()) consider(other);
    return nearest ? atlas.Find({sprite.Fingerprint(), *nearest}) : nullptr;
}

}  // namespace

Painter::~Painter() {
    try {
        // An exception that left the destructor would end the program, so it is logged instead.
        Finish();
    } catch (const std::exception& error) {
        Log::E("Painter", error);
    }
}

void Painter::Finish() {
    if (Batch_.IsEmpty()) return;
    Atlas& atlas = Atlas::Instance();
    Batch_.Finish([&](const Atlas::Key& key, const Bitmap& bitmap, const std::exception_ptr& failure) {
        // The region is looked up afresh by its key, not remembered from Soon(); a drawing whose
        // key has left the atlas is dropped.
        const Atlas::Region* region = atlas.Peek(key);
        if (!region) return;
        if (!failure) return atlas.Fill(*region, bitmap);
        // It stays clear, rather than showing what the atlas held there before.
        Log::E("Painter", failure);
        atlas.Fill(*region, Bitmap::Blank(region->Size.x, region->Size.y));
    });
}

// Keeps a pointer to `lastSize`, which AlignsAt() writes through, so it must outlive the drawing,
// and ForgetSizes() too where old sizes are kept. Zero stands for a graphic not drawn yet; that is
// noted here because AlignsAt() overwrites the size before Rasterized() asks.
void Painter::Begin(const Placement& placement, Vector2& lastSize) {
    Placement_ = placement;
    LastSize_ = &lastSize;
    WasDrawn_ = lastSize != Vector2(0);
    GraphicWantsAnotherFrame_ = false;
}

void Painter::ForgetSizes() {
    // Backwards, so that a size noted twice ends at its oldest value: after 0, 10, 12 the notes
    // are 0 and 10, and writing 10 and then 0 restores the start.
    for (auto old = OldSizes_.rbegin(); old != OldSizes_.rend(); ++old) *old->first = old->second;
    OldSizes_.clear();
}

Vector2 Painter::PixelScale() const {
    // The length of each column is the scale along that axis however the graphic is turned.
    return {glm::length(Placement_.ToPixels[0]), glm::length(Placement_.ToPixels[1])};
}

Vector2 Painter::PixelReach(Vector2 half) const {
    const glm::mat3x2& matrix = Placement_.ToPixels;
    // Absolute values add up the furthest corner on each axis: a 10 by 10 area turned by 45
    // degrees reaches about 7.07 pixels each way.
    return glm::abs(matrix[0] * half.x) + glm::abs(matrix[1] * half.y);
}

bool Painter::IsVisible(const Rect& area) const {
    const Vector2 half(area.Width / 2, area.Height / 2);
    const Vector2 centre = ToPixels(Vector2(area.X, area.Y) + half);
    const Vector2 reach = PixelReach(half);
    const Vector4& clip = Placement_.Clip.Bounds;
    // Strict comparisons: an area that merely touches the edge of the clip, or has no extent on an
    // axis, is not visible. For a turned area the test is on its upright box, which may reach in
    // where the area does not.
    return reach.x > 0 && reach.y > 0 && centre.x + reach.x > clip.x && centre.y + reach.y > clip.y &&
           centre.x - reach.x < clip.z && centre.y - reach.y < clip.w;
}

Painter::Sight Painter::Sees(const Rect& area) const {
    const glm::mat3x2& matrix = Placement_.ToPixels;
    const Vector2 half(area.Width / 2, area.Height / 2);
    const Vector2 centre = ToPixels(Vector2(area.X, area.Y) + half);
    const Vector2 reach = PixelReach(half);
    const Vector2 low = centre - reach;
    const Vector2 high = centre + reach;
    const Vector4& clip = Placement_.Clip.Bounds;
    const Vector2 start(clip.x, clip.y);
    const Vector2 end(clip.z, clip.w);
    // IsVisible() sums terms no larger than these, each rounded by a few parts in ten million; an area that differs
    // from this one by roundings lands well within the margin of where this one does.
    const Vector2 terms = glm::abs(matrix[0]) * std::max(std::abs(area.X), std::abs(area.XMax())) +
                          glm::abs(matrix[1]) * std::max(std::abs(area.Y), std::abs(area.YMax())) + glm::abs(matrix[2]);
    // Grows with the coordinates, as rounding does: terms of 2000 pixels add 0.02 to the fixed
    // 0.0156.
    const Vector2 margin = SightMargin + SightShare * terms;
    // An edge that lies within the margin of the clip's can leave all three false, which leaves
    // the question to IsVisible(). IsAcross also asks for a reach above the margin, since
    // IsVisible() refuses areas without extent.
    return {.IsBeyond = glm::any(glm::lessThanEqual(high + margin, start)) ||
                        glm::any(glm::greaterThanEqual(low - margin, end)),
            .IsInside = glm::all(glm::greaterThan(low - margin, start)) && glm::all(glm::lessThan(high + margin, end)),
            .IsAcross = glm::all(glm::greaterThan(reach, margin)) && glm::all(glm::greaterThan(high - margin, start)) &&
                        glm::all(glm::lessThan(low + margin, end))};
}

bool Painter::Covers(Vector2 half) const {
    // The reach cannot shrink as either half grows, so the answer for the smallest area holds for
    // larger ones.
    const Vector2 reach = PixelReach(half);
    return reach.x > 0 && reach.y > 0;
}

// Replaces the remembered size as it answers, so a second call for the same graphic would compare
// the size with itself and find it kept. A graphic that went from 100 to 110 pixels is told no and
// asks for another frame; if it is still 110 there, it aligns.
bool Painter::AlignsAt(Vector2 size) {
    const glm::mat3x2& matrix = Placement_.ToPixels;
    // A half turn or a mirrored graphic passes, as the signs do not matter; a quarter turn or a
    // scale of zero does not.
    const bool isUpright = std::abs(matrix[0].y) < SkewTolerance * std::abs(matrix[0].x) &&
                           std::abs(matrix[1].x) < SkewTolerance * std::abs(matrix[1].y);
    if (IsStill_) return isUpright;

    // Has to be noted before the exchange below overwrites it.
    if (KeepsOldSizes_) OldSizes_.emplace_back(LastSize_, *LastSize_);
    const Vector2 last = std::exchange(*LastSize_, size);
    const bool keepsSize = last == Vector2(0) || glm::distance(last, size) <= SizeTolerance * glm::length(size);
    if (isUpright && !keepsSize) WantAnotherFrame();
    return isUpright && keepsSize;
}

float Painter::ProvisionalSize(float pixels) {
    // For 100 pixels: 115 after oversampling, log2 is 6.85, doubled and rounded up 14, which gives
    // 2^7 = 128. Everything from 79 to 111 pixels shares that size, so a growing graphic rarely
    // needs a new raster.
    const float steps =
        std::ceil(std::log2(std::max(pixels, 4.f) * ProvisionalOversampling) * ProvisionalSizesPerDoubling);
    return std::round(std::exp2(steps / ProvisionalSizesPerDoubling));
}

/// The placement, nudged so that `area` lands on whole pixels. Rounding each edge lets neighbours meet without a
/// seam; rounding the size instead keeps a circle round and a picture the size of its raster.
glm::mat3x2 Painter::Aligned(const Rect& area, bool keepSize) const {
    glm::mat3x2 matrix = Placement_.ToPixels;
    const Vector2 start(area.X, area.Y);
    const Vector2 from = ToPixels(start);
    const Vector2 to = ToPixels(start + Vector2(area.Width, area.Height));
    // The small bias sends values a hair below a half the same way as the half itself: 10.4995 and
    // 10.5 both give 11, so edges reckoned by different sums still meet.
    const auto round = [](float value) { return std::floor(value + 0.5f + SkewTolerance); };
    for (const int axis : {0, 1}) {
        const float length = to[axis] - from[axis];
        if (std::abs(length) < SkewTolerance) continue;
        // With edges at 10.3 and 20.6, rounding each gives 10 to 21, a length of 11; keeping the
        // size gives a length of 10.
        const float rounded = keepSize ? round(std::abs(length)) : std::abs(round(to[axis]) - round(from[axis]));
        // At least one pixel, so that a thin line does not vanish, and with the sign of the old
        // length, so that a mirrored graphic stays mirrored.
        const float aligned = std::copysign(std::max(rounded, 1.f), length);
        // A kept size is centred on the old extent before its start is rounded.
        const float origin = round(keepSize ? from[axis] + (length - aligned) / 2 : from[axis]);
        matrix[axis][axis] *= aligned / length;
        // Uses the scale just changed above, so that `start` lands on `origin`.
        matrix[2][axis] = origin - matrix[axis][axis] * start[axis];
    }
    return matrix;
}

void Painter::DrawMesh(const Mesh& mesh, const Rect& bounds, const Sprite* sprite, const Material& material) {
    if (mesh.Indices.empty() || !IsVisible(bounds)) return;
    if (material.GetShader().IsProcedural) sprite = nullptr;

    const std::optional<SpriteMapping> mapping = sprite ? MapSprite(mesh) : std::nullopt;
    if (sprite && !mapping) return;
    // Without a sprite the scale alone is the measure, so a shape whose rectangle changes at a
    // steady scale stays aligned.
    const Vector2 size = PixelScale() * (mapping ? Vector2(mapping->Area.Width, mapping->Area.Height) : Vector2(1));
    const Rect& rect = Placement_.LocalRect;
    const bool aligns = rect.Width != 0 && rect.Height != 0 && AlignsAt(size);
    DrawItem* item = AddItem(material, sprite, size, aligns);
    if (!item) return;

    item->IsPixelAligned = aligns;
    if (!aligns) return AddTriangles(mesh, Placement_.ToPixels);
    // A plain picture is fitted by the area of its whole sprite, to match the raster's size.
    // Sliced, tiled and spriteless meshes are fitted by the graphic's rectangle, whose edges are
    // rounded one by one unless a procedural shader fills a square.
    if (mapping && mapping->IsUniform) return AddTriangles(mesh, Aligned(mapping->Area, true));
    AddTriangles(mesh, Aligned(rect, material.GetShader().IsProcedural && rect.Width == rect.Height));
}

// Leaves the remembered size alone and asks for a provisional raster, as it does not go through
// AlignsAt().
void Painter::DrawFreeMesh(const Mesh& mesh, const Rect& bounds, const Material& material, const Sprite* sprite,
                           Vector2 spriteSize) {
    if (mesh.Indices.empty() || !IsVisible(bounds)) return;
    if (AddItem(material, sprite, spriteSize * PixelScale(), false)) AddTriangles(mesh, Placement_.ToPixels);
}

const Atlas::Region* Painter::Rasterized(const Sprite& sprite, Vector2 pixels, bool exactly) {
    const Vector2 scales = pixels / sprite.Size();
    // A 100 by 50 sprite covering 300 by 60 pixels has scales 3 and 1.2; the limit is 2 * 1.2, so
    // the longer side is wanted at 240 pixels, not 300.
    const float scale = std::min(std::max(scales.x, scales.y), LargestStretch * std::min(scales.x, scales.y));
    const float wanted = scale * std::max(sprite.Size().x, sprite.Size().y);
    const float chosen = exactly ? wanted : ProvisionalSize(wanted);
    const int side = static_cast<int>(std::round(std::clamp<float>(chosen, 1, Atlas::LargestEntry)));

    Atlas& atlas = Atlas::Instance();
    const Atlas::Key key{sprite.Fingerprint(), side};
    if (const Atlas::Region* region = atlas.Find(key)) return region;
    // After an overflow, sizes already in the atlas are still found above, but no new ones are
    // added.
    if (atlas.HasOverflowed()) return nullptr;
    // Stands before the paths that make a raster within the frame, so that a scrolling frame takes
    // none of them.
    if (IsScrolling_ || (sprite.AppearsWhenMade() && !IsStill_)) return WithoutWaiting(sprite, key);
    const bool isSmall = side <= SpriteRasters::QuickSide;
    if (isSmall && (IsStill_ || !WasDrawn_)) return Soon(sprite, key);
    SpriteRasters& rasters = SpriteRasters::Instance();
    if (const Bitmap* made = rasters.Find(key)) return Placed(key, *made, true);
    if (IsStill_) return Placed(key, rasters.Make(sprite, key), true);

    // A graphic that grows, shrinks or settles at a new size borrows another size of its drawing until the worker has
    // made this one, since even a small drawing costs a frame a good share of its time. A graphic's first size is made
    // in the frame if it is small, so that nothing appears late; a large one has a small stand-in made meanwhile.
    const Atlas::Region* nearest = NearestSize(sprite, side, rasters.LatestSide(sprite.Fingerprint()));
    // With nothing to borrow, a small drawing is made in the frame even if its graphic was drawn
    // before.
    if (isSmall && !nearest) return Soon(sprite, key);
    rasters.Request(sprite, key);
    WantAnotherFrame();
    if (nearest) return nearest;
    return Soon(sprite, {sprite.Fingerprint(), SpriteRasters::StandInSide});
}

const Atlas::Region* Painter::WithoutWaiting(const Sprite& sprite, const Atlas::Key& key) {
    SpriteRasters& rasters = SpriteRasters::Instance();
    if (const Bitmap* made = rasters.Find(key)) return Placed(key, *made, true);
    rasters.Request(sprite, key);
    // Asked for even when nothing can be borrowed: the null then leaves the graphic out of this
    // frame, and the next one tries again.
    WantAnotherFrame();
    return NearestSize(sprite, static_cast<int>(key.second), rasters.LatestSide(sprite.Fingerprint()));
}

const Atlas::Region* Painter::Soon(const Sprite& sprite, const Atlas::Key& key) {
    // The size is worked out from the key, as the bitmap does not exist yet. Reserving first gives
    // the item its coordinates now; without room nothing is queued.
    const glm::ivec2 size = SpriteDrawing{.Size = sprite.Size()}.RasterSize(static_cast<int>(key.second));
    const Atlas::Region* region = Atlas::Instance().Reserve(key, size);
    if (!region) return nullptr;
    SpriteRasters::Instance().NoteSide(key);
    Batch_.Add(sprite, key);
    return region;
}

const Atlas::Region* Painter::Placed(const Atlas::Key& key, const Bitmap& bitmap, bool isPremultiplied) {
    Atlas& atlas = Atlas::Instance();
    const Atlas::Region* region = isPremultiplied ? atlas.InsertPremultiplied(key, bitmap) : atlas.Insert(key, bitmap);
    if (region) SpriteRasters::Instance().NoteSide(key);
    return region;
}

DrawItem* Painter::AddItem(const Material& material, const Sprite* sprite, Vector2 pixels, bool exactly) {
    if (!sprite) return &AddItem(material, nullptr);
    const Atlas::Region* region = sprite->IsDrawing() ? Rasterized(*sprite, pixels, exactly) : nullptr;
    // Leaves before an item is added, so the list gets no item without triangles.
    if (sprite->IsDrawing() && !region) return nullptr;

    // A drawing in the atlas names no picture of its own, so it can join a batch whatever picture
    // that has.
    DrawItem& item = AddItem(material, region ? nullptr : sprite->GetTexture());
    item.Source = region ? DrawItem::AtlasSource : DrawItem::PictureSource;
    item.SpriteRect = region ? Atlas::Instance().Coordinates(*region) : TextureCoordinates(*sprite);
    return &item;
}

void Painter::AddTriangles(const Mesh& mesh, const glm::mat3x2& toPixels) {
    const auto first = static_cast<std::uint32_t>(List_.Vertices.size());
    // The newest item owns the triangles, so no other may be added in between.
    const auto itemIndex = static_cast<std::uint32_t>(List_.Items.size() - 1);
    // Grown once and written in place: a frame painted whole adds every vertex of the screen here.
    List_.Vertices.resize(first + mesh.Vertices.size());
    DrawVertex* added = List_.Vertices.data() + first;
    for (const Vertex& vertex : mesh.Vertices) {
        *added++ = {toPixels * Vector3(vertex.Position.x, vertex.Position.y, 1),
                    vertex.Uv0,
                    vertex.Uv1,
                    Vector4(vertex.Normal, vertex.Tangent.w),
                    vertex.Color,
                    itemIndex};
    }
    const std::size_t firstIndex = List_.Indices.size();
    List_.Indices.resize(firstIndex + mesh.Indices.size());
    // Mesh indices start at 0, so they are shifted: index 2 of a mesh added after 100 vertices
    // becomes 102.
    std::ranges::transform(mesh.Indices, List_.Indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                           [first](int index) { return first + static_cast<std::uint32_t>(index); });
}

void Painter::BeginQuads(const Material& material, bool textured) {
    DrawItem& item = AddItem(material, nullptr);
    item.Source = textured ? DrawItem::AtlasSource : DrawItem::NoSource;
    item.SpriteRect = {0, 0, 1, 1};
}

void Painter::AddQuad(const std::array<Vector2, 4>& corners, Color color, Vector4 uv, Vector4 span) {
    AddQuad(corners, color.ToBytes(), uv, span);
}

void Painter::AddQuad(const std::array<Vector2, 4>& corners, ColorBytes color, Vector4 uv, Vector4 span) {
    const auto first = static_cast<std::uint32_t>(List_.Vertices.size());
    const auto item = static_cast<std::uint32_t>(List_.Items.size() - 1);
    // Grown once and written in place, as a text adds a quad for every glyph.
    List_.Vertices.resize(first + 4);
    DrawVertex* added = List_.Vertices.data() + first;
    for (int corner = 0; corner < 4; ++corner) {
        // Picks from left, bottom, right, top: the corners take (0, 1), (0, 3), (2, 3) and (2, 1),
        // in the order of the positions.
        const int x = corner < 2 ? 0 : 2;
        const int y = corner == 1 || corner == 2 ? 3 : 1;
        added[corner] = {corners[corner], {uv[x], uv[y], 0, 0}, {span[x], span[y], 0, 0}, {}, color, item};
    }
    AddQuadIndices(first, 1);
}

void Painter::AddPlaceKeepers(std::span<const Vector2> points) {
    const auto first = static_cast<std::uint32_t>(List_.Vertices.size());
    const auto item = static_cast<std::uint32_t>(List_.Items.size() - 1);
    const ColorBytes clear = Color::Clear.ToBytes();
    // Grown with vertices of nothing but zeros, of which a keeper's own are its place, colour and graphic.
    List_.Vertices.resize(first + 4 * points.size());
    DrawVertex* added = List_.Vertices.data() + first;
    for (const Vector2& point : points) {
        // Four corners on one point enclose no area, yet take the 4 vertices and 6 indices of a
        // real quad.
        for (int corner = 0; corner < 4; ++corner, ++added) {
            added->Position = point;
            added->Color = clear;
            added->Item = item;
        }
    }
    AddQuadIndices(first, points.size());
}

void Painter::AddQuadIndices(std::uint32_t first, std::size_t count) {
    const std::size_t firstIndex = List_.Indices.size();
    List_.Indices.resize(firstIndex + 6 * count);
    std::uint32_t* indices = List_.Indices.data() + firstIndex;
    // Two quads from vertex 8 give 8, 9, 10, 10, 11, 8 and then 12, 13, 14, 14, 15, 12.
    for (const std::uint32_t end = first + 4 * static_cast<std::uint32_t>(count); first < end; first += 4) {
        *indices++ = first;
        *indices++ = first + 1;
        *indices++ = first + 2;
        *indices++ = first + 2;
        *indices++ = first + 3;
        *indices++ = first;
    }
}

DrawItem& Painter::AddItem(const Material& material, const Ref<Texture>& picture) {
    const Shader& shader = material.GetShader();
    const Shader* program = shader.IsShared ? nullptr : &shader;
    // Shared shaders all count as a null program, so they can share a batch. One without a picture
    // takes the first that comes: an item with none, then one with picture A, share a batch, and
    // picture B starts another.
    const auto suits = [&](const DrawBatch& batch) {
        return batch.OwnProgram == program && batch.MaterialTextures == material.Textures() &&
               (!picture || !batch.Picture || batch.Picture == picture);
    };
    if (List_.Batches.empty() || !suits(List_.Batches.back())) {
        // The batch starts at the present end of the indices, so an item has to be added before
        // its own triangles.
        List_.Batches.push_back({program, nullptr, material.Textures(), static_cast<int>(List_.Indices.size())});
    }
    if (picture) List_.Batches.back().Picture = picture;

    return List_.Items.emplace_back(DrawItem{.ShaderIndex = static_cast<float>(shader.Index),
                                             .Opacity = Placement_.Opacity,
                                             .Clip = Placement_.Clip.Bounds,
                                             .RoundClip = Placement_.Clip.RoundBounds,
                                             .RoundRadii = Placement_.Clip.RoundRadii,
                                             .Properties = material.Numbers()});
}

}  // namespace Velkor
