#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/rect.h"
#include "engine/text/shaped_text.h"

namespace Velkor {

/// How a text is set into a box. Spacings are hundredths of the font size.
struct TextSettings {
    float FontSize = 0;
    float CharacterSpacing = 0;
    float WordSpacing = 0;
    float LineSpacing = 0;
    float ParagraphSpacing = 0;
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Overflow;
    HorizontalAlignment Horizontal = HorizontalAlignment::Center;
    VerticalAlignment Vertical = VerticalAlignment::Middle;
};

/// The cell of a displayed character: as wide as its advance and as high as its line.
struct TextCharacter {
    char32_t Code = 0;
    Vector2 BottomLeft{};
    Vector2 TopRight{};
    int Line = 0;
    int Link = -1;
};

struct PlacedGlyph {
    const FontFace* Face = nullptr;
    std::uint32_t Id = 0;
    Vector2 Pen{};
    float Size = 0;
    int Line = 0;
    TextPaint Paint;
};

/// A highlight, underline or strike-through.
struct TextDecoration {
    Rect Area;
    TextPaint Paint;
};

/// A text set into a box. Lines are 1.2 times their size high, with the capitals centred in them.
struct TextLayout {
    static TextLayout Arrange(const ShapedText& text, const TextSettings& settings, const Rect& box);

    /// The size the text takes when it may be `width` wide and as high as it likes.
    static Vector2 Measure(const ShapedText& text, const TextSettings& settings, float width);

    /// The largest font size from `minimum` to `settings.FontSize` at which the text fits with no word split.
    static float LargestFittingSize(const ShapedText& text, TextSettings settings, Vector2 box, float minimum);

    std::vector<TextCharacter> Characters;  ///< Without those that were cut off.
    std::vector<PlacedGlyph> Glyphs;
    std::vector<TextDecoration> Decorations;
    std::vector<Rect> Lines;
    Rect Bounds;
    float FontSize = 0;
    bool IsTruncated = false;
};

}  // namespace Velkor
