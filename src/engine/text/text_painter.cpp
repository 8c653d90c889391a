#include "engine/text/text_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/render/atlas.h"
#include "engine/render/raster_thread.h"

namespace Velkor {
namespace {

/// Small glyphs are kept at this many positions within a pixel, so that kerning survives.
constexpr int Subpixels = 4;
constexpr float LargestSubpixelSize = 48;
constexpr float SizeStepsPerPixel = 16;
/// Larger glyphs are enlarged from this size.
constexpr float LargestRasterSize = 720;
/// A transparent rim, for smooth edges when a glyph is turned or scaled.
constexpr int Rim = 1;

struct RasterOptions {
    float Size = 0;
    int Subpixel = 0;
    bool Hinted = false;
};

/// What a glyph's key leaves to its place within a pixel.
constexpr std::uint64_t SubpixelBits = 0b110;
/// A frame that scrolls hands glyphs to a thread of their own; those made and never taken up, because their text went
/// meanwhile, are let go beyond this many.
constexpr std::size_t MostMadeGlyphs = 256;

Atlas::Key GlyphKey(const PlacedGlyph& glyph, std::uint64_t sizeSteps, int subpixel, bool hinted) {
    return {reinterpret_cast<std::uintptr_t>(glyph.Face),
            std::uint64_t{glyph.Id} << 32 | sizeSteps << 8 | static_cast<std::uint64_t>(subpixel) << 1 | hinted};
}

/// A glyph's pixels as the atlas takes them, and where they lie from its pen.
struct GlyphRaster {
    Bitmap Pixels;
    glm::ivec2 Bearing{};
};

GlyphRaster RasterizeGlyph(const FontFace& face, std::uint32_t id, float size, float shift, bool hinted) {
    const GlyphBitmap coverage = face.Rasterize(id, size, shift, hinted);
    Bitmap bitmap = Bitmap::Blank(coverage.Size.x + 2 * Rim, coverage.Size.y + 2 * Rim);
    for (int y = 0; y < coverage.Size.y; ++y) {
        for (int x = 0; x < coverage.Size.x; ++x) {
            std::uint8_t* pixel = &bitmap.Pixels[((y + Rim) * bitmap.Width + x + Rim) * Bitmap::BytesPerPixel];
            std::fill_n(pixel, 3, 255);
            pixel[3] = coverage.Coverage[y * coverage.Size.x + x];
        }
    }
    return {std::move(bitmap), coverage.Bearing + glm::ivec2(-Rim, Rim)};
}

/// The glyphs that frames which scroll had made apart, until a frame puts them in the atlas.
class GlyphRasters {
public:
    static GlyphRasters& Instance() {
        static GlyphRasters rasters;
        return rasters;
    }

    std::optional<GlyphRaster> Take(const Atlas::Key& key) {
        const auto found = Made_.find(key);
        if (found == Made_.end()) return std::nullopt;
        GlyphRaster made = std::move(found->second);
        Made_.erase(found);
        return made;
    }

