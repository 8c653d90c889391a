#pragma once

#include "base/enum.h"

namespace Velkor {

/// The weights of the game's typeface: Black for titles and labels, Bold for sentences.
NAMED_ENUM(Font, Bold = 700, Black = 900);

/// Flags. `Bold` sets the text in the heavier font.
NAMED_ENUM(FontStyles, Normal = 0, Bold = 1, Italic = 2, Underline = 4, LowerCase = 8, UpperCase = 16, SmallCaps = 32,
           Strikethrough = 64);

constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr FontStyles operator&(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr FontStyles operator~(FontStyles a) {
    return static_cast<FontStyles>(~static_cast<int>(a));
}

/// Whether `styles` holds any of `flags`.
constexpr bool HasFlag(FontStyles styles, FontStyles flags) {
    return (styles & flags) != FontStyles::Normal;
}

NAMED_ENUM(HorizontalAlignment, Left = 1, Center = 2, Right = 4, Justified = 8);

/// Middle and Midline both centre the capitals. Baseline and Capline put the first line's baseline, or its capitals,
/// in the middle of the box.
NAMED_ENUM(VerticalAlignment, Top = 256, Middle = 512, Bottom = 1024, Baseline = 2048, Midline = 4096, Capline = 8192);

/// The sum of a horizontal and a vertical alignment.
NAMED_ENUM(TextAlignment, TopLeft = 257, Top = 258, TopRight = 260, TopJustified = 264, Left = 513, Center = 514,
           Right = 516, Justified = 520, BottomLeft = 1025, Bottom = 1026, BottomRight = 1028, MidlineLeft = 4097,
           Midline = 4098, MidlineRight = 4100);

/// What becomes of text that does not fit its box.
NAMED_ENUM(TextOverflow, Overflow = 0, Ellipsis = 1, Truncate = 3);

/// The span over which a font material's gradient runs, along one axis.
NAMED_ENUM(TextMapping, Character = 0, Line = 1, Paragraph = 2);

}  // namespace Velkor
