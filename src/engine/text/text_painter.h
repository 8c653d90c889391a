#pragma once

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

/// What painting a text found of each glyph that depends only on its layout, its mapping modes, the pixel scale and
/// the atlas, so that painting it again where it only moved does the placing alone. Kept by whoever keeps the layout,
/// and forgotten with it.
class GlyphMemory {
public:
    void Forget() { Glyphs_.clear(); }

private:
    friend class TextPainter;

    /// A glyph at one place within a pixel, where the atlas holds it until it is emptied.
    struct Kept {
        const Atlas::Region* Found = nullptr;
        Vector4 Span;
    };

    std::uint64_t Generation_ = 0;
    Vector2 Scale_{0};
    TextMapping HorizontalMapping_ = TextMapping::Character;
    TextMapping VerticalMapping_ = TextMapping::Character;
    /// For each glyph of the layout, one for each place within a pixel.
    std::vector<Kept> Glyphs_;
};

/// Draws set text with glyphs rasterised for their size in pixels. With `memory`, what each glyph's painting found is
/// kept there for the next painting of the same layout.
void PaintText(Painter& painter, const TextLayout& layout, const TextBrush& brush, GlyphMemory* memory = nullptr);

}  // namespace Velkor