    /// Has it made on the raster thread, unless that is under way.
    void Request(const FontFace& face, std::uint32_t id, float size, float shift, bool hinted, const Atlas::Key& key) {
        if (!Pending_.insert(key).second) return;
        static RasterThread thread;
        const auto made = std::make_shared<GlyphRaster>();
        thread.Add([made, &face, id, size, shift, hinted] { *made = RasterizeGlyph(face, id, size, shift, hinted); },
                   [this, made, key](std::exception_ptr failure) {
                       Pending_.erase(key);
                       if (failure) std::rethrow_exception(failure);
                       if (Made_.size() >= MostMadeGlyphs) Made_.clear();
                       Made_[key] = std::move(*made);
                   });
    }

private:
    std::map<Atlas::Key, GlyphRaster> Made_;
    std::set<Atlas::Key> Pending_;
};

/// The same glyph at the same size at the nearest other place within a pixel, if the atlas holds it.
const Atlas::Region* StandIn(const Atlas::Key& key) {
    const auto subpixel = static_cast<int>((key.second & SubpixelBits) >> 1);
    for (int distance = 1; distance < Subpixels; ++distance) {
        for (const int other : {subpixel - distance, subpixel + distance}) {
            if (other < 0 || other >= Subpixels) continue;
            const Atlas::Key near{key.first, (key.second & ~SubpixelBits) | static_cast<std::uint64_t>(other) << 1};
            if (const Atlas::Region* region = Atlas::Instance().Find(near)) return region;
        }
    }
    return nullptr;
}

std::uint64_t SizeSteps(float size) {
    return static_cast<std::uint64_t>(std::lround(size * SizeStepsPerPixel));
}

/// A frame that scrolls waits for no glyph: one that is not at hand is made apart, and meanwhile the same glyph at
/// another place within a pixel stands in, or none.
const Atlas::Region* Rasterized(Painter& painter, const PlacedGlyph& glyph, RasterOptions options) {
    const std::uint64_t sizeSteps = SizeSteps(options.Size);
    const Atlas::Key key = GlyphKey(glyph, sizeSteps, options.Subpixel, options.Hinted);
    Atlas& atlas = Atlas::Instance();
    const Atlas::Region* region = atlas.Find(key);
    if (region || atlas.HasOverflowed()) return region;

    const float size = static_cast<float>(sizeSteps) / SizeStepsPerPixel;
    const float shift = static_cast<float>(options.Subpixel) / Subpixels;
    GlyphRasters& rasters = GlyphRasters::Instance();
    std::optional<GlyphRaster> made = rasters.Take(key);
    if (!made && !painter.WaitsForDrawings()) {
        rasters.Request(*glyph.Face, glyph.Id, size, shift, options.Hinted, key);
        painter.NoteProvisional();
        return StandIn(key);
    }
    if (!made) made = RasterizeGlyph(*glyph.Face, glyph.Id, size, shift, options.Hinted);
    return atlas.Insert(key, made->Pixels, made->Bearing);
}

std::array<Vector2, 4> Corners(const Rect& rect) {
    return {rect.Min(), Vector2(rect.X, rect.YMax()), rect.Max(), Vector2(rect.XMax(), rect.Y)};
}

/// The band that runs through an area of a text, level with it, as far along its lines as a box could lie.
Rect AlongTheLine(const Rect& area) {
    constexpr float Far = 1e6f;
    return Rect::FromMinMax({-Far, area.Y}, {Far, area.YMax()});
}

/// The pixels of a glyph, seen from its pen.
Rect InkOf(const Atlas::Region& region) {
    const Vector2 min(region.Bearing.x, region.Bearing.y - region.Size.y);
    return Rect::FromMinMax(min, min + Vector2(region.Size));
}

/// How far a glyph's pixels may reach from its pen, whatever its place in the atlas.
Rect ReachOf(const PlacedGlyph& glyph) {
    return Rect::FromMinMax(glyph.Pen - glyph.Size, glyph.Pen + 2 * glyph.Size);
}

/// A stretch of a line holds at most this many glyphs, so that only those few at an end of the box are told apart.
constexpr std::uint32_t StretchLength = 4;

}  // namespace

class TextPainter {
public:
    TextPainter(Painter& painter, const TextLayout& layout, const TextBrush& brush, GlyphMemory* memory)
        : Painter_(painter), Layout_(layout), Brush_(brush), Scale_(painter.PixelScale()), Memory_(memory) {
        const bool isUnmirrored = glm::all(glm::greaterThan(painter.ToPixels({1, 1}), painter.ToPixels({0, 0})));
        Aligns_ = painter.AlignsAt(Scale_) && isUnmirrored && std::abs(Scale_.x - Scale_.y) < 1e-3f * Scale_.x;
        if (Memory_ && Memory_->GlyphCount_ != Layout_.Glyphs.size()) Memory_->Forget();
        if (Memory_ && Memory_->Stretches_.empty()) Remember();
        if (Memory_ && Aligns_) Recall();
    }

    void Paint() {
        if (!Layout_.Decorations.empty()) Painter_.BeginQuads(Material::Default(), false);
        for (const TextDecoration& decoration : Layout_.Decorations) PaintDecoration(decoration);

        Painter_.BeginQuads(Brush_.Ink, true);
        if (!Memory_) return PaintEach(0, static_cast<std::uint32_t>(Layout_.Glyphs.size()));
        const std::vector<GlyphMemory::Stretch>& stretches = Memory_->Stretches_;
        for (std::size_t index = 0; index < stretches.size(); index += 1 + stretches[index].Parts) {
            const GlyphMemory::Stretch& line = stretches[index];
            Line_ = &line;
            LineSide_ = Side::Untold;
            if (PaintAtOnce(line)) continue;
            if (line.Parts == 0) {
                PaintEach(line.First, line.End);
                continue;
            }
            for (std::size_t part = index + 1; part <= index + line.Parts; ++part) {
                if (!PaintAtOnce(stretches[part])) PaintEach(stretches[part].First, stretches[part].End);
            }
        }
    }

private:
    /// The lines of the layout, each split into stretches where it is longer than one.
    void Remember() {
        GlyphMemory& memory = *Memory_;
        const std::vector<PlacedGlyph>& glyphs = Layout_.Glyphs;
        memory.GlyphCount_ = glyphs.size();
        const auto count = static_cast<std::uint32_t>(glyphs.size());
        for (std::uint32_t first = 0; first < count;) {
            std::uint32_t end = first + 1;
            while (end < count && glyphs[end].Line == glyphs[first].Line) ++end;
            const std::size_t line = memory.Stretches_.size();
            memory.Stretches_.push_back(Summed(first, end));
            if (end - first > StretchLength) {
                for (std::uint32_t part = first; part < end; part += StretchLength)
                    memory.Stretches_.push_back(Summed(part, std::min(part + StretchLength, end)));
                memory.Stretches_[line].Parts = static_cast<std::uint32_t>(memory.Stretches_.size() - line - 1);
            }
            first = end;
        }
    }

