#include "engine/render/part_composer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/render/bitmap.h"

namespace Velkor {
namespace {

constexpr int Channels = Bitmap::BytesPerPixel;

/// Vertices are snapped to a 256th of a pixel before the rasteriser decides which pixels' centres lie inside, as GL's
/// software rasteriser does; a centre on an edge belongs to one of the triangles beside it (see OwnsEdge).
constexpr std::int64_t SubPixels = 256;
/// A pixel's centre, in those units from its corner.
constexpr std::int64_t HalfPixel = SubPixels / 2;

/// canvas.frag's step of `inside`, which lets the sampling reach a hair past the sprite's edge.
constexpr float InsideReach = 0.5001f;

struct PlainShader {
    int Index = -1;
    int ColorSlot = 0;
    int AdditiveSlot = 0;
};

/// Finds the slots of a shader's properties, and whether every one asked for was there.
struct PropertySlots {
    const Shader* Found = nullptr;
    bool IsComplete = true;

    int operator()(const char* name) {
        const Shader::Property* const property = Found->FindProperty(PropertyId(name));
        IsComplete = IsComplete && property;
        return property ? property->Slot : 0;
    }
};

const PlainShader& Plain() {
    static const PlainShader plain = [] {
        PlainShader found;
        PropertySlots slot{Shader::Find("UI/Default")};
        if (!slot.Found) return found;
        found.ColorSlot = slot("_Color");
        found.AdditiveSlot = slot("_Additive");
        if (slot.IsComplete) found.Index = slot.Found->Index;
        return found;
    }();
    return plain;
}

/// Where the rounded box's numbers lie among a record's properties.
struct SolidShader {
    int Index = -1;
    /// Bottom left, bottom right, top left, top right, as RoundedBox takes them.
    std::array<int, 4> CornerRound{};
    int HasSolid = 0;
    int IsOutline = 0;
    int Outline = 0;
    int OutlineOffset = 0;
    int OutlineToBack = 0;
    int OutlineOffsetX = 0;
    int OutlineOffsetY = 0;
    int OuterShadow = 0;
    int ShadowPosX = 0;
    int ShadowPosY = 0;
    int ShadowOpacity = 0;
    int ShadowBlur = 0;
    int InnerShadow = 0;
    int InnerShadowPosX = 0;
    int InnerShadowPosY = 0;
    int InnerShadowOpacity = 0;
    int InnerShadowBlur = 0;
};

const SolidShader& Solid() {
    static const SolidShader solid = [] {
        SolidShader found;
        PropertySlots slot{Shader::Find("DesignSystem/UI/Solid")};
        if (!slot.Found) return found;
        found.CornerRound = {slot("_CornerRoundBottomLeft"), slot("_CornerRoundBottomRight"),
                             slot("_CornerRoundTopLeft"), slot("_CornerRoundTopRight")};
        found.HasSolid = slot("_HasSolid");
        found.IsOutline = slot("_IsOutline");
        found.Outline = slot("_Outline");
        found.OutlineOffset = slot("_OutlineOffset");
        found.OutlineToBack = slot("_OutlineToBack");
        found.OutlineOffsetX = slot("_OutlineOffsetX");
        found.OutlineOffsetY = slot("_OutlineOffsetY");
        found.OuterShadow = slot("_OuterShadow");
        found.ShadowPosX = slot("_ShadowPosX");
        found.ShadowPosY = slot("_ShadowPosY");
        found.ShadowOpacity = slot("_ShadowOpacity");
        found.ShadowBlur = slot("_ShadowBlur");
        found.InnerShadow = slot("_InnerShadow");
        found.InnerShadowPosX = slot("_InnerShadowPosX");
        found.InnerShadowPosY = slot("_InnerShadowPosY");
        found.InnerShadowOpacity = slot("_InnerShadowOpacity");
        found.InnerShadowBlur = slot("_InnerShadowBlur");
        if (slot.IsComplete) found.Index = slot.Found->Index;
        return found;
    }();
    return solid;
}

bool IsSolid(const DrawItem& item) {
    return Solid().Index >= 0 && item.ShaderIndex == static_cast<float>(Solid().Index);
}

/// The record that a triangle's last corner names, which is the one whose values GL keeps for the whole triangle.
const DrawItem* ItemOf(const DrawList& list, std::size_t firstIndex) {
    const std::uint32_t item = list.Vertices[list.Indices[firstIndex + 2]].Item;
    return item < list.Items.size() ? &list.Items[item] : nullptr;
}

/// canvas.frag's RoundedBox.
float RoundedBox(Vector2 point, Vector2 halfSize, const Vector4& radii) {
    const Vector2 side = point.y < 0 ? Vector2(radii.x, radii.y) : Vector2(radii.z, radii.w);
    const float radius =
        std::clamp(point.x < 0 ? side.x : side.y, 0.f, std::max(std::min(halfSize.x, halfSize.y), 0.f));
    const Vector2 corner = glm::abs(point) - halfSize + radius;
    return std::min(std::max(corner.x, corner.y), 0.f) + glm::length(glm::max(corner, 0.f)) - radius;
}

/// canvas.frag's MaskCoverage, at the centre of a pixel.
float MaskCoverage(const DrawItem& item, Vector2 pixel) {
    const Vector2 inside = glm::clamp(
        glm::min(pixel - Vector2(item.Clip.x, item.Clip.y), Vector2(item.Clip.z, item.Clip.w) - pixel) + 0.5f, 0.f,
        1.f);
    float coverage = inside.x * inside.y;
    const Vector4& round = item.RoundClip;
    if (round.z > round.x) {
        const Vector2 centre = (Vector2(round.x, round.y) + Vector2(round.z, round.w)) * 0.5f;
        coverage *= std::clamp(0.5f - RoundedBox(pixel - centre, Vector2(round.z, round.w) - centre, item.RoundRadii),
                               0.f, 1.f);
    }
    return coverage;
}

struct Corner {
    std::int64_t X = 0;
    std::int64_t Y = 0;
};

/// Whether the processor fuses a multiply and an add into one rounding, as the code that GL's rasteriser compiles for
/// it then does in the viewport transform.
bool FusesMultiplyAdd() {
#if defined(__x86_64__)
    static const bool fuses = __builtin_cpu_supports("fma");
    return fuses;
#else
    return false;
#endif
}

/// A vertex's place in normalised device coordinates along one axis, as canvas.vert works it out, and in the
/// back buffer's pixels, as the viewport transform then puts it; its rows count from the top.
struct Placed {
    float Normalised = 0;
    float InFramebuffer = 0;
};
Placed PlaceOnAxis(float position, int extent, float corner, bool isFlipped) {
    // Each operation rounds to single precision on its own, as the shader's do.
#pragma clang fp contract(off)
    const float normalised = position / static_cast<float>(extent) * 2.f - 1.f;
    const float half = static_cast<float>(extent) * 0.5f;
    const float scale = isFlipped ? -half : half;
    const float shift = isFlipped ? corner - half : half + corner;
    const float placed = FusesMultiplyAdd() ? std::fma(normalised, scale, shift) : normalised * scale + shift;
    return {normalised, placed};
}

/// Where GL's rasteriser puts a triangle's corner, in 256ths of a pixel from the screen's bottom left: the place that
/// the vertex stage and the viewport give it, snapped to nearest even from the pixels' centres.
Corner Snap(Vector2 position, const PartComposer::Viewport& viewport) {
    if (viewport.Size.x <= 0 || viewport.Size.y <= 0) {
        return {std::llround(static_cast<double>(position.x) * SubPixels),
                std::llround(static_cast<double>(position.y) * SubPixels)};
    }
    const float across =
        PlaceOnAxis(position.x, viewport.Size.x, static_cast<float>(viewport.Origin.x), false).InFramebuffer;
    // The viewport's bottom lies this far below the back buffer's top.
    const float bottom = static_cast<float>(viewport.Height) - static_cast<float>(viewport.Origin.y);
    const float down = PlaceOnAxis(position.y, viewport.Size.y, bottom, true).InFramebuffer;
    const std::int64_t x = std::llrint((across - 0.5f) * static_cast<float>(SubPixels));
    const std::int64_t y = std::llrint((down - 0.5f) * static_cast<float>(SubPixels));
    return {x - SubPixels * viewport.Origin.x + HalfPixel,
            SubPixels * (viewport.Height - 1 - viewport.Origin.y) + HalfPixel - y};
}

/// Four values worked on at once, a pixel's channels or one channel of four pixels, with each lane's arithmetic the
/// same as on its own.
using Channels4 = float __attribute__((vector_size(16)));
using Whole4 = std::int32_t __attribute__((vector_size(16)));
using Bytes4 = std::uint8_t __attribute__((vector_size(4)));

Channels4 ChannelsOf(const std::uint8_t* bytes) {
    Bytes4 read;
    std::memcpy(&read, bytes, sizeof read);
    return __builtin_convertvector(read, Channels4);
}

/// Twice the area of the triangle a, b, p in snapped units, positive when p lies left of a to b.
std::int64_t Edge(const Corner& a, const Corner& b, std::int64_t x, std::int64_t y) {
    return (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X);
}

/// Whether a centre that lies on the edge from a to b, of a triangle counterclockwise with y up, is the triangle's: on
/// its left edges, which run down, and its bottom ones, which run to the right, as GL's rasteriser counts them.
bool OwnsEdge(const Corner& a, const Corner& b) {
    return b.Y < a.Y || (b.Y == a.Y && b.X > a.X);
}

/// An edge's function from row to row of a triangle's pixels, and the bound that it puts on each row's run of centres
/// inside it: the floored quotient of what the function must still gain by the step along the row, which changes by a
/// fixed amount up the rows, so that only the first row divides.
class EdgeWalk {
public:
    EdgeWalk() = default;
    /// The function at the first centre, its steps along a row and up a column, and the value that a centre inside must
    /// exceed.
    EdgeWalk(std::int64_t atFirst, std::int64_t alongRow, std::int64_t upColumn, std::int64_t beyond)
        : RowStart_(atFirst), AlongRow_(alongRow), UpColumn_(upColumn), Beyond_(beyond) {
        Divisor_ = alongRow < 0 ? -alongRow : alongRow;
        if (Divisor_ == 0) return;
        Quotient_ = FloorDivide(beyond - atFirst, Divisor_);
        Remainder_ = beyond - atFirst - Quotient_ * Divisor_;
        QuotientStep_ = FloorDivide(upColumn, Divisor_);
        RemainderStep_ = upColumn - QuotientStep_ * Divisor_;
    }

    void NextRow() {
        RowStart_ += UpColumn_;
        if (Divisor_ == 0) return;
        // What the function must still gain falls by its step up a column.
        Quotient_ -= QuotientStep_;
        Remainder_ -= RemainderStep_;
        // A borrow where the remainder fell below nothing, without a branch, which the rows would take at random: all
        // ones where it did.
        const std::int64_t borrow = Remainder_ >> 63;
        Remainder_ += Divisor_ & borrow;
        Quotient_ += borrow;
    }
    /// Narrows the row's run of columns, from `first` up to `end`, to those whose centres lie inside the edge.
    void Narrow(std::int64_t& first, std::int64_t& end) const {
        if (AlongRow_ > 0) {
            first = std::max(first, Quotient_ + 1);
        } else if (AlongRow_ < 0) {
            end = std::min(end, -Quotient_);
        } else if (RowStart_ <= Beyond_) {
            end = 0;
        }
    }
    /// The function at a column of the row.
    std::int64_t At(std::int64_t column) const { return RowStart_ + column * AlongRow_; }
    std::int64_t AlongRow() const { return AlongRow_; }
    std::int64_t UpColumn() const { return UpColumn_; }

private:
    static std::int64_t FloorDivide(std::int64_t value, std::int64_t by) {
        const std::int64_t quotient = value / by;
        return quotient - (value % by != 0 && value < 0 ? 1 : 0);
    }

