#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"

namespace Velkor {

/// A text turned into glyphs, with the places where its lines may break. It holds for every size and width, so
/// auto-sizing and resizing never shape again.
struct ShapedText {
    enum class Break : std::uint8_t { Never, Allowed, Required };

    struct Character {
        const FontFace* Face = nullptr;
        float Advance = 0;  ///< In ems.
        float Scale = 1;    ///< Below 1 for a small capital.
        int FirstGlyph = 0;
        int GlyphCount = 0;  ///< 0 for an accent that was merged into its letter.
        Break After = Break::Never;
        bool IsSpace = false;
    };

    ShapedText() = default;
    explicit ShapedText(RichText source);

    RichText Source;
    std::vector<Character> Characters;
    std::vector<ShapedGlyph> Glyphs;
};

/// The face in which a character of `style` is set.
const FontFace& FaceFor(const RunStyle& style, char32_t character);

}  // namespace Velkor