    /// What the glyphs found in the atlas holds for glyphs of this size in pixels, while the atlas is not emptied,
    /// which alone gives the place of a drawing it holds to another.
    void Recall() {
        GlyphMemory& memory = *Memory_;
        const std::uint64_t generation = Atlas::Instance().Generation();
        if (memory.Generation_ != generation || memory.Scale_ != Scale_.y ||
            memory.Found_.size() != Layout_.Glyphs.size()) {
            memory.Generation_ = generation;
            memory.Scale_ = Scale_.y;
            memory.Found_.assign(Layout_.Glyphs.size(), {});
        }
        Found_ = memory.Found_.data();
    }

    GlyphMemory::Stretch Summed(std::uint32_t first, std::uint32_t end) const {
        GlyphMemory::Stretch stretch{.First = first, .End = end};
        constexpr float Far = std::numeric_limits<float>::infinity();
        Vector2 min(Far);
        Vector2 max(-Far);
        Vector2 commonMin(-Far);
        Vector2 commonMax(Far);
        stretch.LeastHalf = Vector2(Far);
        stretch.LeastAlpha = Far;
        for (std::uint32_t index = first; index < end; ++index) {
            const PlacedGlyph& glyph = Layout_.Glyphs[index];
            const Rect reach = ReachOf(glyph);
            min = glm::min(min, reach.Min());
            max = glm::max(max, reach.Max());
            commonMin = glm::max(commonMin, reach.Min());
            commonMax = glm::min(commonMax, reach.Max());
            // As Painter::IsVisible() halves it.
            stretch.LeastHalf = glm::min(stretch.LeastHalf, Vector2(reach.Width / 2, reach.Height / 2));
            stretch.LeastAlpha = std::min(stretch.LeastAlpha, glyph.Paint.On(Color::White).A);
        }
        stretch.Reach = Rect::FromMinMax(min, max);
        stretch.Common = Rect::FromMinMax(commonMin, commonMax);
        return stretch;
    }

    /// Paints the glyphs of a stretch that all show, or keeps the places of those that are all hidden beside the box,
    /// or passes by those that all lie elsewhere, as each would be alone; false where they differ, or may.
    bool PaintAtOnce(const GlyphMemory::Stretch& stretch) {
        const Painter::Sight sight = Painter_.Sees(stretch.Reach);
        // Each glyph is seen that lies wholly inside the box, and each whose reach holds an area that is seen whatever
        // lies around it.
        const Rect& common = stretch.Common;
        if ((sight.IsInside && Painter_.Covers(stretch.LeastHalf)) ||
            (!sight.IsBeyond && common.Width > 0 && common.Height > 0 && Painter_.Sees(common).IsAcross)) {
            for (std::uint32_t index = stretch.First; index < stretch.End; ++index) {
                const PlacedGlyph& glyph = Layout_.Glyphs[index];
                const Color color = glyph.Paint.On(Brush_.Tint);
                if (color.A > 0) PaintShown(glyph, color);
            }
            return true;
        }
        if (!sight.IsBeyond) return false;
        // A still picture keeps no place for a hidden glyph.
        if (Painter_.IsStill()) return true;
        switch (SideOf(stretch)) {
            case Side::Beside: {
                // The label's alpha times each paint's, which is no less than the least of them.
                const bool isEachShown = Brush_.Tint.A * stretch.LeastAlpha > 0;
                std::array<Vector2, 16> pens;
                std::size_t count = 0;
                for (std::uint32_t index = stretch.First; index < stretch.End; ++index) {
                    const PlacedGlyph& glyph = Layout_.Glyphs[index];
                    if (!isEachShown && glyph.Paint.On(Brush_.Tint).A <= 0) continue;
                    pens[count++] = Painter_.ToPixels(glyph.Pen);
                    if (count < pens.size()) continue;
                    Painter_.AddPlaceKeepers(pens);
                    count = 0;
                }
                Painter_.AddPlaceKeepers(std::span(pens).first(count));
                return true;
            }
            case Side::Elsewhere:
                return true;
            default:
                return false;
        }
    }

