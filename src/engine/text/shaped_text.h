#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

/// `markup` read in `face` and `styles`, and shaped. A short text is shaped once while it is among the latest: lists
/// show the same words and numbers row after row, and shaping is much of what a label costs to show.
std::shared_ptr<const ShapedText> ShapeMarkup(const std::string& markup, Font face, FontStyles styles);

/// The face in which a character of `style` is set.
const FontFace& FaceFor(const RunStyle& style, char32_t character);

}  // namespace Velkor
