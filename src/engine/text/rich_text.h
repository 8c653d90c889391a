#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/text/text_options.h"

namespace Velkor {

/// What markup says about a character's colour.
struct TextPaint {
    std::optional<Color> Tint;
    std::optional<float> Alpha;

    /// The colour on a label of `labelColor`. The label's alpha always counts, so that a fade takes everything.
    Color On(Color labelColor) const;
};

/// The look of a run of characters.
struct RunStyle {
    Font Face = Font::Black;
    FontStyles Styles = FontStyles::Normal;
    TextPaint Paint;
    std::optional<Color> Mark;
    std::optional<HorizontalAlignment> Alignment;
    float SizeScale = 1;
    float SizeOffset = 0;
    int Link = -1;  ///< Index into RichText::Links.
    bool NoBreak = false;

    float SizeAt(float labelSize) const { return labelSize * SizeScale + SizeOffset; }
};

/// A text with its markup taken out and turned into styles.
///
/// Tags: b, i, u, s, color=#RRGGBB[AA] (or just #RRGGBB), alpha=#AA, mark=#RRGGBBAA, size=54 (also +4, 80%, 1.5em),
/// font-weight=800, uppercase, lowercase, smallcaps, align=left|center|right|justified, link=id, nobr, br, noparse.
/// A tag left open lasts to the end, and anything else in angle brackets is ordinary text.
struct RichText {
    std::u32string Characters;
    std::vector<int> StyleIndexes;  ///< One for each character.
    std::vector<RunStyle> Styles;   ///< The first is the label's own.
    std::vector<std::string> Links;

    static RichText Parse(std::string_view markup, const RunStyle& base);

    /// Markup that shows exactly `text`. Anything a player or the server wrote goes through this before it is put
    /// inside other markup.
    static std::string Escape(std::string_view text);

    const RunStyle& StyleOf(int character) const { return Styles[StyleIndexes[character]]; }
    std::string ToUtf8() const;
};

}  // namespace Velkor