    /// Where the glyphs of a stretch lie that lies beyond the box: level with it, so that each keeps its place, or
    /// not, or either.
    enum class Side { Untold, Beside, Elsewhere, Either };

    /// Told for the whole line first: what holds for the heights that all its glyphs span holds for those that a few
    /// of them span, and what holds for all the heights that it spans holds for those of a few of its glyphs.
    Side SideOf(const GlyphMemory::Stretch& stretch) {
        if (LineSide_ == Side::Untold) LineSide_ = Tell(*Line_);
        if (LineSide_ != Side::Either || &stretch == Line_) return LineSide_;
        return Tell(stretch);
    }

    Side Tell(const GlyphMemory::Stretch& stretch) const {
        if (stretch.Common.Height > 0 && Painter_.Sees(AlongTheLine(stretch.Common)).IsAcross) return Side::Beside;
        return Painter_.Sees(AlongTheLine(stretch.Reach)).IsBeyond ? Side::Elsewhere : Side::Either;
    }

    /// Tells glyph by glyph.
    void PaintEach(std::uint32_t first, std::uint32_t end) {
        for (std::uint32_t index = first; index < end; ++index) {
            const PlacedGlyph& glyph = Layout_.Glyphs[index];
            const Color color = glyph.Paint.On(Brush_.Tint);
            const Rect reach = ReachOf(glyph);
            if (color.A <= 0) continue;
            if (!Painter_.IsVisible(reach)) {
                if (IsBesideShownLine(reach)) KeepPlace(glyph);
                continue;
            }
            PaintShown(glyph, color);
        }
    }

    void PaintShown(const PlacedGlyph& glyph, Color color) {
        if (Aligns_ && glyph.Size * Scale_.y <= LargestRasterSize) {
            PaintAligned(glyph, color);
        } else {
            PaintScaled(glyph, color);
        }
    }

    /// Whether a glyph that is hidden lies to one side of what its box shows, level with it, as the glyphs of a line
    /// that slides through its box do while they come and go at the box's ends, or while the whole line waits beyond
    /// one of them to come in. Its place is kept wherever the line is along its way, so that their number stays the
    /// same.
    bool IsBesideShownLine(const Rect& reach) const {
        return !Painter_.IsStill() && Painter_.IsVisible(AlongTheLine(reach));
    }

    /// A clear quad of no size at the glyph's pen, which keeps the number of the text's quads as glyphs come and go, so
    /// that a frame paints again the text alone rather than the whole screen.
    void KeepPlace(const PlacedGlyph& glyph) {
        const Vector2 pen = Painter_.ToPixels(glyph.Pen);
        Painter_.AddPlaceKeepers({&pen, 1});
    }

    /// The colour as the draw list holds it, for the glyphs that follow in the same colour.
    Painter::ColorBytes BytesOf(Color color) {
        if (color != LastColor_) {
            LastColor_ = color;
            LastBytes_ = color.ToBytes();
        }
        return LastBytes_;
    }

    std::array<Vector2, 4> PixelCorners(const Rect& local) const {
        std::array<Vector2, 4> corners = Corners(local);
        for (Vector2& corner : corners) corner = Painter_.ToPixels(corner);
        return corners;
    }

    void PaintDecoration(const TextDecoration& decoration) {
        std::array<Vector2, 4> corners = PixelCorners(decoration.Area);
        if (Aligns_) {
            const Vector2 min = glm::round(corners[0]);
            const float height = std::max(std::round(corners[2].y - corners[0].y), 1.f);
            corners = Corners({min.x, min.y, std::round(corners[2].x) - min.x, height});
        }
        Painter_.AddQuad(corners, decoration.Paint.On(Brush_.Tint));
    }

