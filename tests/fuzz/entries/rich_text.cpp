/*
 * Parses the input as rich text and runs it through the layout calls: arranging, measuring and
 * fitting to a box. The first byte picks the style and settings, and the rest is the text. An
 * Error makes the result false; anything else thrown leaves the function.
 */
#include "base/errors.h"
#include "engine/text/text_layout.h"
#include "fuzz/entries.h"

namespace Velkor::Fuzz {

bool LayOutRichText(std::string_view bytes) {
    if (bytes.empty()) return false;
    // Settings share bits, so some come only in pairs: 0x25 gives Bold, size 18, no wrapping,
    // Overflow, Right and a box 300 wide.
    const auto choice = static_cast<unsigned char>(bytes[0]);
    constexpr HorizontalAlignment horizontal[] = {HorizontalAlignment::Left, HorizontalAlignment::Center,
                                                  HorizontalAlignment::Right, HorizontalAlignment::Justified};
    // Overflow stands twice so that the two-bit index has an entry for 3.
    constexpr TextOverflow overflow[] = {TextOverflow::Overflow, TextOverflow::Ellipsis, TextOverflow::Truncate,
                                         TextOverflow::Overflow};

    RunStyle base;
    base.Face = choice & 1 ? Font::Bold : Font::Black;
    try {
        const ShapedText text(RichText::Parse(bytes.substr(1), base));
        const TextSettings settings{.FontSize = 10.0f + static_cast<float>(choice >> 5) * 8,
                                    .CharacterSpacing = choice & 2 ? 5.0f : 0.0f,
                                    .LineSpacing = choice & 2 ? -20.0f : 0.0f,
                                    .Wrap = (choice & 4) == 0,
                                    .Overflow = overflow[(choice >> 3) & 3],
                                    .Horizontal = horizontal[(choice >> 1) & 3],
                                    .Vertical = VerticalAlignment::Middle};
        const Rect box{0, 0, choice & 16 ? 60.0f : 300.0f, 120};
        TextLayout::Arrange(text, settings, box);
        TextLayout::Measure(text, settings, box.Width);
        TextLayout::LargestFittingSize(text, settings, box.Size(), 6);
        text.Source.ToUtf8();
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace Velkor::Fuzz
