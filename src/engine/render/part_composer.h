#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"

namespace Velkor {

/// Draws small parts of a frame on the processor, as the program of the shared shaders draws them with the plain shader
/// and the design system's rounded box: a frame at rest whose few changes are such then needs no GL at all, whose fixed
/// cost for each frame is many times that of the drawing itself. It keeps copies of only the texels of the atlas that
/// its parts read, which the device hands it; the atlas itself keeps none.
class PartComposer {
public:
    /// Texels of the atlas, from `Min` up to but not including `Max`, in the texture's rows.
    using TexelBox = PixelArea;

    /// Where an item's sprite lies in an atlas of that side, in texture coordinates: the corner and the span of its
    /// rectangle, onto which a vertex's first coordinates map from 0 to 1, and the lowest and highest coordinates that
    /// the sampling reaches, which is clamped to the centres of the texels at the rectangle's edges.
    struct SpritePlace {
        Vector2 Corner;
        Vector2 Span;
        Vector2 Low;
        Vector2 High;
    };
    static SpritePlace PlaceOf(const DrawItem& item, int atlasSide) {
        const Vector2 corner(item.SpriteRect.x, item.SpriteRect.y);
        const Vector2 span = Vector2(item.SpriteRect.z, item.SpriteRect.w) - corner;
        const float halfTexel = 0.5f / static_cast<float>(atlasSide);
        return {corner, span, glm::min(corner, corner + span) + halfTexel, glm::max(corner, corner + span) - halfTexel};
    }

    /// The most texels of the atlas that a composed triangle's sprite may move by from one pixel to the next. A sprite
    /// squashed further, as a flap of the flip clock is while it turns, reads texels so far apart that the hair by
    /// which a pixel's place here may differ from GL's picks visibly other ones: a digit squashed to a twelfth of its
    /// height came out 5 levels unlike. Those are left to GL.
    static constexpr int MostTexelsPerPixel = 4;

    /// Whether the triangle that begins at `firstIndex` is drawn here as GL draws it: by the plain shader, from the
    /// atlas of that side, read at most MostTexelsPerPixel apart, or from no sprite, or as a rounded box of the design
    /// system. Its batch must draw with the shared shaders and no picture.
    static bool CanCompose(const DrawList& list, std::size_t firstIndex, int atlasSide);
    /// The texels that a triangle that can be composed may read from an atlas of that side; empty when it reads none.
    static TexelBox TexelsRead(const DrawList& list, std::size_t firstIndex, int atlasSide);

    /// Where the screen lies in the window's back buffer, in which GL draws what the composer must match: the corner
    /// and the size of its viewport, and the back buffer's height. GL's rasteriser snaps a triangle's corners where its
    /// vertex stage and viewport put them in single precision, and a corner a hair off where it lies decides whether a
    /// turned edge covers a pixel's centre; without a viewport, corners are snapped where they lie.
    struct Viewport {
        glm::ivec2 Origin{0};
        glm::ivec2 Size{0};
        int Height = 0;

        bool operator==(const Viewport&) const = default;
    };
    void PlaceScreen(const Viewport& viewport) { Viewport_ = viewport; }
    /// How far GL's rasteriser takes a triangle as it is, in normalised places on each axis: it covers the centres
    /// inside the viewport of one whose corners all lie within, ends included, as the composer covers those inside a
    /// part. One that reaches further is cut by GL's clipping first, whose new corners lie a hair off the band's edges.
    static constexpr float GuardBand = 2;
    /// Whether GL draws the triangle with the corners that the composer gives it: one within the guard band, or one
    /// that GL cuts where that changes no pixel's cover, as along an edge that runs straight across or up, and along
    /// the diagonal of an upright box, whose other half takes what this one does not; a turned edge that GL cuts would
    /// cover other centres than here.
    bool IsPlacedAsByGl(const DrawList& list, std::size_t firstIndex) const;