    std::int64_t RowStart_ = 0;
    std::int64_t AlongRow_ = 0;
    std::int64_t UpColumn_ = 0;
    std::int64_t Beyond_ = 0;
    std::int64_t Divisor_ = 0;
    std::int64_t Quotient_ = 0;
    std::int64_t Remainder_ = 0;
    std::int64_t QuotientStep_ = 0;
    std::int64_t RemainderStep_ = 0;
};

/// Where each of a triangle's pixels takes one texel whole: its sprite is moved only by whole texels from where it lies
/// in the atlas, neither scaled nor turned, as a glyph's quad put on whole pixels is. Each pixel's centre then falls on
/// a texel's centre, whose neighbours the filtering weighs by nothing, the next pixel along a row takes the next texel
/// of the atlas's row, and the next row up takes the texels of the atlas's next or last row.
struct WholeTexels {
    bool Holds = false;
    /// The texel, among the copy's, on whose centre the centre of the first row's pixel in the first column falls; it
    /// may lie beyond them.
    std::array<std::int64_t, 2> AtFirst{};
    /// 1 or -1: how the texels' row changes from one row of pixels to the next up.
    int RowStep = 1;
    /// The copy's texels that a centre may take so: those that it holds of the sprite's, whose edge the sampling is
    /// clamped to.
    glm::ivec2 Low{0};
    glm::ivec2 High{-1};
};

/// How far from a texel's centre, in texels, the place where a pixel is sampled may lie for the pixel to take the texel
/// whole. Where GL and the filtering below sample is rounded by about a 10,000th of a texel in an atlas of 2048 anyway,
/// and a neighbour weighed by less than this changes no byte by more than one level.
constexpr double WholeTexelReach = 1.0 / 1024;

/// What shading a triangle's pixels reads, held by value: the writes to the pixels are of bytes, which may alias
/// anything reached through a pointer, and would have every value read again for each pixel.
struct TriangleShading {
    std::array<Channels4, 3> Colors{};
    std::array<float, 3> U{};
    std::array<float, 3> V{};
    Channels4 Tint{};
    float Kept = 1;
    float Opacity = 1;
    double PerArea = 0;
    PartComposer::SpritePlace Sprite{};
    float Side = 0;
    glm::ivec2 FirstTexel{0};
    glm::ivec2 LastTexel{0};
    int TexelRow = 0;
    const std::uint8_t* Texels = nullptr;
    const std::uint8_t* TexelsEnd = nullptr;
    /// How many of the copy's texels have ink below and left of each corner of theirs (see PartComposer::InkOf), in
    /// rows one longer than the copy's; or null, where every group of pixels is sampled.
    const std::uint16_t* InkSums = nullptr;
    /// Where the centre of the pixel in column `InkOrigin.x` of row `InkOrigin.y` is sampled, in the atlas's texels
    /// less a half, as ShadeRun works it out before clamping it, and its steps along a row and up a column.
    glm::dvec2 SampledAt{0};
    glm::dvec2 SampledAlongRow{0};
    glm::dvec2 SampledUpColumn{0};
    glm::ivec2 InkOrigin{0};
    /// Where the counts are, and the spans along rows are used, the octagon around the places sampled, as SampledAt
    /// is, whose samples may read ink, as the screen's columns that it spans in a row y: from the largest of
    /// `InkFrom[side] + y * InkFromSlope[side]` to the smallest of `InkTo[side] + y * InkToSlope[side]`, in the rows
    /// from `InkRows[0]` to `InkRows[1]`; none where those are the wrong way round.
    bool HasInkSpans = false;
    std::array<double, 4> InkFrom{};
    std::array<double, 4> InkFromSlope{};
    std::array<double, 4> InkTo{};
    std::array<double, 4> InkToSlope{};
    std::array<double, 2> InkRowsSpanned{};
    /// Where the pixels take their texels whole, which they do only where the corners share one colour.
    WholeTexels Whole{};
    /// Where they do, each of the copy's rows' span of texels with ink (see PartComposer::InkRowsOf).
    const std::uint16_t* InkRows = nullptr;
    /// That colour, from 0 to 1, tinted.
    std::array<float, Channels> Tinted{};
    /// Where a quad that takes its texels whole is not masked, each of the copy's texels shaded as it draws them, ready
    /// to blend (see PartComposer::ShadedTexelsOf), up to `ShadesEnd`; or null, where they are shaded as they are read.
    const std::uint32_t* Shades = nullptr;
    const std::uint32_t* ShadesEnd = nullptr;
};

// Vectors of eight lanes are passed only to functions that are inlined into those built for processors that have room
// for them, so that no call in between passes them the way that the rest of the program would.
#pragma clang diagnostic ignored "-Wpsabi"

/// A value for each of `Count` pixels, a lane each.
template <int Count>
using FloatLanes = float __attribute__((vector_size(4 * Count)));
template <int Count>
using WholeLanes = std::int32_t __attribute__((vector_size(4 * Count)));
/// How many lanes a vector has.
template <class Vector>
constexpr int LaneCount = static_cast<int>(sizeof(Vector) / 4);

/// `std::max`, `std::min` and `std::abs` lane by lane, deciding as they do whatever the values.
template <class Vector>
[[gnu::always_inline]] inline Vector Larger(Vector value, Vector other) {
    return value < other ? other : value;
}
template <class Vector>
[[gnu::always_inline]] inline Vector Smaller(Vector value, Vector other) {
    return other < value ? other : value;
}
template <class Vector>
[[gnu::always_inline]] inline Vector Magnitude(Vector value) {
    return std::bit_cast<Vector>(std::bit_cast<WholeLanes<LaneCount<Vector>>>(value) & 0x7FFFFFFF);
}
/// The value in every lane.
template <class Vector, class Value>
[[gnu::always_inline]] inline Vector SplatOf(Value value) {
    Vector lanes{};
    for (int lane = 0; lane < LaneCount<Vector>; ++lane) lanes[lane] = value;
    return lanes;
}
Channels4 Splat(float value) {
    return SplatOf<Channels4>(value);
}
/// Whether any lane holds.
template <class Vector>
[[gnu::always_inline]] inline bool IsAny(Vector holds) {
    std::int32_t any = 0;
    for (int lane = 0; lane < LaneCount<Vector>; ++lane) any |= holds[lane];
    return any != 0;
}
/// One channel of the pixels' bytes, each pixel's in a lane.
template <class Wholes>
[[gnu::always_inline]] inline FloatLanes<LaneCount<Wholes>> ChannelOf(Wholes pixels, int channel) {
    return __builtin_convertvector((pixels >> (8 * channel)) & 0xFF, FloatLanes<LaneCount<Wholes>>);
}
/// The largest whole numbers no greater than values within the range of an int, as floor gives them.
template <class Floats>
[[gnu::always_inline]] inline WholeLanes<LaneCount<Floats>> Floor(Floats value) {
    const WholeLanes<LaneCount<Floats>> truncated = __builtin_convertvector(value, WholeLanes<LaneCount<Floats>>);
    // A comparison is -1 where it holds.
    return truncated + (__builtin_convertvector(truncated, Floats) > value);
}

/// MaskCoverage at the centres of `Count` pixels of a row, from column `first` on, with the same sums lane by lane: a
/// rectangle's share is a row's times a column's. A rounded mask's share is worked out a pixel at a time, for the
/// `shaded` pixels alone.
template <int Count>
[[gnu::always_inline]] inline FloatLanes<Count> MaskCoverageAt(const DrawItem& mask, int first, float centreY,
                                                               int shaded) {
    using Floats = FloatLanes<Count>;
    Floats coverage = SplatOf<Floats>(1.f);
    if (mask.RoundClip.z > mask.RoundClip.x) {
        for (int lane = 0; lane < shaded; ++lane)
            coverage[lane] = MaskCoverage(mask, Vector2(static_cast<float>(first + lane) + 0.5f, centreY));
        return coverage;
    }
    Floats centreX{};
    for (int lane = 0; lane < Count; ++lane) centreX[lane] = static_cast<float>(first + lane) + 0.5f;
    const Floats across = Smaller(centreX - mask.Clip.x, mask.Clip.z - centreX) + 0.5f;
    const float up = std::clamp(std::min(centreY - mask.Clip.y, mask.Clip.w - centreY) + 0.5f, 0.f, 1.f);
    return Smaller(Larger(across, Floats{}), coverage) * up;
}

/// How many pixels of a run are shaded at once, unless the processor has room for more.
constexpr int Lanes = 4;

/// Each corner's share of the triangle at `Count` pixels from the edges' functions there, which grow by `step`.
template <int Count>
[[gnu::always_inline]] inline FloatLanes<Count> SharesAt(std::int64_t weight, std::int64_t step, double perArea) {
    using Wides = std::int64_t __attribute__((vector_size(8 * Count)));
    using Doubles = double __attribute__((vector_size(8 * Count)));
    Wides at{};
    for (int lane = 0; lane < Count; ++lane) at[lane] = weight + lane * step;
    return __builtin_convertvector(__builtin_convertvector(at, Doubles) * perArea, FloatLanes<Count>);
}

/// The lanes' offsets from the first of `Count` pixels, in doubles, of a function that grows by `step` from one to the
/// next.
template <int Count>
[[gnu::always_inline]] inline std::array<double __attribute__((vector_size(8 * Count))), 3> LaneOffsets(
    const std::array<std::int64_t, 3>& steps) {
    std::array<double __attribute__((vector_size(8 * Count))), 3> offsets{};
    for (int corner = 0; corner < 3; ++corner) {
        for (int lane = 0; lane < Count; ++lane) offsets[corner][lane] = static_cast<double>(lane * steps[corner]);
    }
    return offsets;
}

/// What SharesAt gives, for functions whose values all lie where a double holds every whole number: the first's is
/// converted alone and each lane's offset added to it, which is exact there, so that each lane gets the same double as
/// converting its own value does, for a fraction of the conversions.
template <int Count>
[[gnu::always_inline]] inline FloatLanes<Count> ExactSharesAt(
    std::int64_t weight, const double __attribute__((vector_size(8 * Count))) & offsets, double perArea) {
    return __builtin_convertvector((static_cast<double>(weight) + offsets) * perArea, FloatLanes<Count>);
}

/// Whether every value that the edges' functions take over these rows and columns, with `past` columns more for the
/// lanes beyond a run's end, lies well within the range where a double holds every whole number.
bool HoldsExactly(const std::array<EdgeWalk, 3>& edges, std::int64_t columns, std::int64_t rows, int past) {
    constexpr double Exact = 0x1p52;
    for (const EdgeWalk& edge : edges) {
        const double largest = std::abs(static_cast<double>(edge.At(0))) +
                               static_cast<double>(columns + past) * std::abs(static_cast<double>(edge.AlongRow())) +
                               static_cast<double>(rows) * std::abs(static_cast<double>(edge.UpColumn()));
        if (!(largest < Exact)) return false;
    }
    return true;
}

/// Blends `Count` pixels' premultiplied bytes, a pixel's in each lane, over the `shaded` pixels from `pixel` on, where
/// `isDrawn`: the blend of the device, ONE and ONE_MINUS_SRC_ALPHA, on bytes as the rasteriser does it, rounding
/// the product; the alpha blends as the colours do. The pixels' rows end at `end`.
template <int Count>
[[gnu::always_inline]] inline void BlendPacked(WholeLanes<Count> shade, WholeLanes<Count> isDrawn, int shaded,
                                               std::uint8_t* pixel, const std::uint8_t* end) {
    using Wholes = WholeLanes<Count>;
    // A whole group of pixels is copied in one move, which a copy of a length known only at run time is not, and
    // calls a function: also at the end of a run, but for the last pixels of all, the pixels past it are read and
    // written back as they were, since no lane past the run is drawn.
    const bool isWhole = shaded == Count || end - pixel >= static_cast<std::ptrdiff_t>(sizeof(Wholes));
    Wholes under{};
    if (isWhole) {
        std::memcpy(&under, pixel, sizeof under);
    } else {
        std::memcpy(&under, pixel, static_cast<std::size_t>(shaded) * Channels);
    }
    // Every channel of every pixel at once, in sixteen bits each: the product is at most 255 * 255 + 127, and the
    // division by 255 done by shifts stays within sixteen bits. The casts are the compiler's own, which no call
    // between builds for different instructions passes.
    using Bytes = std::uint8_t __attribute__((vector_size(Channels * Count)));
    using Halves = std::uint16_t __attribute__((vector_size(2 * Channels * Count)));
    // What each channel keeps of the pixel under it, in each of the pixel's bytes.
    const Wholes kept = (255 - ((shade >> 24) & 0xFF)) * 0x01010101;
    const Halves product = __builtin_convertvector(__builtin_bit_cast(Bytes, under), Halves) *
                               __builtin_convertvector(__builtin_bit_cast(Bytes, kept), Halves) +
                           127;
    const Halves blended =
        __builtin_convertvector(__builtin_bit_cast(Bytes, shade), Halves) + ((product + 1 + (product >> 8)) >> 8);
    const Halves limit = Halves{} + 255;
    const Bytes done = __builtin_convertvector(blended < limit ? blended : limit, Bytes);
    const Wholes written = isDrawn ? __builtin_bit_cast(Wholes, done) : under;
    if (isWhole) {
        std::memcpy(pixel, &written, sizeof written);
    } else {
        std::memcpy(pixel, &written, static_cast<std::size_t>(shaded) * Channels);
    }
}

/// The pixels' shaded bytes, from a channel of theirs in each vector to a pixel's in each lane, as BlendPacked takes
/// them.
template <int Count>
[[gnu::always_inline]] inline WholeLanes<Count> Packed(const std::array<WholeLanes<Count>, Channels>& front) {
    WholeLanes<Count> shade{};
    for (int channel = 0; channel < Channels; ++channel) shade |= (front[channel] & 0xFF) << (8 * channel);
    return shade;
}

/// BlendPacked for shaded bytes a channel in each vector.
template <int Count>
[[gnu::always_inline]] inline void BlendGroup(const std::array<WholeLanes<Count>, Channels>& front,
                                              WholeLanes<Count> isDrawn, int shaded, std::uint8_t* pixel,
                                              const std::uint8_t* end) {
    BlendPacked<Count>(Packed<Count>(front), isDrawn, shaded, pixel, end);
}

/// How far from where ShadeRun samples a pixel the place worked out here in doubles may lie, in texels: ShadeRun's
/// sums in single precision are off by less than a thousandth of a texel of an atlas of 2048.
constexpr double SampledReach = 1.0 / 64;

/// Whether any of a group of `Count` pixels along a row, or of fewer at its end, the first sampled at `sampledAt`, may
/// read a texel with ink: the texels that their samples read, clamped as ShadeRun clamps them, lie in a box that the
/// sums say holds some. The box's two corners are worked out together, in a vector of the four numbers.
template <int Count>
[[gnu::always_inline]] inline bool ReadsInk(const TriangleShading& shading, glm::dvec2 sampledAt) {
    using Quad = double __attribute__((vector_size(32)));
    using Wholes = std::int32_t __attribute__((vector_size(16)));
    // Clamping is the same along the whole axis, so the samples' clamped range is that of the clamped ends, the least
    // and the most of the first's place and the last's; each reads the texel at or below it and the next.
    const glm::dvec2 span = static_cast<double>(Count - 1) * shading.SampledAlongRow;
    const glm::dvec2 low = glm::dvec2(shading.Sprite.Low) * static_cast<double>(shading.Side) - 0.5;
    const glm::dvec2 high = glm::dvec2(shading.Sprite.High) * static_cast<double>(shading.Side) - 0.5;
    const glm::dvec2 first = glm::dvec2(shading.FirstTexel);
    const glm::dvec2 last = glm::dvec2(shading.LastTexel - shading.FirstTexel);
    const Quad ends = {std::min(0., span.x), std::min(0., span.y), std::max(0., span.x), std::max(0., span.y)};
    const Quad lows = {low.x, low.y, low.x, low.y};
    const Quad highs = {high.x, high.y, high.x, high.y};
    // From the texels at or below the least less SampledReach to the texel after that at or below the most and
    // SampledReach, among the copy's: each clamped, then floored, which for places clamped to the copy is truncating.
    const Quad shifts = {-SampledReach - first.x, -SampledReach - first.y, SampledReach + 1 - first.x,
                         SampledReach + 1 - first.y};
    const Quad lasts = {last.x, last.y, last.x, last.y};
    const Quad places = Quad{sampledAt.x, sampledAt.y, sampledAt.x, sampledAt.y} + ends;
    const Wholes box =
        __builtin_convertvector(Smaller(Larger(Smaller(Larger(places, lows), highs) + shifts, Quad{}), lasts), Wholes);
    const std::size_t row = static_cast<std::size_t>(shading.TexelRow) + 1;
    const auto sum = [&](int x, int y) {
        return static_cast<int>(shading.InkSums[static_cast<std::size_t>(y) * row + static_cast<std::size_t>(x)]);
    };
    const int endX = box[2] + 1;
    const int endY = box[3] + 1;
    return sum(endX, endY) - sum(box[0], endY) - sum(endX, box[1]) + sum(box[0], box[1]) > 0;
}

/// The octagon's sides: the least and the most of x, y, x + y and x - y, each turned so that a place p is inside where
/// `InkSide(p, side) <= InkSides[side]`.
[[gnu::always_inline]] inline double InkSide(glm::dvec2 place, int side) {
    const double along = side < 4 ? (side < 2 ? place.x : place.y) : (side < 6 ? place.x + place.y : place.x - place.y);
    return side % 2 == 0 ? -along : along;
}

/// Of `count` pixels along row `y` from column `first`, the first and the last, counted from there, whose samples may
/// lie inside the octagon of ink; first above last where none may.
[[gnu::always_inline]] inline std::pair<int, int> InkSpan(const TriangleShading& shading, int first, int y, int count) {
    const double row = static_cast<double>(y);
    if (!(row >= shading.InkRowsSpanned[0] && row <= shading.InkRowsSpanned[1])) return {1, 0};
    double from = shading.InkFrom[0] + row * shading.InkFromSlope[0];
    double to = shading.InkTo[0] + row * shading.InkToSlope[0];
    for (int side = 1; side < 4; ++side) {
        from = std::max(from, shading.InkFrom[side] + row * shading.InkFromSlope[side]);
        to = std::min(to, shading.InkTo[side] + row * shading.InkToSlope[side]);
    }
    // A pixel further out each way, rather than trust the sums to their last bit.
    from -= static_cast<double>(first) + 1;
    to -= static_cast<double>(first) - 1;
    if (!(from <= to) || to < 0 || from > static_cast<double>(count - 1)) return {1, 0};
    // Clamped before they become whole numbers: a side that bounds nothing lies as far out as a double goes.
    return {static_cast<int>(std::max(0., std::floor(from))),
            static_cast<int>(std::min(static_cast<double>(count - 1), std::ceil(to)))};
}

/// Shades a run of a row's pixels that lie inside a triangle and blends them over `pixel` on: `weights` are the edges'
/// functions at the first, which grow by `steps` from one to the next, and `first` is the first's column. `Count`
/// pixels are worked on at once, each channel of theirs in a vector of its own. The pixels' rows end at `end`.
template <bool FromAtlas, bool IsMasked, int Count>
[[gnu::always_inline]] inline void ShadeRun(const TriangleShading& shading, const DrawItem& mask,
                                            std::array<std::int64_t, 3> weights,
                                            const std::array<std::int64_t, 3> steps, bool isExact, int first, int y,
                                            int count, std::uint8_t* pixel, const std::uint8_t* end) {
    using Floats = FloatLanes<Count>;
    using Wholes = WholeLanes<Count>;
    using Wides = std::int64_t __attribute__((vector_size(8 * Count)));
    const float centreY = static_cast<float>(y) + 0.5f;
    const PartComposer::SpritePlace& sprite = shading.Sprite;
    Wholes lanes{};
    for (int lane = 0; lane < Count; ++lane) lanes[lane] = lane;
    const Floats one = SplatOf<Floats>(1.f);
    const auto offsets = LaneOffsets<Count>(steps);
    // Where the row's first pixel is sampled, for finding the groups of pixels that read only clear texels.
    const glm::dvec2 rowSampledAt = shading.SampledAt +
                                    static_cast<double>(first - shading.InkOrigin.x) * shading.SampledAlongRow +
                                    static_cast<double>(y - shading.InkOrigin.y) * shading.SampledUpColumn;
    int from = 0;
    int to = count;
    if (FromAtlas && shading.HasInkSpans) {
        // Only the groups that hold a pixel whose sample may lie inside the octagon of ink can draw.
        const auto [inked, lastInked] = InkSpan(shading, first, y, count);
        if (inked > lastInked) return;
        from = inked / Count * Count;
        to = std::min(count, (lastInked / Count + 1) * Count);
        for (int corner = 0; corner < 3; ++corner) weights[corner] += from * steps[corner];
        pixel += static_cast<std::size_t>(from) * Channels;
    }
    for (int start = from; start < to; start += Count, pixel += Count * Channels) {
        const int shaded = std::min(Count, count - start);
        if (FromAtlas && shading.InkSums &&
            !ReadsInk<Count>(shading, rowSampledAt + static_cast<double>(start) * shading.SampledAlongRow)) {
            for (int corner = 0; corner < 3; ++corner) weights[corner] += Count * steps[corner];
            continue;
        }
        std::array<Floats, 3> shares{};
        for (int corner = 0; corner < 3; ++corner) {
            shares[corner] = isExact ? ExactSharesAt<Count>(weights[corner], offsets[corner], shading.PerArea)
                                     : SharesAt<Count>(weights[corner], steps[corner], shading.PerArea);
            weights[corner] += Count * steps[corner];
        }
        const Wholes isShaded = lanes < shaded;
        Wholes isDrawn = isShaded;
        std::array<Floats, Channels> sample = {one, one, one, one};
        if constexpr (FromAtlas) {
            Floats u{};
            Floats v{};
            for (int corner = 0; corner < 3; ++corner) {
                u += shading.U[corner] * shares[corner];
                v += shading.V[corner] * shares[corner];
            }
            isDrawn &= ~(Larger(Magnitude(u - 0.5f), Magnitude(v - 0.5f)) > InsideReach);
            const Floats texelX = Smaller(Larger(sprite.Corner.x + u * sprite.Span.x, SplatOf<Floats>(sprite.Low.x)),
                                          SplatOf<Floats>(sprite.High.x)) *
                                      shading.Side -
                                  0.5f;
            const Floats texelY = Smaller(Larger(sprite.Corner.y + v * sprite.Span.y, SplatOf<Floats>(sprite.Low.y)),
                                          SplatOf<Floats>(sprite.High.y)) *
                                      shading.Side -
                                  0.5f;
            // The four texels around each sample, from the one below and left of it, clamped to the copy.
            const Wholes leftTexel = Floor(texelX);
            const Wholes lowerTexel = Floor(texelY);
            const Wholes firstX = SplatOf<Wholes>(shading.FirstTexel.x);
            const Wholes lastX = SplatOf<Wholes>(shading.LastTexel.x);
            const Wholes firstY = SplatOf<Wholes>(shading.FirstTexel.y);
            const Wholes lastY = SplatOf<Wholes>(shading.LastTexel.y);
            const Wholes x0 = Smaller(Larger(leftTexel, firstX), lastX) - firstX;
            const Wholes y0 = Smaller(Larger(lowerTexel, firstY), lastY) - firstY;
            const Wholes x1 = Smaller(Larger(leftTexel + 1, firstX), lastX) - firstX;
            const Wholes y1 = Smaller(Larger(lowerTexel + 1, firstY), lastY) - firstY;
            std::array<Wholes, 4> texels{};
            // Inside the copy, the texels right of and above a sample's lower left one are its neighbours in memory
            // and in the next row, read two at a time; at its edges they may be the same texels, read one at a time.
            // Lanes past the run, whose texels nothing uses, read the first's.
            const Wholes isPast = ~isShaded;
            const Wholes pairs = ((x1 - x0) == 1) & ((y1 - y0) == 1);
            if (!IsAny(~(pairs | isPast))) {
                const Wholes lower = (y0 * shading.TexelRow + x0) * Channels;
                const Wholes offsets = isPast ? SplatOf<Wholes>(lower[0]) : lower;
                const std::size_t row = static_cast<std::size_t>(shading.TexelRow) * Channels;
                Wides below{};
                Wides above{};
                for (int lane = 0; lane < Count; ++lane) {
                    const std::uint8_t* const at = shading.Texels + offsets[lane];
                    std::int64_t pair = 0;
                    std::memcpy(&pair, at, sizeof pair);
                    below[lane] = pair;
                    std::memcpy(&pair, at + row, sizeof pair);
                    above[lane] = pair;
                }
                // Each pair holds the left texel in its low half.
                texels[0] = __builtin_convertvector(below, Wholes);
                texels[1] = __builtin_convertvector(below >> 32, Wholes);
                texels[2] = __builtin_convertvector(above, Wholes);
                texels[3] = __builtin_convertvector(above >> 32, Wholes);
            } else {
                const std::array<Wholes, 4> offsets = {
                    (y0 * shading.TexelRow + x0) * Channels, (y0 * shading.TexelRow + x1) * Channels,
                    (y1 * shading.TexelRow + x0) * Channels, (y1 * shading.TexelRow + x1) * Channels};
                for (int corner = 0; corner < 4; ++corner) {
                    for (int lane = 0; lane < Count; ++lane) {
                        std::int32_t texel = 0;
                        std::memcpy(&texel, shading.Texels + offsets[corner][lane], sizeof texel);
                        texels[corner][lane] = texel;
                    }
                }
            }
            // A clear texel adds nothing, whatever the tint.
            isDrawn &= (texels[0] | texels[1] | texels[2] | texels[3]) != 0;
            if (!IsAny(isDrawn)) continue;
            const Floats x = texelX - __builtin_convertvector(leftTexel, Floats);
            const Floats ty = texelY - __builtin_convertvector(lowerTexel, Floats);
            const std::array<Floats, 4> parts = {(1 - x) * (1 - ty) / 255.f, x * (1 - ty) / 255.f, (1 - x) * ty / 255.f,
                                                 x * ty / 255.f};
            Wholes isClear = isDrawn;
            for (int channel = 0; channel < Channels; ++channel) {
                sample[channel] = Floats{};
                for (int corner = 0; corner < 4; ++corner) {
                    const Floats term = ChannelOf(texels[corner], channel) * parts[corner];
                    sample[channel] += term;
                }
                isClear &= sample[channel] == 0.f;
            }
            isDrawn &= ~isClear;
        }
        if (!IsAny(isDrawn)) continue;
        std::array<Floats, 3> perByte{};
        for (int corner = 0; corner < 3; ++corner) perByte[corner] = shares[corner] / 255.f;
        std::array<Floats, Channels> tinted{};
        for (int channel = 0; channel < Channels; ++channel) {
            Floats color{};
            for (int corner = 0; corner < 3; ++corner) {
                const Floats term = shading.Colors[corner][channel] * perByte[corner];
                color += term;
            }
            tinted[channel] = color * shading.Tint[channel];
        }
        Floats coverage = one;
        if constexpr (IsMasked) coverage = MaskCoverageAt<Count>(mask, first + start, centreY, shaded);
        const Floats faded = shading.Opacity * coverage;
        std::array<Wholes, Channels> front{};
        for (int channel = 0; channel < Channels; ++channel) {
            Floats shade = channel < 3 ? sample[channel] * (tinted[channel] * tinted[3])
                                       : sample[channel] * tinted[channel] * shading.Kept;
            shade *= faded;
            const Floats clamped = shade < 0.f ? Floats{} : (shade > 1.f ? one : shade);
            front[channel] = __builtin_convertvector(clamped * 255.f + 0.5f, Wholes) & 0xFFFF;
        }

        BlendGroup<Count>(front, isDrawn, shaded, pixel, end);
    }
}

/// What ShadeRun's sums give for pixels that take their texels whole, the texels `read`, from a triangle whose corners
/// share one colour, faded by `faded`: each texel's byte times the same numbers, the filtering's weight of 1 over 255
/// and the tinted colour, in the same order, with no share of a corner, texel place or filtering to work out. A channel
/// in each vector, as BlendGroup takes them.
template <int Count>
[[gnu::always_inline]] inline std::array<WholeLanes<Count>, Channels> WholeShadeOf(const TriangleShading& shading,
                                                                                   WholeLanes<Count> read,
                                                                                   FloatLanes<Count> faded) {
    using Floats = FloatLanes<Count>;
    using Wholes = WholeLanes<Count>;
    const Floats one = SplatOf<Floats>(1.f);
    std::array<Wholes, Channels> front{};
    for (int channel = 0; channel < Channels; ++channel) {
        const Floats sample = ChannelOf(read, channel) * (1.f / 255.f);
        const float tinted = shading.Tinted[channel];
        Floats shade = channel < 3 ? sample * (tinted * shading.Tinted[3]) : sample * tinted * shading.Kept;
        shade *= faded;
        const Floats clamped = shade < 0.f ? Floats{} : (shade > 1.f ? one : shade);
        front[channel] = __builtin_convertvector(clamped * 255.f + 0.5f, Wholes) & 0xFFFF;
    }
    return front;
}

/// Blends the texels of a run shaded already, from `Shades` where `texels` lies among the copy's, over `count` pixels
/// from `pixel` on, whose rows end at `end`. A texel that adds nothing leaves its pixel as it is, as a clear one does.
template <int Count>
[[gnu::always_inline]] inline void BlendShadedRun(const TriangleShading& shading, const std::uint8_t* texels, int count,
                                                  std::uint8_t* pixel, const std::uint8_t* end) {
    using Wholes = WholeLanes<Count>;
    Wholes lanes{};
    for (int lane = 0; lane < Count; ++lane) lanes[lane] = lane;
    const std::uint32_t* shades = shading.Shades + (texels - shading.Texels) / Channels;
    for (int start = 0; start < count; start += Count, pixel += Count * Channels, shades += Count) {
        const int shaded = std::min(Count, count - start);
        Wholes shade{};
        // As BlendGroup reads the pixels; the lanes past the run are not drawn.
        if (shaded == Count || shading.ShadesEnd - shades >= Count) {
            std::memcpy(&shade, shades, sizeof shade);
        } else {
            std::memcpy(&shade, shades, static_cast<std::size_t>(shaded) * sizeof(std::uint32_t));
        }
        const Wholes isDrawn = (lanes < shaded) & (shade != 0);
        if (!IsAny(isDrawn)) continue;
        BlendPacked<Count>(shade, isDrawn, shaded, pixel, end);
    }
}

/// ShadeRun for a run of pixels that take their texels whole, from `texels` on in the copy's row, from a triangle whose
/// corners share one colour, as WholeShadeOf shades them, or from those shaded already. `Count` texels are read at
/// once, as the pixels are, whose rows end at `end`.
template <bool IsMasked, int Count>
[[gnu::always_inline]] inline void ShadeWholeTexelRun(const TriangleShading& shading, const DrawItem& mask,
                                                      const std::uint8_t* texels, int first, int y, int count,
                                                      std::uint8_t* pixel, const std::uint8_t* end) {
    using Floats = FloatLanes<Count>;
    using Wholes = WholeLanes<Count>;
    if constexpr (!IsMasked) {
        if (shading.Shades) return BlendShadedRun<Count>(shading, texels, count, pixel, end);
    }
    const float centreY = static_cast<float>(y) + 0.5f;
    Wholes lanes{};
    for (int lane = 0; lane < Count; ++lane) lanes[lane] = lane;
    const Floats one = SplatOf<Floats>(1.f);
    for (int start = 0; start < count; start += Count, pixel += Count * Channels, texels += Count * Channels) {
        const int shaded = std::min(Count, count - start);
        Wholes read{};
        // As BlendGroup reads the pixels; the lanes past the run are not drawn.
        if (shaded == Count || shading.TexelsEnd - texels >= static_cast<std::ptrdiff_t>(sizeof read)) {
            std::memcpy(&read, texels, sizeof read);
        } else {
            std::memcpy(&read, texels, static_cast<std::size_t>(shaded) * Channels);
        }
        // A clear texel adds nothing, whatever the tint; most of a glyph's are.
        const Wholes isDrawn = (lanes < shaded) & (read != 0);
        if (!IsAny(isDrawn)) continue;
        Floats coverage = one;
        if constexpr (IsMasked) coverage = MaskCoverageAt<Count>(mask, first + start, centreY, shaded);
        BlendGroup<Count>(WholeShadeOf<Count>(shading, read, shading.Opacity * coverage), isDrawn, shaded, pixel, end);
    }
}

/// Shades a run of `count` pixels of row `y` from column `first` on, which take the texels of the copy's `row` whole
/// from its `column` on. A clear texel draws nothing: only the pixels that take those from the row's first with ink to
/// its last are shaded, which leaves out the clear rim of a glyph's box.
template <bool IsMasked, int Count>
[[gnu::always_inline]] inline void ShadeWholeRow(const TriangleShading& shading, const DrawItem& mask,
                                                 std::int64_t column, std::int64_t row, int first, int y, int count,
                                                 std::uint8_t* pixel, const std::uint8_t* end) {
    const std::int64_t inked = std::max<std::int64_t>(column, shading.InkRows[2 * row]);
    const std::int64_t inkEnd = std::min<std::int64_t>(column + count, shading.InkRows[2 * row + 1]);
    if (inked >= inkEnd) return;
    const std::int64_t skipped = inked - column;
    const std::uint8_t* const texels =
        shading.Texels +
        (static_cast<std::size_t>(row) * static_cast<std::size_t>(shading.TexelRow) + static_cast<std::size_t>(inked)) *
            Channels;
    ShadeWholeTexelRun<IsMasked, Count>(shading, mask, texels, first + static_cast<int>(skipped), y,
                                        static_cast<int>(inkEnd - inked),
                                        pixel + static_cast<std::size_t>(skipped) * Channels, end);
}

/// Shades the pixels of an upright rectangle, from `fromX` up to `toX` and `fromY` up to `toY`, whose every row takes
/// its texels whole, from those where `Whole.AtFirst` says that its first row's first pixel takes its own: the two
/// halves of a glyph's quad at once, with none of the edges' walk from row to row.
template <bool IsMasked, int Count>
[[gnu::always_inline]] inline void ShadeWholeRowsOf(const TriangleShading& given, const DrawItem& item, int fromX,
                                                    int toX, int fromY, int toY, const PixelArea& area,
                                                    std::uint8_t* pixels) {
    // Copies, which the writes to the pixels cannot reach.
    const TriangleShading shading = given;
    const std::uint8_t* const pixelsEnd = pixels + static_cast<std::size_t>(area.Pixels()) * Channels;
    DrawItem mask;
    if constexpr (IsMasked) mask = item;
    const std::size_t width = static_cast<std::size_t>(area.Size().x);
    const auto [column, firstRow] = shading.Whole.AtFirst;
    for (int y = fromY; y < toY; ++y) {
        std::uint8_t* const pixel =
            pixels + (static_cast<std::size_t>(y - area.Min.y) * width + static_cast<std::size_t>(fromX - area.Min.x)) *
                         Channels;
        const std::int64_t row = firstRow + shading.Whole.RowStep * static_cast<std::int64_t>(y - fromY);
        ShadeWholeRow<IsMasked, Count>(shading, mask, column, row, fromX, y, toX - fromX, pixel, pixelsEnd);
    }
}

/// Shades the pixels of a triangle's rows, from `fromY` up to `toY`, whose centres lie inside its edges, over `pixels`,
/// the rows of `area`; the edges' functions start at the centre of the first row's pixel in column `fromX`. It and what
/// it calls are inlined into each version of ShadeRows, which compiles them for the instructions that it may use.
template <bool FromAtlas, bool IsMasked, int Count>
[[gnu::always_inline]] inline void ShadeRowsOf(const TriangleShading& given, const DrawItem& item,
                                               std::array<EdgeWalk, 3> edges, int fromX, int toX, int fromY, int toY,
                                               const PixelArea& area, std::uint8_t* pixels) {
    // Copies, which the writes to the pixels cannot reach.
    const TriangleShading shading = given;
    const std::uint8_t* const pixelsEnd = pixels + static_cast<std::size_t>(area.Pixels()) * Channels;
    DrawItem mask;
    if constexpr (IsMasked) mask = item;
    const std::size_t width = static_cast<std::size_t>(area.Size().x);
    const std::int64_t columns = toX - fromX;
    const bool isExact = HoldsExactly(edges, columns, toY - fromY, Count);
    for (int y = fromY; y < toY; ++y, edges[0].NextRow(), edges[1].NextRow(), edges[2].NextRow()) {
        // The run of the row's centres that lie inside every edge.
        std::int64_t first = 0;
        std::int64_t end = columns;
        for (const EdgeWalk& edge : edges) edge.Narrow(first, end);
        if (first >= end) continue;
        std::uint8_t* const pixel = pixels + (static_cast<std::size_t>(y - area.Min.y) * width +
                                              static_cast<std::size_t>(fromX + first - area.Min.x)) *
                                                 Channels;
        if constexpr (FromAtlas) {
            // A row whose texels all lie where the sampling is not clamped takes them whole.
            const WholeTexels& whole = shading.Whole;
            const std::int64_t column = whole.AtFirst[0] + first;
            const std::int64_t row = whole.AtFirst[1] + whole.RowStep * static_cast<std::int64_t>(y - fromY);
            if (whole.Holds && column >= whole.Low.x && column + (end - first) - 1 <= whole.High.x &&
                row >= whole.Low.y && row <= whole.High.y) {
                ShadeWholeRow<IsMasked, Count>(shading, mask, column, row, fromX + static_cast<int>(first), y,
                                               static_cast<int>(end - first), pixel, pixelsEnd);
                continue;
            }
        }
        ShadeRun<FromAtlas, IsMasked, Count>(
            shading, mask, {edges[0].At(first), edges[1].At(first), edges[2].At(first)},
            {edges[0].AlongRow(), edges[1].AlongRow(), edges[2].AlongRow()}, isExact, fromX + static_cast<int>(first),
            y, static_cast<int>(end - first), pixel, pixelsEnd);
    }
}

template <bool FromAtlas, bool IsMasked>
void ShadeRows(const TriangleShading& given, const DrawItem& item, std::array<EdgeWalk, 3> edges, int fromX, int toX,
               int fromY, int toY, const PixelArea& area, std::uint8_t* pixels) {
    ShadeRowsOf<FromAtlas, IsMasked, Lanes>(given, item, edges, fromX, toX, fromY, toY, area, pixels);
}

#if defined(__x86_64__)
/// The same, for processors with AVX2, whose wider instructions and registers do the same sums for twice the pixels at
/// once; without FMA, which would round products and sums together, unlike the rest.
constexpr int WideLanes = 8;
template <bool FromAtlas, bool IsMasked>
__attribute__((target("avx2"))) void ShadeRowsWide(const TriangleShading& given, const DrawItem& item,
                                                   std::array<EdgeWalk, 3> edges, int fromX, int toX, int fromY,
                                                   int toY, const PixelArea& area, std::uint8_t* pixels) {
    ShadeRowsOf<FromAtlas, IsMasked, WideLanes>(given, item, edges, fromX, toX, fromY, toY, area, pixels);
}
#endif

template <bool IsMasked>
void ShadeWholeRows(const TriangleShading& given, const DrawItem& item, int fromX, int toX, int fromY, int toY,
                    const PixelArea& area, std::uint8_t* pixels) {
    ShadeWholeRowsOf<IsMasked, Lanes>(given, item, fromX, toX, fromY, toY, area, pixels);
}

#if defined(__x86_64__)
template <bool IsMasked>
__attribute__((target("avx2"))) void ShadeWholeRowsWide(const TriangleShading& given, const DrawItem& item, int fromX,
                                                        int toX, int fromY, int toY, const PixelArea& area,
                                                        std::uint8_t* pixels) {
    ShadeWholeRowsOf<IsMasked, WideLanes>(given, item, fromX, toX, fromY, toY, area, pixels);
}
#endif

/// The numbers of a rounded box's record, as solid.glsl reads them.
struct SolidLook {
    Vector4 Radii{};
    float HasSolid = 1;
    float IsOutline = 0;
    float Outline = 0;
    float OutlineOffset = 1;
    float OutlineToBack = 0;
    Vector2 OutlineShift{};
    float OuterShadow = 0;
    Vector2 ShadowShift{};
    float ShadowOpacity = 0;
    float ShadowBlur = 0;
    float InnerShadow = 0;
    Vector2 InnerShadowShift{};
    float InnerShadowOpacity = 0;
    float InnerShadowBlur = 0;
    bool IsPixelAligned = false;