    void PaintAligned(const PlacedGlyph& glyph, Color color) {
        const float size = glyph.Size * Scale_.y;
        const float steps = size <= LargestSubpixelSize ? Subpixels : 1;
        const Vector2 pen = Painter_.ToPixels(glyph.Pen);
        const float x = std::round(pen.x * steps) / steps;
        const int subpixel = static_cast<int>((x - std::floor(x)) * Subpixels);
        const Atlas::Region* region = Found_ ? Refound(glyph, subpixel) : nullptr;
        if (!region) {
            region = Rasterized(Painter_, glyph, {size, subpixel, true});
            if (!region) return;
            if (Found_) Keep(glyph, size, subpixel, *region);
        }

        const Rect ink = InkOf(*region);
        const Vector2 origin(std::floor(x), std::round(pen.y));
        const Rect local = Rect::FromMinMax(glyph.Pen + ink.Min() / Scale_, glyph.Pen + ink.Max() / Scale_);
        Painter_.AddQuad(Corners(Rect::FromMinMax(origin + ink.Min(), origin + ink.Max())), BytesOf(color),
                         Atlas::Instance().Coordinates(*region), Span(glyph, local));
    }

    /// What the last painting found of the glyph, where it was at the same place within a pixel.
    const Atlas::Region* Refound(const PlacedGlyph& glyph, int subpixel) {
        const GlyphMemory::Found& found = Found_[&glyph - Layout_.Glyphs.data()];
        if (!found.Region || (found.Key.second & SubpixelBits) >> 1 != static_cast<std::uint64_t>(subpixel))
            return nullptr;
        return Atlas::Instance().Refind(found.Key, *found.Region);
    }

    /// Only the glyph's own region, not another's that stands in for it while it is made.
    void Keep(const PlacedGlyph& glyph, float size, int subpixel, const Atlas::Region& region) {
        const Atlas::Key key = GlyphKey(glyph, SizeSteps(size), subpixel, true);
        if (Atlas::Instance().Peek(key) == &region) Found_[&glyph - Layout_.Glyphs.data()] = {key, &region};
    }

    void PaintScaled(const PlacedGlyph& glyph, Color color) {
        const float wanted = Painter::ProvisionalSize(glyph.Size * std::max(Scale_.x, Scale_.y));
        const float size = std::min(wanted, LargestRasterSize);
        const Atlas::Region* region = Rasterized(Painter_, glyph, {.Size = size});
        if (!region) return;

        const Rect ink = InkOf(*region);
        const float unit = glyph.Size / size;
        const Rect local = Rect::FromMinMax(glyph.Pen + ink.Min() * unit, glyph.Pen + ink.Max() * unit);
        Painter_.AddQuad(PixelCorners(local), BytesOf(color), Atlas::Instance().Coordinates(*region),
                         Span(glyph, local));
    }

    /// Where a glyph lies in what its mapping modes span, from 0 to 1.
    Vector4 Span(const PlacedGlyph& glyph, const Rect& ink) const {
        Vector4 span(0, 0, 1, 1);
        for (const int axis : {0, 1}) {
            const TextMapping mapping = axis == 0 ? Brush_.HorizontalMapping : Brush_.VerticalMapping;
            if (mapping == TextMapping::Character) continue;
            const Rect& whole = mapping == TextMapping::Line ? Layout_.Lines[glyph.Line] : Layout_.Bounds;
            span[axis] = InverseLerp(whole.Min()[axis], whole.Max()[axis], ink.Min()[axis]);
            span[axis + 2] = InverseLerp(whole.Min()[axis], whole.Max()[axis], ink.Max()[axis]);
        }
        return span;
    }

    Painter& Painter_;
    const TextLayout& Layout_;
    const TextBrush& Brush_;
    const Vector2 Scale_;
    GlyphMemory* Memory_;
    bool Aligns_ = false;
    /// The memory of what each glyph found in the atlas, for glyphs placed on the pixels.
    GlyphMemory::Found* Found_ = nullptr;
    /// The line of the stretches being painted, and where it lies once told.
    const GlyphMemory::Stretch* Line_ = nullptr;
    Side LineSide_ = Side::Untold;
    Color LastColor_ = Color::Clear;
    Painter::ColorBytes LastBytes_ = Color::Clear.ToBytes();
};

void PaintText(Painter& painter, const TextLayout& layout, const TextBrush& brush, GlyphMemory* memory) {
    const Rect reach = layout.Bounds.Inset(Vector4(-layout.FontSize));
    // A line wholly beyond an end of its box keeps the places of its glyphs too.
    if (painter.IsVisible(reach) || (!painter.IsStill() && painter.IsVisible(AlongTheLine(reach))))
        TextPainter(painter, layout, brush, memory).Paint();
}

}  // namespace Velkor