    /// Forgets every copy, and takes the atlas's side, for an atlas made anew.
    void StartAtlas(int side);
    /// Whether the copies hold every texel of the box.
    bool Holds(const TexelBox& box) const;
    /// Keeps a copy of these texels, read from the atlas: RGBA rows, premultiplied, from the box's first row.
    void Keep(const TexelBox& box, std::vector<std::uint8_t> texels);
    /// Brings the copies up to date with texels written to the atlas at `position`, rows from there.
    void Write(glm::ivec2 position, glm::ivec2 size, const std::vector<std::uint8_t>& texels);
    /// How many bytes the copies take, with their counts and spans of texels with ink; their shaded texels, which take
    /// at most MostShadedBytes, aside.
    std::size_t HeldBytes() const;

    /// Whether the rows are shaded with the processor's AVX2 instructions, as they are wherever it has them. The plain
    /// loops give the same bytes; turning AVX2 off runs them on a processor that has it too. It cannot be turned on
    /// where the processor lacks it.
    bool UsesWideInstructions() const { return UsesWide_; }
    void UseWideInstructions(bool use);

    /// Whether pixels whose centres fall one to one on the centres of texels, as those of a glyph's quad put on whole
    /// pixels do, take the texels straight, with none of the filtering, whose weights are then one and nothing but for
    /// the rounding of where it samples. The filtering gives the same bytes but for a level here and there; turning
    /// this off shows how far.
    bool UsesWholeTexels() const { return UsesWholeTexels_; }
    void UseWholeTexels(bool use) { UsesWholeTexels_ = use; }

    /// Whether a glyph's quad that takes its texels whole, and that no mask clips, blends the texels of its copy as
    /// shaded once for its tint and opacity and kept with the copy, rather than shade each again every time that it is
    /// drawn, as text that slides along is in every frame. The same bytes either way; turning this off shows it.
    bool UsesShadedTexels() const { return UsesShadedTexels_; }
    void UseShadedTexels(bool use) { UsesShadedTexels_ = use; }

    /// Whether a triangle that filters its texels, as a turned twinkle does, shades along each row only the groups of
    /// pixels whose samples may reach the ink of its copy: those inside an octagon around the copy's texels with ink,
    /// as the triangle's mapping puts it on the screen, and of those the groups whose samples lie around texels that
    /// the copy's counts say hold some. The same bytes either way, since a clear texel draws nothing; turning this off
    /// shows it.
    bool UsesInkBounds() const { return UsesInkBounds_; }
    void UseInkBounds(bool use) { UsesInkBounds_ = use; }

    /// Draws these triangles of the list, given by where each begins among its indices, in that order over `pixels`:
    /// the premultiplied RGBA rows of `area` of the screen, from its bottom. Every texel that they read must be held.
    void Compose(const DrawList& list, std::span<const std::uint32_t> triangles, const PixelArea& area,
                 std::vector<std::uint8_t>& pixels) const {
        Compose(list, triangles, {}, area, pixels);
    }
    /// The same, given for each triangle the texels that it reads, as TexelsRead finds them, which a caller that looked
    /// for them already need not have found again; or none, to find them here.
    void Compose(const DrawList& list, std::span<const std::uint32_t> triangles, std::span<const TexelBox> texelsRead,
                 const PixelArea& area, std::vector<std::uint8_t>& pixels) const;

private:
    /// What a texel's shaded bytes are made from besides it: the tinted colour of the triangle's corners, what its
    /// alpha keeps of the pixel under it, and its opacity.
    using ShadedLook = std::array<float, 6>;
    struct Copy {
        TexelBox Box;
        std::vector<std::uint8_t> Texels;
        /// For each corner of a texel, in rows one longer than the copy's, how many texels below and left of it are
        /// not clear; made when a triangle that filters the texels first reads them.
        mutable std::vector<std::uint16_t> InkSums;
        /// Made with the counts: of the copy's texels with ink, in its own texels, the least and the most of x, y,
        /// x + y and x - y, in that order; the least above the most where none has ink.
        mutable std::array<int, 8> InkOctagon{};
        /// For each row, the first of its texels with ink and one past the last, or nothing where it has none; made
        /// when a triangle that takes its texels whole first reads them.
        mutable std::vector<std::uint16_t> InkRows;
        /// Each texel shaded as a quad that takes the texels whole and that no mask clips draws it, ready to blend,
        /// for the look of `ShadedFor`; made when such a quad first reads them, and again for another look.
        mutable std::vector<std::uint32_t> Shaded;
        mutable ShadedLook ShadedFor{};
    };
    /// How many texels of a copy at most are shaded for each pixel of the quad that first reads them so: a quad then
    /// costs at most a few times what it would once, and saves all but the blend each time again.
    static constexpr long long MostShadedPerPixel = 4;
    /// How many bytes the copies' shaded texels take at most: many times what a screen of text that slides along needs.
    static constexpr std::size_t MostShadedBytes = std::size_t{256} << 10;
    /// Copies of more texels than their counts can hold are read whole.
    static constexpr long long MostInkTexels = 0xFFFF;
    /// The copy's counts of texels with ink, made if they are not yet, or null for a copy too large.
    static const std::uint16_t* InkOf(const Copy& copy);
    /// The copy's rows' spans of texels with ink, made if they are not yet: two numbers a row.
    static const std::uint16_t* InkRowsOf(const Copy& copy);
    /// The copy's texels shaded for that look, made if they are not yet: one a texel; or null for a copy too large.
    /// Those of every copy are dropped first where the new ones would make them more than MostShadedBytes.
    const std::vector<std::uint32_t>* ShadedTexelsOf(const Copy& copy, const ShadedLook& look) const;