    explicit SolidLook(const DrawItem& item) {
        const SolidShader& solid = Solid();
        const auto& value = item.Properties;
        Radii = {value[solid.CornerRound[0]], value[solid.CornerRound[1]], value[solid.CornerRound[2]],
                 value[solid.CornerRound[3]]};
        HasSolid = value[solid.HasSolid];
        IsOutline = value[solid.IsOutline];
        Outline = value[solid.Outline];
        OutlineOffset = value[solid.OutlineOffset];
        OutlineToBack = value[solid.OutlineToBack];
        OutlineShift = {value[solid.OutlineOffsetX], value[solid.OutlineOffsetY]};
        OuterShadow = value[solid.OuterShadow];
        ShadowShift = {value[solid.ShadowPosX], value[solid.ShadowPosY]};
        ShadowOpacity = value[solid.ShadowOpacity];
        ShadowBlur = value[solid.ShadowBlur];
        InnerShadow = value[solid.InnerShadow];
        InnerShadowShift = {value[solid.InnerShadowPosX], value[solid.InnerShadowPosY]};
        InnerShadowOpacity = value[solid.InnerShadowOpacity];
        InnerShadowBlur = value[solid.InnerShadowBlur];
        IsPixelAligned = item.IsPixelAligned > 0.5f;
    }
};

Vector4 Over(const Vector4& front, const Vector4& back) {
    return front + back * (1 - front.a);
}

/// solid.glsl's SolidCoverage.
float SolidCoverage(float distance, float pixel, float blur) {
    if (blur > pixel) return 1 - glm::smoothstep(-blur, blur, distance);
    return std::clamp(0.5f - distance / pixel, 0.f, 1.f);
}

/// solid.glsl's SolidSnap, which rounds a size that comes within its margin of half a pixel over whole ones up.
float SolidSnap(float size, float pixel, bool isPixelAligned) {
    constexpr float Margin = 1.f / 256.f;
    if (!isPixelAligned || size == 0) return size;
    return glm::sign(size) * std::max(std::floor(std::abs(size) / pixel + 0.5f + Margin), 1.f) * pixel;
}
Vector2 SolidSnap(Vector2 offset, float pixel, bool isPixelAligned) {
    return {SolidSnap(offset.x, pixel, isPixelAligned), SolidSnap(offset.y, pixel, isPixelAligned)};
}

/// solid.glsl's SolidReach.
float SolidReach(const SolidLook& look, Vector2 size) {
    const float side = std::max(size.x, size.y);
    const float shadow = look.ShadowBlur + std::max(std::abs(look.ShadowShift.x), std::abs(look.ShadowShift.y));
    const float outline = (2 - look.OutlineOffset) * look.Outline +
                          std::max(std::abs(look.OutlineShift.x), std::abs(look.OutlineShift.y));
    return side + std::max(0.f, look.OuterShadow * shadow + look.IsOutline * outline - side * 0.5f);
}

/// What solid.glsl's Shade works out from the box's size and the pixel's, before it looks at the pixel's place: the
/// same all over a triangle whose corners give the same size, as a box's do.
struct SolidMeasures {
    bool IsEmpty = true;
    float Span = 0;
    float Pixel = 0;
    Vector2 HalfSize{};
    float Thickness = 0;
    float Inward = 0;
    Vector2 OutlineShift{};
    bool FramesFill = false;
    Vector2 InnerShadowShift{};
    Vector2 ShadowShift{};

