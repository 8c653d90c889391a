#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "engine/text/text_layout.h"

namespace Velkor {

struct TextBrush {
    Color Tint;
    const Material& Ink;
    TextMapping HorizontalMapping;
    TextMapping VerticalMapping;
};

class TextPainter;

/// What painting a text works out of its glyphs for the paintings of the same layout after it: how far the glyphs of
/// each line, and of each stretch of a few of them along it, reach, so that a painting tells at once for all of them
/// whether they show, are hidden beside the box, or neither; and where the atlas held each glyph that the last painting
/// placed on the pixels. Kept by whoever keeps the layout, and forgotten with it.
class GlyphMemory {
public:
    void Forget() {
        Stretches_.clear();
        Found_.clear();
    }

private:
    friend class TextPainter;

    /// Consecutive glyphs of one line.
    struct Stretch {
        std::uint32_t First = 0;
        std::uint32_t End = 0;
        /// How many stretches that follow it make it up, for a whole line.
        std::uint32_t Parts = 0;
        /// Holds the reach of each of its glyphs.
        Rect Reach;
        /// What the reach of each of its glyphs holds, along each axis where Common.Min() is below Common.Max().
        Rect Common;
        /// Half the narrowest width and the lowest height of a glyph's reach.
        Vector2 LeastHalf{};
        /// The lowest alpha of a glyph's paint on a label of full alpha.
        float LeastAlpha = 0;
    };

    /// Each line followed by its parts, if it has more than one.
    std::vector<Stretch> Stretches_;
    std::size_t GlyphCount_ = 0;

    /// A glyph as the atlas gave it, at one place within a pixel, until the atlas is emptied.
    struct Found {
        Atlas::Key Key;
        const Atlas::Region* Region = nullptr;
    };
    /// For each glyph, while the atlas is of this generation and the glyphs are of this size in pixels.
    std::vector<Found> Found_;
    std::uint64_t Generation_ = 0;
    float Scale_ = 0;
};

/// Draws set text with glyphs rasterised for their size in pixels. With `memory`, what is worked out of its glyphs is
/// kept there for the next painting of the same layout.
void PaintText(Painter& painter, const TextLayout& layout, const TextBrush& brush, GlyphMemory* memory = nullptr);

}  // namespace Velkor