    /// Whether the triangle reads no sprite of the atlas, or reads it at most MostTexelsPerPixel apart.
    static bool ReadsNearlyOneToOne(const DrawList& list, std::size_t firstIndex, int atlasSide);
    /// A copy that holds every texel of the box, or null.
    const Copy* CopyHolding(const TexelBox& box) const;
    /// A triangle made ready to be shaded over a part.
    struct Prepared;
    /// Makes the triangle ready, unless it draws nothing there; `texelsRead` is what TexelsRead gives for it, or null.
    bool Prepare(const DrawList& list, std::size_t firstIndex, const TexelBox* texelsRead, const PixelArea& area,
                 Prepared& prepared) const;
    void Shade(const Prepared& triangle, const PixelArea& area, std::vector<std::uint8_t>& pixels) const;
    /// Shades the two triangles as one where they are the halves of an upright quad whose pixels take their texels
    /// whole, as a glyph's are, and says whether they were.
    bool ShadeWholeQuad(const Prepared& first, const Prepared& second, const PixelArea& area,
                        std::vector<std::uint8_t>& pixels) const;

    int AtlasSide_ = 0;
    Viewport Viewport_;
    std::vector<Copy> Copies_;
    static constexpr std::uint32_t NoPlace = 0xFFFFFFFF;
    /// A copy's box and where the copy lies among them, or NoPlace in a slot that holds none.
    struct Place {
        TexelBox Box;
        std::uint32_t Index = NoPlace;
    };
    /// Where each copy lies among them, by its box: the box that a triangle reads is most often that of a copy made for
    /// it, and there are hundreds of copies. Each is looked for a few times a frame for every triangle drawn here, so
    /// they lie side by side in one table, whose size is a power of two at least twice their count, each box in the
    /// first slot free from where its hash points; empty without copies.
    std::vector<Place> Places_;
    /// The slot where the hash of the box points, in a table of that many.
    static std::size_t SlotOf(const TexelBox& box, std::size_t slots);
    /// Where the copy of that box lies among them, or NoPlace.
    std::uint32_t PlaceOfBox(const TexelBox& box) const;
    /// The box last looked for and where its copy lies: the two triangles of a quad read the same.
    mutable std::optional<std::pair<TexelBox, std::size_t>> LastFound_;
    bool UsesWide_ = HasWideInstructions();
    bool UsesWholeTexels_ = true;
    bool UsesShadedTexels_ = true;
    bool UsesInkBounds_ = true;

    static bool HasWideInstructions();
};

}  // namespace Velkor