    /// `uvPerPixel` is the length that canvas.frag takes of its two derivatives, which are the same all over an affine
    /// triangle.
    SolidMeasures(const SolidLook& look, Vector2 size, float uvPerPixel) {
        if (std::min(size.x, size.y) <= 0) return;
        IsEmpty = false;
        const bool aligned = look.IsPixelAligned;
        Span = 2 * SolidReach(look, size);
        Pixel = std::max(Span * uvPerPixel, 1e-4f);
        HalfSize = size * 0.5f;
        Thickness = look.IsOutline * SolidSnap(look.Outline, Pixel, aligned);
        Inward = SolidSnap(Thickness * look.OutlineOffset, Pixel, aligned);
        OutlineShift = look.IsOutline * SolidSnap(look.OutlineShift, Pixel, aligned);
        FramesFill = look.OutlineToBack < 0.5f && OutlineShift == Vector2(0);
        InnerShadowShift = SolidSnap(look.InnerShadowShift, Pixel, aligned);
        ShadowShift = SolidSnap(look.ShadowShift, Pixel, aligned);
    }
};

/// solid.glsl's Shade at one pixel, from the values interpolated there.
Vector4 ShadeSolid(const SolidLook& look, const SolidMeasures& measures, Vector2 uv, Vector3 ink, Vector4 vertexColor) {
    if (measures.IsEmpty) return Vector4(0);
    const Vector2 point = (uv - 0.5f) * measures.Span;
    const float pixel = measures.Pixel;
    const Vector2 halfSize = measures.HalfSize;
    const float thickness = measures.Thickness;
    const float inward = measures.Inward;
    const bool framesFill = measures.FramesFill;

    const float box = RoundedBox(point, halfSize, look.Radii);
    const float body = SolidCoverage(box, pixel, 0);
    Vector4 fill = Vector4(Vector3(vertexColor), 1) * look.HasSolid;
    if (look.InnerShadow > 0.5f) {
        const float lit =
            RoundedBox(point + measures.InnerShadowShift, halfSize, look.Radii) + (framesFill ? inward : 0.f);
        fill = Over(Vector4(0, 0, 0, look.InnerShadowOpacity * (1 - SolidCoverage(lit, pixel, look.InnerShadowBlur))),
                    fill);
    }

    Vector4 color = fill * body;
    if (thickness > 0) {
        const float edge = framesFill ? box : RoundedBox(point + measures.OutlineShift, halfSize, look.Radii);
        const float outer = SolidCoverage(edge - (thickness - inward), pixel, 0);
        const float hole = SolidCoverage(edge + inward, pixel, 0);
        const Vector4 outline(ink, 1);
        if (framesFill) {
            color = fill * hole + outline * (outer - hole);
        } else if (look.OutlineToBack > 0.5f) {
            color = Over(color, outline * (outer - hole * (1 - look.HasSolid)));
        } else {
            color = Over(outline * (outer - hole), color);
        }
    }

    if (look.OuterShadow > 0.5f) {
        const float shadow = RoundedBox(point + measures.ShadowShift, halfSize, look.Radii);
        color = Over(color, Vector4(0, 0, 0, look.ShadowOpacity * SolidCoverage(shadow, pixel, look.ShadowBlur)));
    }
    return color * vertexColor.a;
}

/// What shading a rounded box's triangle reads, held by value for the reason that TriangleShading is.
struct SolidShading {
    explicit SolidShading(const DrawItem& item) : Look(item), Opacity(item.Opacity) {}

