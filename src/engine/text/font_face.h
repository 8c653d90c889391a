#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/text/text_options.h"

namespace Velkor {

/// A glyph as the shaper placed it. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t Id = 0;
    int Character = 0;  ///< Index of the first character it stands for.
    float Advance = 0;
    glm::vec2 Offset{};
};

/// The coverage of a glyph, one byte a pixel, top row first.
struct GlyphBitmap {
    glm::ivec2 Size{};
    glm::ivec2 Bearing{};  ///< From the pen to the top left corner, y up.
    std::vector<std::uint8_t> Coverage;
};

/// One font file. Faces are loaded on first use and kept for the life of the process. Main thread only, but for
/// Rasterize.
class FontFace {
public:
    /// The face of `font`, or the closest installed one that has `character` when that face lacks it.
    static const FontFace& For(Font font, bool italic, char32_t character);
    /// Starts reading the installed fonts off the main thread. It takes milliseconds, which the first text to show
    /// then waits for only if it comes sooner. Call it on the main thread.
    static void StartReadingFonts();

    FontFace(const std::string& path, int index);
    ~FontFace();

    /// Shapes `text[begin, end)` left to right with kerning. Ligatures are off so that a caret fits between letters.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, int begin, int end) const;

    /// `shift` moves the outline right by part of a pixel; `hinted` fits its horizontal edges to the pixel grid. Any
    /// thread may call it, on a face that it was given on the main thread.
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift, bool hinted) const;

    bool Has(char32_t character) const;
    /// The height of capitals, in ems.
    float CapHeight() const;

private:
    struct Native;
    std::unique_ptr<Native> Native_;
};

}  // namespace Velkor