    SolidLook Look;
    float Opacity = 1;
    double PerArea = 0;
    float UvPerPixel = 0;
    /// Whether every corner gives the same size, whose measures then hold for every pixel.
    bool HasOneSize = false;
    SolidMeasures Measures{Look, Vector2(0), 0};
    std::array<Vector2, 3> Uv{};
    std::array<Vector2, 3> Size{};
    std::array<Vector3, 3> Ink{};
    /// Straight, from 0 to 1.
    std::array<Vector4, 3> Colors{};
};

/// Blends a premultiplied colour, from 0 to 1, over a pixel's bytes, as ShadeRun does.
void BlendOver(const Vector4& shade, std::uint8_t* pixel) {
    std::array<int, Channels> front{};
    for (int channel = 0; channel < Channels; ++channel)
        front[channel] = static_cast<int>(std::clamp(shade[channel], 0.f, 1.f) * 255.f + 0.5f);
    if ((front[0] | front[1] | front[2] | front[3]) == 0) return;
    for (int channel = 0; channel < Channels; ++channel) {
        const int product = pixel[channel] * (255 - front[3]) + 127;
        pixel[channel] =
            static_cast<std::uint8_t>(std::min(front[channel] + ((product + 1 + (product >> 8)) >> 8), 255));
    }
}

/// The lanes' values where `holds`, and the other's elsewhere.
Channels4 Choose(Whole4 holds, Channels4 value, Channels4 other) {
    return std::bit_cast<Channels4>((std::bit_cast<Whole4>(value) & holds) | (std::bit_cast<Whole4>(other) & ~holds));
}
/// `std::clamp` lane by lane.
Channels4 Clamped(Channels4 value, float low, float high) {
    return Choose(value < low, Splat(low), Choose(high < value, Splat(high), value));
}

/// A value of four pixels' shading, such as a point or a colour, each component in a vector of its own.
template <int Size>
using LaneVector = std::array<Channels4, Size>;

LaneVector<4> Over(const LaneVector<4>& front, const LaneVector<4>& back) {
    const Channels4 kept = 1 - front[3];
    return {front[0] + back[0] * kept, front[1] + back[1] * kept, front[2] + back[2] * kept, front[3] + back[3] * kept};
}
LaneVector<4> Scaled(const LaneVector<4>& color, Channels4 by) {
    return {color[0] * by, color[1] * by, color[2] * by, color[3] * by};
}
LaneVector<4> Sum(const LaneVector<4>& one, const LaneVector<4>& other) {
    return {one[0] + other[0], one[1] + other[1], one[2] + other[2], one[3] + other[3]};
}
/// A shadow's black of that opacity.
LaneVector<4> Shade(Channels4 opacity) {
    return {Channels4{}, Channels4{}, Channels4{}, opacity};
}

/// RoundedBox at four points.
[[gnu::always_inline]] inline Channels4 RoundedBox(const LaneVector<2>& point, Vector2 halfSize, const Vector4& radii) {
    const Whole4 isBelow = point[1] < 0;
    const Channels4 left = Choose(isBelow, Splat(radii.x), Splat(radii.z));
    const Channels4 right = Choose(isBelow, Splat(radii.y), Splat(radii.w));
    const float most = std::max(std::min(halfSize.x, halfSize.y), 0.f);
    const Channels4 radius = Clamped(Choose(point[0] < 0, left, right), 0.f, most);
    const Channels4 cornerX = Magnitude(point[0]) - halfSize.x + radius;
    const Channels4 cornerY = Magnitude(point[1]) - halfSize.y + radius;
    const Channels4 outX = Larger(cornerX, Channels4{});
    const Channels4 outY = Larger(cornerY, Channels4{});
    return Smaller(Larger(cornerX, cornerY), Channels4{}) + __builtin_elementwise_sqrt(outX * outX + outY * outY) -
           radius;
}

/// SolidCoverage at four distances.
[[gnu::always_inline]] inline Channels4 SolidCoverage(Channels4 distance, float pixel, float blur) {
    if (blur > pixel) {
        const Channels4 share = Clamped((distance - -blur) / (blur - -blur), 0.f, 1.f);
        return 1 - share * share * (3 - 2 * share);
    }
    return Clamped(0.5f - distance / pixel, 0.f, 1.f);
}

LaneVector<2> Shifted(const LaneVector<2>& point, Vector2 by) {
    return {point[0] + by.x, point[1] + by.y};
}

/// ShadeSolid at four pixels, the same sums in the same order, for a box whose measures hold all over it.
[[gnu::always_inline]] inline LaneVector<4> ShadeSolid(const SolidLook& look, const SolidMeasures& measures,
                                                       const LaneVector<2>& uv, const LaneVector<3>& ink,
                                                       const LaneVector<4>& vertexColor) {
    const LaneVector<2> point = {(uv[0] - 0.5f) * measures.Span, (uv[1] - 0.5f) * measures.Span};
    const float pixel = measures.Pixel;
    const Vector2 halfSize = measures.HalfSize;
    const float thickness = measures.Thickness;
    const float inward = measures.Inward;
    const bool framesFill = measures.FramesFill;

    const Channels4 box = RoundedBox(point, halfSize, look.Radii);
    const Channels4 body = SolidCoverage(box, pixel, 0);
    LaneVector<4> fill = {vertexColor[0] * look.HasSolid, vertexColor[1] * look.HasSolid,
                          vertexColor[2] * look.HasSolid, Splat(1.f * look.HasSolid)};
    if (look.InnerShadow > 0.5f) {
        const Channels4 lit =
            RoundedBox(Shifted(point, measures.InnerShadowShift), halfSize, look.Radii) + (framesFill ? inward : 0.f);
        fill = Over(Shade(look.InnerShadowOpacity * (1 - SolidCoverage(lit, pixel, look.InnerShadowBlur))), fill);
    }

    LaneVector<4> color = Scaled(fill, body);
    if (thickness > 0) {
        const Channels4 edge =
            framesFill ? box : RoundedBox(Shifted(point, measures.OutlineShift), halfSize, look.Radii);
        const Channels4 outer = SolidCoverage(edge - (thickness - inward), pixel, 0);
        const Channels4 hole = SolidCoverage(edge + inward, pixel, 0);
        const LaneVector<4> outline = {ink[0], ink[1], ink[2], Splat(1.f)};
        if (framesFill) {
            color = Sum(Scaled(fill, hole), Scaled(outline, outer - hole));
        } else if (look.OutlineToBack > 0.5f) {
            color = Over(color, Scaled(outline, outer - hole * (1 - look.HasSolid)));
        } else {
            color = Over(Scaled(outline, outer - hole), color);
        }
    }

    if (look.OuterShadow > 0.5f) {
        const Channels4 shadow = RoundedBox(Shifted(point, measures.ShadowShift), halfSize, look.Radii);
        color = Over(color, Shade(look.ShadowOpacity * SolidCoverage(shadow, pixel, look.ShadowBlur)));
    }
    return Scaled(color, vertexColor[3]);
}

/// Shades a run of a rounded box's row four pixels at a time, as ShadeRun does the plain shader's, for a box whose
/// measures hold all over it.
[[gnu::always_inline]] inline void ShadeSolidRun(const SolidShading& shading, const DrawItem& mask, bool isMasked,
                                                 std::array<std::int64_t, 3> weights,
                                                 const std::array<std::int64_t, 3> steps, bool isExact, int first,
                                                 int y, int count, std::uint8_t* pixel, const std::uint8_t* end) {
    // A box of no size shows nothing.
    if (shading.Measures.IsEmpty) return;
    const float centreY = static_cast<float>(y) + 0.5f;
    const Whole4 lanes = {0, 1, 2, 3};
    const auto offsets = LaneOffsets<Lanes>(steps);
    for (int start = 0; start < count; start += Lanes, pixel += Lanes * Channels) {
        std::array<Channels4, 3> shares{};
        for (int corner = 0; corner < 3; ++corner) {
            shares[corner] = isExact ? ExactSharesAt<Lanes>(weights[corner], offsets[corner], shading.PerArea)
                                     : SharesAt<Lanes>(weights[corner], steps[corner], shading.PerArea);
            weights[corner] += Lanes * steps[corner];
        }
        const int shaded = std::min(Lanes, count - start);
        LaneVector<2> uv{};
        LaneVector<3> ink{};
        LaneVector<4> color{};
        for (int corner = 0; corner < 3; ++corner) {
            const Channels4 share = shares[corner];
            for (int axis = 0; axis < 2; ++axis) uv[axis] += shading.Uv[corner][axis] * share;
            for (int channel = 0; channel < 3; ++channel) ink[channel] += shading.Ink[corner][channel] * share;
            for (int channel = 0; channel < Channels; ++channel)
                color[channel] += shading.Colors[corner][channel] * share;
        }
        Channels4 coverage = Splat(1.f);
        if (isMasked) coverage = MaskCoverageAt<Lanes>(mask, first + start, centreY, shaded);
        const Channels4 faded = shading.Opacity * coverage;
        Whole4 isDrawn = (lanes < shaded) & (faded > 0.f);
        if (!IsAny(isDrawn)) continue;
        const LaneVector<4> shade = Scaled(ShadeSolid(shading.Look, shading.Measures, uv, ink, color), faded);
        std::array<Whole4, Channels> front{};
        for (int channel = 0; channel < Channels; ++channel) {
            front[channel] = __builtin_convertvector(Clamped(shade[channel], 0.f, 1.f) * 255.f + 0.5f, Whole4);
        }
        // A pixel to which the box adds nothing is left as it is, as BlendOver leaves it.
        isDrawn &= (front[0] | front[1] | front[2] | front[3]) != 0;
        if (IsAny(isDrawn)) BlendGroup<Lanes>(front, isDrawn, shaded, pixel, end);
    }
}

/// ShadeRows for a rounded box: four pixels at a time where its measures hold all over it, as they do over a box's
/// triangles, and otherwise a pixel at a time.
[[gnu::always_inline]] inline void ShadeSolidRowsOf(const SolidShading& given, const DrawItem& item, bool isMasked,
                                                    std::array<EdgeWalk, 3> edges, int fromX, int toX, int fromY,
                                                    int toY, const PixelArea& area, std::uint8_t* pixels) {
    const SolidShading shading = given;
    const std::uint8_t* const pixelsEnd = pixels + static_cast<std::size_t>(area.Pixels()) * Channels;
    const DrawItem mask = item;
    const std::size_t width = static_cast<std::size_t>(area.Size().x);
    const std::int64_t columns = toX - fromX;
    const bool isExact = HoldsExactly(edges, columns, toY - fromY, Lanes);
    for (int y = fromY; y < toY; ++y, edges[0].NextRow(), edges[1].NextRow(), edges[2].NextRow()) {
        std::int64_t first = 0;
        std::int64_t end = columns;
        for (const EdgeWalk& edge : edges) edge.Narrow(first, end);
        if (shading.HasOneSize && first < end) {
            std::uint8_t* const pixel = pixels + (static_cast<std::size_t>(y - area.Min.y) * width +
                                                  static_cast<std::size_t>(fromX + first - area.Min.x)) *
                                                     Channels;
            ShadeSolidRun(shading, mask, isMasked, {edges[0].At(first), edges[1].At(first), edges[2].At(first)},
                          {edges[0].AlongRow(), edges[1].AlongRow(), edges[2].AlongRow()}, isExact,
                          fromX + static_cast<int>(first), y, static_cast<int>(end - first), pixel, pixelsEnd);
            continue;
        }
        for (std::int64_t column = first; column < end; ++column) {
            std::array<float, 3> shares{};
            for (int corner = 0; corner < 3; ++corner)
                shares[corner] = static_cast<float>(static_cast<double>(edges[corner].At(column)) * shading.PerArea);
            Vector2 uv(0);
            Vector2 size(0);
            Vector3 ink(0);
            Vector4 color(0);
            for (int corner = 0; corner < 3; ++corner) {
                uv += shading.Uv[corner] * shares[corner];
                size += shading.Size[corner] * shares[corner];
                ink += shading.Ink[corner] * shares[corner];
                color += shading.Colors[corner] * shares[corner];
            }
            const int x = fromX + static_cast<int>(column);
            const Vector2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float faded = shading.Opacity * (isMasked ? MaskCoverage(mask, centre) : 1.f);
            if (faded <= 0) continue;
            const SolidMeasures measures =
                shading.HasOneSize ? shading.Measures : SolidMeasures(shading.Look, size, shading.UvPerPixel);
            const Vector4 shade = ShadeSolid(shading.Look, measures, uv, ink, color) * faded;
            std::uint8_t* const pixel =
                pixels + (static_cast<std::size_t>(y - area.Min.y) * width + static_cast<std::size_t>(x - area.Min.x)) *
                             Channels;
            BlendOver(shade, pixel);
        }
    }
}

#if defined(__x86_64__)
/// ShadeSolidRows for processors with AVX2, as ShadeRowsWide.
__attribute__((target("avx2"))) void ShadeSolidRowsWide(const SolidShading& given, const DrawItem& item, bool isMasked,
                                                        std::array<EdgeWalk, 3> edges, int fromX, int toX, int fromY,
                                                        int toY, const PixelArea& area, std::uint8_t* pixels) {
    ShadeSolidRowsOf(given, item, isMasked, edges, fromX, toX, fromY, toY, area, pixels);
}
#endif

void ShadeSolidRows(const SolidShading& given, const DrawItem& item, bool isMasked, std::array<EdgeWalk, 3> edges,
                    int fromX, int toX, int fromY, int toY, const PixelArea& area, std::uint8_t* pixels,
                    [[maybe_unused]] bool wide) {
#if defined(__x86_64__)
    if (wide) return ShadeSolidRowsWide(given, item, isMasked, edges, fromX, toX, fromY, toY, area, pixels);
#endif
    ShadeSolidRowsOf(given, item, isMasked, edges, fromX, toX, fromY, toY, area, pixels);
}

/// Where the centre of a triangle's first row's pixel in column `fromX` is sampled, in the atlas's texels less a half,
/// as ShadeRun works it out before clamping it but in doubles from the edges' exact functions, and its steps along a
/// row and up a column.
struct Sampled {
    glm::dvec2 AtFirst{0};
    glm::dvec2 AlongRow{0};
    glm::dvec2 UpColumn{0};
};
Sampled SampledPlaces(const TriangleShading& shading, const std::array<EdgeWalk, 3>& edges) {
    Sampled sampled;
    for (int corner = 0; corner < 3; ++corner) {
        const glm::dvec2 uv(shading.U[corner], shading.V[corner]);
        sampled.AtFirst += uv * (static_cast<double>(edges[corner].At(0)) * shading.PerArea);
        sampled.AlongRow += uv * (static_cast<double>(edges[corner].AlongRow()) * shading.PerArea);
        sampled.UpColumn += uv * (static_cast<double>(edges[corner].UpColumn()) * shading.PerArea);
    }
    const double side = static_cast<double>(shading.Side);
    const glm::dvec2 scale = glm::dvec2(shading.Sprite.Span) * side;
    sampled.AtFirst = glm::dvec2(shading.Sprite.Corner) * side + sampled.AtFirst * scale - 0.5;
    sampled.AlongRow *= scale;
    sampled.UpColumn *= scale;
    return sampled;
}

/// Whether the pixels of a triangle, from its first row's pixel in column `fromX` over so many columns and rows, take
/// their texels whole, and where. The places where they are sampled are worked out in doubles from the edges' exact
/// functions, far closer than the hair by which WholeTexelReach lets them lie off the texels' centres.
WholeTexels FindWholeTexels(const TriangleShading& shading, const std::array<EdgeWalk, 3>& edges, int columns,
                            int rows) {
    WholeTexels whole;
    // A sprite's coordinates beyond canvas.frag's `inside` at a corner would leave some centres undrawn.
    for (int corner = 0; corner < 3; ++corner) {
        if (std::max(std::abs(shading.U[corner] - 0.5f), std::abs(shading.V[corner] - 0.5f)) > InsideReach)
            return whole;
    }
    const auto [atFirst, alongRow, upColumn] = SampledPlaces(shading, edges);
    // How far any centre of the triangle's rows and columns is sampled from the texel that it takes: the next along a
    // row, and the next or the last up a column.
    const glm::dvec2 nearest = glm::round(atFirst);
    const double across = static_cast<double>(columns - 1);
    const double up = static_cast<double>(rows - 1);
    const double offX = std::abs(atFirst.x - nearest.x) + std::abs(alongRow.x - 1) * across + std::abs(upColumn.x) * up;
    const double offY =
        std::abs(atFirst.y - nearest.y) + std::abs(alongRow.y) * across + std::abs(std::abs(upColumn.y) - 1) * up;
    constexpr double Far = 1 << 30;
    if (!(offX <= WholeTexelReach && offY <= WholeTexelReach && std::abs(nearest.x) < Far && std::abs(nearest.y) < Far))
        return whole;
    whole.Holds = true;
    whole.RowStep = upColumn.y > 0 ? 1 : -1;
    whole.AtFirst = {static_cast<std::int64_t>(nearest.x) - shading.FirstTexel.x,
                     static_cast<std::int64_t>(nearest.y) - shading.FirstTexel.y};
    // The sampling is clamped to the centres of the sprite's edge texels, which ShadeRun works out in floats.
    const glm::dvec2 low = glm::dvec2(shading.Sprite.Low * shading.Side - 0.5f);
    const glm::dvec2 high = glm::dvec2(shading.Sprite.High * shading.Side - 0.5f);
    whole.Low = glm::max(glm::ivec2(glm::ceil(low - WholeTexelReach)), shading.FirstTexel) - shading.FirstTexel;
    whole.High = glm::min(glm::ivec2(glm::floor(high + WholeTexelReach)), shading.LastTexel) - shading.FirstTexel;
    return whole;
}

}  // namespace

bool PartComposer::CanCompose(const DrawList& list, std::size_t firstIndex, int atlasSide) {
    const PlainShader& plain = Plain();
    if (plain.Index < 0) return false;
    // GL shades every corner with the values of the last one's record, but a triangle whose corners name records of
    // different shaders or sources is not one that the painter makes.
    std::optional<bool> isSolid;
    for (std::size_t corner = firstIndex; corner < firstIndex + 3; ++corner) {
        const std::uint32_t index = list.Vertices[list.Indices[corner]].Item;
        if (index >= list.Items.size()) return false;
        const DrawItem& item = list.Items[index];
        if (item.Source != DrawItem::NoSource && item.Source != DrawItem::AtlasSource) return false;
        const bool solid = IsSolid(item);
        if (!solid && item.ShaderIndex != static_cast<float>(plain.Index)) return false;
        if (isSolid && *isSolid != solid) return false;
        isSolid = solid;
    }
    return *isSolid || ReadsNearlyOneToOne(list, firstIndex, atlasSide);
}

bool PartComposer::ReadsNearlyOneToOne(const DrawList& list, std::size_t firstIndex, int atlasSide) {
    const DrawItem* const item = ItemOf(list, firstIndex);
    if (!item || item->Source != DrawItem::AtlasSource) return true;
    if (atlasSide <= 0) return false;
    // How far the sprite's texels move as the pixel moves one to the right and one up: the triangle's texels, as a
    // function of its pixels.
    const SpritePlace place = PlaceOf(*item, atlasSide);
    std::array<glm::dvec2, 3> pixels{};
    std::array<glm::dvec2, 3> texels{};
    for (int corner = 0; corner < 3; ++corner) {
        const DrawVertex& vertex = list.Vertices[list.Indices[firstIndex + corner]];
        pixels[corner] = glm::dvec2(vertex.Position);
        texels[corner] = glm::dvec2(place.Corner + Vector2(vertex.Uv0) * place.Span) * static_cast<double>(atlasSide);
    }
    const glm::dvec2 across = pixels[1] - pixels[0];
    const glm::dvec2 along = pixels[2] - pixels[0];
    const double area = across.x * along.y - across.y * along.x;
    // A triangle of no area covers no pixel's centre.
    if (area == 0) return true;
    const glm::dvec2 texelsAcross = texels[1] - texels[0];
    const glm::dvec2 texelsAlong = texels[2] - texels[0];
    const glm::dvec2 perPixelX = (texelsAcross * along.y - texelsAlong * across.y) / area;
    const glm::dvec2 perPixelY = (texelsAlong * across.x - texelsAcross * along.x) / area;
    const double most = static_cast<double>(MostTexelsPerPixel);
    return glm::length(perPixelX) <= most && glm::length(perPixelY) <= most;
}

PartComposer::TexelBox PartComposer::TexelsRead(const DrawList& list, std::size_t firstIndex, int atlasSide) {
    const DrawItem* const item = ItemOf(list, firstIndex);
    // The rounded box reads no sprite.
    if (!item || item->Source != DrawItem::AtlasSource || atlasSide <= 0 || IsSolid(*item)) return {};
    const float side = static_cast<float>(atlasSide);
    // The sampling is clamped half a texel inside the sprite's rectangle, and reaches no further than the coordinates
    // of the triangle's corners, since only centres inside it are drawn.
    const auto [corner, span, low, high] = PlaceOf(*item, atlasSide);
    Vector2 uvLow(INFINITY);
    Vector2 uvHigh(-INFINITY);
    for (std::size_t vertex = firstIndex; vertex < firstIndex + 3; ++vertex) {
        const Vector2 uv =
            glm::clamp(Vector2(list.Vertices[list.Indices[vertex]].Uv0), 0.5f - InsideReach, 0.5f + InsideReach);
        uvLow = glm::min(uvLow, corner + uv * span);
        uvHigh = glm::max(uvHigh, corner + uv * span);
    }
    if (!std::isfinite(uvLow.x + uvLow.y + uvHigh.x + uvHigh.y)) return {{0, 0}, {atlasSide, atlasSide}};
    const Vector2 from = glm::clamp(glm::max(low, uvLow), low, high);
    const Vector2 to = glm::clamp(glm::min(high, uvHigh), low, high);
    // The texels on both sides of each end, and one more for the rounding.
    const glm::ivec2 first = glm::ivec2(glm::floor(glm::min(from, to) * side - 0.5f)) - 1;
    const glm::ivec2 last = glm::ivec2(glm::floor(glm::max(from, to) * side - 0.5f)) + 2;
    return {glm::clamp(first, 0, atlasSide - 1), glm::clamp(last + 1, 1, atlasSide)};
}

bool PartComposer::IsPlacedAsByGl(const DrawList& list, std::size_t firstIndex) const {
    if (Viewport_.Size.x <= 0 || Viewport_.Size.y <= 0) return true;
    std::array<Vector2, 3> positions{};
    bool isInside = true;
    for (int corner = 0; corner < 3; ++corner) {
        positions[corner] = list.Vertices[list.Indices[firstIndex + corner]].Position;
        for (int axis = 0; axis < 2; ++axis) {
            // GL's rasteriser takes whole a triangle whose corners' normalised places lie within its guard band,
            // ends included, and keeps the centres inside the viewport; one that reaches further is cut first.
            const float normalised = PlaceOnAxis(positions[corner][axis], Viewport_.Size[axis], 0, false).Normalised;
            isInside = isInside && normalised >= -GuardBand && normalised <= GuardBand;
        }
    }
    if (isInside) return true;
    // Half of an upright box: one edge runs straight across and another straight up.
    bool isAcross = false;
    bool isUp = false;
    for (int edge = 0; edge < 3; ++edge) {
        const Vector2& from = positions[edge];
        const Vector2& to = positions[(edge + 1) % 3];
        isAcross = isAcross || from.y == to.y;
        isUp = isUp || from.x == to.x;
    }
    return isAcross && isUp;
}

bool PartComposer::HasWideInstructions() {
#if defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

void PartComposer::UseWideInstructions(bool use) {
    UsesWide_ = use && HasWideInstructions();
}

void PartComposer::StartAtlas(int side) {
    AtlasSide_ = side;
    Copies_.clear();
    Places_.clear();
    LastFound_.reset();
}

std::size_t PartComposer::SlotOf(const TexelBox& box, std::size_t slots) {
    std::uint64_t hash = 0;
    for (const int value : {box.Min.x, box.Min.y, box.Max.x, box.Max.y})
        hash = (hash + static_cast<std::uint32_t>(value)) * 0x9E3779B97F4A7C15ull;
    // The product's high bits are the ones that every value's bits reach.
    return static_cast<std::size_t>(hash >> (64 - std::countr_zero(slots)));
}

std::uint32_t PartComposer::PlaceOfBox(const TexelBox& box) const {
    if (Places_.empty()) return NoPlace;
    const std::size_t last = Places_.size() - 1;
    for (std::size_t slot = SlotOf(box, Places_.size());; slot = (slot + 1) & last) {
        const Place& place = Places_[slot];
        if (place.Index == NoPlace || place.Box == box) return place.Index;
    }
}

bool PartComposer::Holds(const TexelBox& box) const {
    return box.IsEmpty() || CopyHolding(box) != nullptr;
}

const PartComposer::Copy* PartComposer::CopyHolding(const TexelBox& box) const {
    // Every copy that holds the box holds the same texels there.
    if (LastFound_ && LastFound_->first == box) return &Copies_[LastFound_->second];
    if (const std::uint32_t place = PlaceOfBox(box); place != NoPlace) {
        LastFound_.emplace(box, place);
        return &Copies_[place];
    }
    const auto found = std::ranges::find_if(Copies_, [&](const Copy& copy) { return copy.Box.Holds(box); });
    return found == Copies_.end() ? nullptr : &*found;
}

void PartComposer::Keep(const TexelBox& box, std::vector<std::uint8_t> texels) {
    // A copy that the new one holds is of no more use.
    std::erase_if(Copies_, [&](const Copy& copy) { return box.Holds(copy.Box); });
    Copies_.push_back({box, std::move(texels)});
    LastFound_.reset();
    Places_.assign(std::bit_ceil(std::max<std::size_t>(8, 2 * Copies_.size())), Place{});
    const std::size_t last = Places_.size() - 1;
    for (std::size_t copy = 0; copy < Copies_.size(); ++copy) {
        // No two copies share a box: the new one takes the place of any that it holds.
        std::size_t slot = SlotOf(Copies_[copy].Box, Places_.size());
        while (Places_[slot].Index != NoPlace) slot = (slot + 1) & last;
        Places_[slot] = {Copies_[copy].Box, static_cast<std::uint32_t>(copy)};
    }
}

void PartComposer::Write(glm::ivec2 position, glm::ivec2 size, const std::vector<std::uint8_t>& texels) {
    const PixelArea written{position, position + size};
    for (Copy& copy : Copies_) {
        if (!copy.Box.Overlaps(written)) continue;
        const PixelArea both{glm::max(copy.Box.Min, written.Min), glm::min(copy.Box.Max, written.Max)};
        CopyArea(texels.data(), written, copy.Texels.data(), copy.Box, both);
        copy.InkSums.clear();
        copy.InkRows.clear();
        copy.Shaded.clear();
    }
}

std::size_t PartComposer::HeldBytes() const {
    std::size_t bytes = 0;
    for (const Copy& copy : Copies_)
        bytes += copy.Texels.size() + (copy.InkSums.size() + copy.InkRows.size()) * sizeof(std::uint16_t);
    return bytes;
}

/// What Prepare works out of a triangle before its rows are shaded.
struct PartComposer::Prepared {
    const DrawItem* Item = nullptr;
    std::array<const DrawVertex*, 3> Vertices{};
    /// Counterclockwise.
    std::array<Corner, 3> Corners{};
    /// The pixels whose centres may lie inside, within the part.
    int FromX = 0;
    int ToX = 0;
    int FromY = 0;
    int ToY = 0;
    bool IsSolid = false;
    bool IsUnmasked = false;
    /// The copy that holds the texels that it reads, or null where it reads none.
    const Copy* FromCopy = nullptr;
    TriangleShading Shading;
    std::array<EdgeWalk, 3> Edges{};
};

namespace {

/// Whether the item's mask covers every centre of these rows and columns whole: no rounded one clips, and its rectangle
/// lies half a pixel or more beyond the first and last of them.
bool IsUnmaskedOver(const DrawItem& item, int fromX, int toX, int fromY, int toY) {
    const auto reachesPast = [](float low, float high, const Vector2& firstCentre, const Vector2& lastCentre,
                                int axis) {
        return (firstCentre[axis] - low) + 0.5f >= 1.f && (high - lastCentre[axis]) + 0.5f >= 1.f;
    };
    const Vector2 firstCentre(static_cast<float>(fromX) + 0.5f, static_cast<float>(fromY) + 0.5f);
    const Vector2 lastCentre(static_cast<float>(toX - 1) + 0.5f, static_cast<float>(toY - 1) + 0.5f);
    return !(item.RoundClip.z > item.RoundClip.x) &&
           reachesPast(item.Clip.x, item.Clip.z, firstCentre, lastCentre, 0) &&
           reachesPast(item.Clip.y, item.Clip.w, firstCentre, lastCentre, 1);
}

/// The rows of the plain shader for an atlas or none, masked or not, with the processor's AVX2 or without.
auto RowShader(bool fromAtlas, bool isUnmasked, [[maybe_unused]] bool wide) {
#if defined(__x86_64__)
    if (wide) {
        return isUnmasked ? (fromAtlas ? ShadeRowsWide<true, false> : ShadeRowsWide<false, false>)
                          : (fromAtlas ? ShadeRowsWide<true, true> : ShadeRowsWide<false, true>);
    }
#endif
    return isUnmasked ? (fromAtlas ? ShadeRows<true, false> : ShadeRows<false, false>)
                      : (fromAtlas ? ShadeRows<true, true> : ShadeRows<false, true>);
}

/// ShadeWholeRows, masked or not, with the processor's AVX2 or without.
auto WholeRowShader(bool isUnmasked, [[maybe_unused]] bool wide) {
#if defined(__x86_64__)
    if (wide) return isUnmasked ? ShadeWholeRowsWide<false> : ShadeWholeRowsWide<true>;
#endif
    return isUnmasked ? ShadeWholeRows<false> : ShadeWholeRows<true>;
}

}  // namespace

void PartComposer::Compose(const DrawList& list, std::span<const std::uint32_t> triangles,
                           std::span<const TexelBox> texelsRead, const PixelArea& area,
                           std::vector<std::uint8_t>& pixels) const {
    const auto readBy = [&](std::size_t at) { return at < texelsRead.size() ? &texelsRead[at] : nullptr; };
    // The two halves of a glyph's quad come one after the other; each triangle is made ready once, also where it is
    // looked at as the second half of a quad that the first turns out not to make.
    std::array<Prepared, 2> prepared;
    int current = 0;
    std::optional<bool> isReady;
    for (std::size_t at = 0; at < triangles.size(); ++at) {
        Prepared& triangle = prepared[current];
        const bool draws = isReady ? *isReady : Prepare(list, triangles[at], readBy(at), area, triangle);
        isReady.reset();
        if (!draws) continue;
        if (triangle.Shading.Whole.Holds && at + 1 < triangles.size()) {
            Prepared& next = prepared[1 - current];
            isReady = Prepare(list, triangles[at + 1], readBy(at + 1), area, next);
            if (*isReady && ShadeWholeQuad(triangle, next, area, pixels)) {
                isReady.reset();
                ++at;
                continue;
            }
            current = 1 - current;
        }
        Shade(triangle, area, pixels);
    }
}

bool PartComposer::ShadeWholeQuad(const Prepared& first, const Prepared& second, const PixelArea& area,
                                  std::vector<std::uint8_t>& pixels) const {
    // Both take the same texels for each pixel, from the same copy, tinted alike.
    const WholeTexels& whole = first.Shading.Whole;
    const WholeTexels& other = second.Shading.Whole;
    if (!other.Holds || first.Item != second.Item || first.Shading.Texels != second.Shading.Texels ||
        first.Vertices[0]->Color != second.Vertices[0]->Color || whole.RowStep != other.RowStep ||
        whole.AtFirst[0] - first.FromX != other.AtFirst[0] - second.FromX ||
        whole.AtFirst[1] - whole.RowStep * first.FromY != other.AtFirst[1] - other.RowStep * second.FromY)
        return false;
    // They share two corners across an upright rectangle, whose other two corners are theirs apart: its diagonal's
    // centres are one's or the other's, and together they cover the rectangle's, as it would alone.
    const auto isSame = [](const Corner& one, const Corner& another) {
        return one.X == another.X && one.Y == another.Y;
    };
    std::array<Corner, 2> shared{};
    int sharedCount = 0;
    Corner own;
    for (const Corner& corner : first.Corners) {
        const bool isShared = std::ranges::any_of(second.Corners, [&](const Corner& c) { return isSame(c, corner); });
        if (isShared && sharedCount < 2) {
            shared[sharedCount++] = corner;
        } else {
            own = corner;
        }
    }
    if (sharedCount != 2) return false;
    const Corner& low = shared[0];
    const Corner& high = shared[1];
    if (low.X == high.X || low.Y == high.Y) return false;
    const Corner across{low.X, high.Y};
    const Corner up{high.X, low.Y};
    const bool hasOther = std::ranges::any_of(
        second.Corners, [&](const Corner& c) { return isSame(c, isSame(own, across) ? up : across); });
    if (!(isSame(own, across) || isSame(own, up)) || !hasOther) return false;
    // The first column and row whose centres lie at or past an edge: those on the left and bottom edges are inside.
    const auto firstCentreFrom = [](std::int64_t edge) {
        const std::int64_t past = edge - HalfPixel;
        const std::int64_t column = past / SubPixels + (past % SubPixels > 0 ? 1 : 0);
        return static_cast<int>(std::clamp<std::int64_t>(column, -(1 << 30), 1 << 30));
    };
    const int fromX = std::max(area.Min.x, firstCentreFrom(std::min(low.X, high.X)));
    const int toX = std::min(area.Max.x, firstCentreFrom(std::max(low.X, high.X)));
    const int fromY = std::max(area.Min.y, firstCentreFrom(std::min(low.Y, high.Y)));
    const int toY = std::min(area.Max.y, firstCentreFrom(std::max(low.Y, high.Y)));
    if (fromX >= toX || fromY >= toY) return true;
    // Every row must take its texels whole, clear of the sprite's edge.
    const std::int64_t column = whole.AtFirst[0] + (fromX - first.FromX);
    const std::int64_t row = whole.AtFirst[1] + whole.RowStep * static_cast<std::int64_t>(fromY - first.FromY);
    const std::int64_t lastRow = row + whole.RowStep * static_cast<std::int64_t>(toY - 1 - fromY);
    if (column < whole.Low.x || column + (toX - fromX) - 1 > whole.High.x || std::min(row, lastRow) < whole.Low.y ||
        std::max(row, lastRow) > whole.High.y)
        return false;
    TriangleShading shading = first.Shading;
    shading.Whole.AtFirst = {column, row};
    const bool isUnmasked = IsUnmaskedOver(*first.Item, fromX, toX, fromY, toY);
    // A copy that holds far more than the quad reads, as one of many glyphs does, is shaded as it is read.
    if (isUnmasked && UsesShadedTexels_ && first.FromCopy &&
        first.FromCopy->Box.Pixels() <= MostShadedPerPixel * static_cast<long long>(toX - fromX) * (toY - fromY)) {
        const std::vector<std::uint32_t>* const shades =
            ShadedTexelsOf(*first.FromCopy, {shading.Tinted[0], shading.Tinted[1], shading.Tinted[2], shading.Tinted[3],
                                             shading.Kept, shading.Opacity});
        if (shades) {
            shading.Shades = shades->data();
            shading.ShadesEnd = shades->data() + shades->size();
        }
    }
    WholeRowShader(isUnmasked, UsesWide_)(shading, *first.Item, fromX, toX, fromY, toY, area, pixels.data());
    return true;
}

bool PartComposer::Prepare(const DrawList& list, std::size_t firstIndex, const TexelBox* texelsRead,
                           const PixelArea& area, Prepared& prepared) const {
    const DrawItem* const item = ItemOf(list, firstIndex);
    if (!item || !IsShown(list, firstIndex)) return false;
    std::array<const DrawVertex*, 3>& vertices = prepared.Vertices;
    std::array<Corner, 3>& corners = prepared.Corners;
    for (int corner = 0; corner < 3; ++corner) {
        vertices[corner] = &list.Vertices[list.Indices[firstIndex + corner]];
        const Vector2 position = vertices[corner]->Position;
        if (!std::isfinite(position.x + position.y)) return false;
        corners[corner] = Snap(position, Viewport_);
    }
    std::int64_t doubled = Edge(corners[0], corners[1], corners[2].X, corners[2].Y);
    if (doubled == 0) return false;
    // Either way round is drawn; counterclockwise from here on.
    if (doubled < 0) {
        std::swap(corners[1], corners[2]);
        std::swap(vertices[1], vertices[2]);
        doubled = -doubled;
    }

    // The pixels whose centres may lie inside, within the part.
    std::int64_t lowX = corners[0].X, highX = corners[0].X, lowY = corners[0].Y, highY = corners[0].Y;
    for (const Corner& corner : corners) {
        lowX = std::min(lowX, corner.X);
        highX = std::max(highX, corner.X);
        lowY = std::min(lowY, corner.Y);
        highY = std::max(highY, corner.Y);
    }
    const auto pixelOf = [](std::int64_t snapped) {
        return static_cast<int>(std::clamp<std::int64_t>(snapped / SubPixels, -(1 << 30), 1 << 30));
    };
    const int fromX = std::max(area.Min.x, pixelOf(lowX) - 1);
    const int toX = std::min(area.Max.x, pixelOf(highX) + 1);
    const int fromY = std::max(area.Min.y, pixelOf(lowY) - 1);
    const int toY = std::min(area.Max.y, pixelOf(highY) + 1);
    if (fromX >= toX || fromY >= toY) return false;

    const bool isSolid = IsSolid(*item);
    const bool fromAtlas = item->Source >= DrawItem::AtlasSource && !isSolid;
    const Copy* const copy =
        fromAtlas ? CopyHolding(texelsRead ? *texelsRead : TexelsRead(list, firstIndex, AtlasSide_)) : nullptr;
    if (fromAtlas && !copy) return false;
    prepared.Item = item;
    prepared.FromX = fromX;
    prepared.ToX = toX;
    prepared.FromY = fromY;
    prepared.ToY = toY;
    prepared.IsSolid = isSolid;
    prepared.FromCopy = copy;
    prepared.IsUnmasked = IsUnmaskedOver(*item, fromX, toX, fromY, toY);

    TriangleShading& shading = prepared.Shading;
    shading = {};
    const PlainShader& plain = Plain();
    shading.Tint = {item->Properties[plain.ColorSlot], item->Properties[plain.ColorSlot + 1],
                    item->Properties[plain.ColorSlot + 2], item->Properties[plain.ColorSlot + 3]};
    shading.Kept = 1 - item->Properties[plain.AdditiveSlot];
    shading.Opacity = item->Opacity;
    shading.PerArea = 1.0 / static_cast<double>(doubled);
    for (int corner = 0; corner < 3; ++corner) {
        shading.Colors[corner] = ChannelsOf(vertices[corner]->Color.data());
        shading.U[corner] = vertices[corner]->Uv0.x;
        shading.V[corner] = vertices[corner]->Uv0.y;
    }
    if (copy) {
        shading.Side = static_cast<float>(AtlasSide_);
        shading.Sprite = PlaceOf(*item, AtlasSide_);
        // Clamped to the copy, which holds every texel that a centre inside the triangle reads.
        shading.FirstTexel = copy->Box.Min;
        shading.LastTexel = copy->Box.Max - 1;
        shading.TexelRow = copy->Box.Size().x;
        shading.Texels = copy->Texels.data();
        shading.TexelsEnd = copy->Texels.data() + copy->Texels.size();
    }

    // Each edge's function, which grows by the same step from one pixel to the next along a row and up a column, and
    // the value that a centre inside the triangle must exceed: a centre on an edge is only the triangle's if it owns
    // it.
    std::array<EdgeWalk, 3>& edges = prepared.Edges;
    for (int edge = 0; edge < 3; ++edge) {
        const Corner& from = corners[(edge + 1) % 3];
        const Corner& to = corners[(edge + 2) % 3];
        edges[edge] = EdgeWalk(Edge(from, to, fromX * SubPixels + HalfPixel, fromY * SubPixels + HalfPixel),
                               -(to.Y - from.Y) * SubPixels, (to.X - from.X) * SubPixels, OwnsEdge(from, to) ? -1 : 0);
    }

    const auto& color = vertices[0]->Color;
    if (copy && UsesWholeTexels_ && vertices[1]->Color == color && vertices[2]->Color == color) {
        shading.Whole = FindWholeTexels(shading, edges, toX - fromX, toY - fromY);
        if (shading.Whole.Holds) shading.InkRows = InkRowsOf(*copy);
        for (int channel = 0; channel < Channels; ++channel)
            shading.Tinted[channel] = static_cast<float>(color[channel]) / 255.f * shading.Tint[channel];
    }
    // A triangle whose pixels filter their texels, as a turned twinkle's do, skips the groups of them that would read
    // only clear ones; a glyph's, which take them whole, see that at once.
    if (copy && !shading.Whole.Holds) {
        const auto [at, alongRow, upColumn] = SampledPlaces(shading, edges);
        // Far from where any pixel is, the places would not come out whole.
        constexpr double Far = 1 << 30;
        const auto isNear = [](glm::dvec2 value) { return std::abs(value.x) < Far && std::abs(value.y) < Far; };
        const double side = static_cast<double>(AtlasSide_);
        if (isNear(at) && isNear(alongRow) && isNear(upColumn) && isNear(glm::dvec2(shading.Sprite.Low) * side) &&
            isNear(glm::dvec2(shading.Sprite.High) * side)) {
            shading.InkSums = UsesInkBounds_ ? InkOf(*copy) : nullptr;
            shading.SampledAt = at;
            shading.SampledAlongRow = alongRow;
            shading.SampledUpColumn = upColumn;
            shading.InkOrigin = {fromX, fromY};
            if (shading.InkSums) {
                // The octagon around the copy's texels with ink, grown to hold every place sampled that may read one:
                // a sample reads the texel at or below it and the next, each clamped to the copy, so from a texel's
                // footprint one texel every way, and another where the ink reaches the copy's edge; a pixel drawn
                // lies within the sprite's rectangle, to InsideReach, whose clamping moves its sample by at most
                // half a texel and that part of InsideReach; and ShadeRun's sums in single precision lie within
                // SampledReach of these.
                const std::array<int, 8>& ink = copy->InkOctagon;
                shading.HasInkSpans = true;
                shading.InkRowsSpanned = {1, 0};
                if (ink[0] <= ink[1]) {
                    const glm::ivec2 last = copy->Box.Size() - 1;
                    const glm::dvec2 clamped =
                        0.5 +
                        glm::abs(glm::dvec2(shading.Sprite.Span)) * side * (static_cast<double>(InsideReach) - 0.5) +
                        2 * SampledReach;
                    const double growX[2] = {clamped.x + 1 + (ink[0] <= 0 ? 1 : 0),
                                             clamped.x + 1 + (ink[1] >= last.x ? 1 : 0)};
                    const double growY[2] = {clamped.y + 1 + (ink[2] <= 0 ? 1 : 0),
                                             clamped.y + 1 + (ink[3] >= last.y ? 1 : 0)};
                    const glm::dvec2 lowest(copy->Box.Min);
                    const double offset[4] = {lowest.x, lowest.y, lowest.x + lowest.y, lowest.x - lowest.y};
                    const double grow[8] = {growX[0],
                                            growX[1],
                                            growY[0],
                                            growY[1],
                                            growX[0] + growY[0],
                                            growX[1] + growY[1],
                                            growX[0] + growY[1],
                                            growX[1] + growY[0]};
                    // Each side holds the places p with InkSide(p) <= bound; along the rows from the pixel sampled
                    // at `at`, in column fromX of row fromY, that is a bound on the column that moves with the row.
                    constexpr double Beyond = 1e300;
                    shading.InkFrom.fill(-Beyond);
                    shading.InkFromSlope.fill(0);
                    shading.InkTo.fill(Beyond);
                    shading.InkToSlope.fill(0);
                    shading.InkRowsSpanned = {-Beyond, Beyond};
                    for (int bound = 0; bound < 8; ++bound) {
                        const double inked = static_cast<double>(ink[bound]) + offset[bound / 2];
                        const double room = (bound % 2 == 0 ? -inked : inked) + grow[bound] - InkSide(at, bound);
                        const double along = InkSide(alongRow, bound);
                        const double up = InkSide(upColumn, bound);
                        const int axis = bound / 2;
                        if (along != 0) {
                            // column - fromX <= (room - (row - fromY) * up) / along, or >= where along < 0.
                            const double start = static_cast<double>(fromX) + (room + fromY * up) / along;
                            const double slope = -up / along;
                            (along > 0 ? shading.InkTo : shading.InkFrom)[axis] = start;
                            (along > 0 ? shading.InkToSlope : shading.InkFromSlope)[axis] = slope;
                        } else if (up != 0) {
                            const double row = static_cast<double>(fromY) + room / up;
                            if (up > 0) {
                                shading.InkRowsSpanned[1] = std::min(shading.InkRowsSpanned[1], row + 1);
                            } else {
                                shading.InkRowsSpanned[0] = std::max(shading.InkRowsSpanned[0], row - 1);
                            }
                        } else if (room < 0) {
                            shading.InkRowsSpanned = {1, 0};
                        }
                    }
                }
            }
        }
    }
    return true;
}

const std::uint16_t* PartComposer::InkOf(const Copy& copy) {
    const glm::ivec2 size = copy.Box.Size();
    if (static_cast<long long>(size.x) * size.y > MostInkTexels) return nullptr;
    if (copy.InkSums.empty()) {
        // Each corner's count is that of the texels with ink below and left of it.
        const std::size_t row = static_cast<std::size_t>(size.x) + 1;
        copy.InkSums.assign(row * (static_cast<std::size_t>(size.y) + 1), 0);
        constexpr int Most = std::numeric_limits<int>::max();
        std::array<int, 8>& octagon = copy.InkOctagon;
        octagon = {Most, -Most, Most, -Most, Most, -Most, Most, -Most};
        const std::uint8_t* texel = copy.Texels.data();
        for (std::size_t y = 0; y < static_cast<std::size_t>(size.y); ++y) {
            int inRow = 0;
            for (std::size_t x = 0; x < static_cast<std::size_t>(size.x); ++x, texel += Channels) {
                std::uint32_t value = 0;
                std::memcpy(&value, texel, sizeof value);
                inRow += value != 0 ? 1 : 0;
                if (value != 0) {
                    const int column = static_cast<int>(x);
                    const int line = static_cast<int>(y);
                    const int along[4] = {column, line, column + line, column - line};
                    for (int axis = 0; axis < 4; ++axis) {
                        octagon[2 * axis] = std::min(octagon[2 * axis], along[axis]);
                        octagon[2 * axis + 1] = std::max(octagon[2 * axis + 1], along[axis]);
                    }
                }
                copy.InkSums[(y + 1) * row + x + 1] = static_cast<std::uint16_t>(copy.InkSums[y * row + x + 1] + inRow);
            }
        }
    }
    return copy.InkSums.data();
}

const std::uint16_t* PartComposer::InkRowsOf(const Copy& copy) {
    if (copy.InkRows.empty()) {
        const glm::ivec2 size = copy.Box.Size();
        copy.InkRows.assign(2 * static_cast<std::size_t>(size.y), 0);
        const std::uint8_t* texel = copy.Texels.data();
        for (std::size_t y = 0; y < static_cast<std::size_t>(size.y); ++y) {
            int first = size.x;
            int end = 0;
            for (int x = 0; x < size.x; ++x, texel += Channels) {
                std::uint32_t value = 0;
                std::memcpy(&value, texel, sizeof value);
                if (value == 0) continue;
                first = std::min(first, x);
                end = x + 1;
            }
            if (first < end) {
                copy.InkRows[2 * y] = static_cast<std::uint16_t>(first);
                copy.InkRows[2 * y + 1] = static_cast<std::uint16_t>(end);
            }
        }
    }
    return copy.InkRows.data();
}

const std::vector<std::uint32_t>* PartComposer::ShadedTexelsOf(const Copy& copy, const ShadedLook& look) const {
    // Bit for bit, as the sums see the numbers.
    if (!copy.Shaded.empty() && std::memcmp(copy.ShadedFor.data(), look.data(), sizeof look) == 0) return &copy.Shaded;
    // As many bytes as the copy's texels.
    if (copy.Texels.size() > MostShadedBytes) return nullptr;
    std::size_t bytes = copy.Texels.size();
    for (const Copy& other : Copies_) bytes += other.Shaded.capacity() * sizeof(std::uint32_t);
    if (bytes > MostShadedBytes) {
        for (const Copy& other : Copies_) std::vector<std::uint32_t>().swap(other.Shaded);
    }
    copy.ShadedFor = look;
    copy.Shaded.resize(copy.Texels.size() / Channels);
    TriangleShading shading;
    std::copy_n(look.begin(), Channels, shading.Tinted.begin());
    shading.Kept = look[4];
    shading.Opacity = look[5];
    using Wholes = WholeLanes<Lanes>;
    const std::size_t texels = copy.Shaded.size();
    for (std::size_t texel = 0; texel < texels; texel += Lanes) {
        const std::size_t count = std::min<std::size_t>(Lanes, texels - texel);
        Wholes read{};
        std::memcpy(&read, copy.Texels.data() + texel * Channels, count * Channels);
        const Wholes shade =
            Packed<Lanes>(WholeShadeOf<Lanes>(shading, read, shading.Opacity * SplatOf<FloatLanes<Lanes>>(1.f)));
        std::memcpy(copy.Shaded.data() + texel, &shade, count * sizeof(std::uint32_t));
    }
    return &copy.Shaded;
}

void PartComposer::Shade(const Prepared& triangle, const PixelArea& area, std::vector<std::uint8_t>& pixels) const {
    const auto& [item, vertices, corners, fromX, toX, fromY, toY, isSolid, isUnmasked, fromCopy, shading, edges] =
        triangle;
    if (isSolid) {
        SolidShading solid(*item);
        solid.PerArea = shading.PerArea;
        // Uv0's derivatives along a row and up a column, as the shares of the corners change there.
        Vector2 perPixelX(0);
        Vector2 perPixelY(0);
        for (int corner = 0; corner < 3; ++corner) {
            const DrawVertex& vertex = *vertices[corner];
            solid.Uv[corner] = Vector2(vertex.Uv0);
            solid.Size[corner] = Vector2(vertex.Uv1);
            solid.Ink[corner] = Vector3(vertex.Extra);
            solid.Colors[corner] = Vector4(vertex.Color[0], vertex.Color[1], vertex.Color[2], vertex.Color[3]) / 255.f;
            const auto step = [&](std::int64_t along) {
                return static_cast<float>(static_cast<double>(along) * shading.PerArea);
            };
            perPixelX += solid.Uv[corner] * step(edges[corner].AlongRow());
            perPixelY += solid.Uv[corner] * step(edges[corner].UpColumn());
        }
        solid.UvPerPixel = std::sqrt(0.5f * (glm::dot(perPixelX, perPixelX) + glm::dot(perPixelY, perPixelY)));
        solid.HasOneSize = solid.Size[0] == solid.Size[1] && solid.Size[1] == solid.Size[2];
        solid.Measures = SolidMeasures(solid.Look, solid.Size[0], solid.UvPerPixel);
        ShadeSolidRows(solid, *item, !isUnmasked, edges, fromX, toX, fromY, toY, area, pixels.data(), UsesWide_);
        return;
    }
    RowShader(fromCopy != nullptr, isUnmasked, UsesWide_)(shading, *item, edges, fromX, toX, fromY, toY, area,
                                                          pixels.data());
}

}  // namespace Velkor
