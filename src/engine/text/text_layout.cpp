/*
 * Breaks shaped text into lines and places its characters, glyphs and decorations in a box whose y
 * axis points up. LineBreaker decides where lines begin and end at one font size; Typesetter has
 * it break the text, cuts what does not fit unless overflow is allowed, then places line after
 * line. Measuring and the search for an automatic size use the same LineBreaker but place nothing,
 * so their lines agree with those that Arrange starts from.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velkor {
namespace {

// In ems.
constexpr float LineHeight = 1.2f;
// A spacing of 5 at size 40 adds 5 * 0.01 * 40 = 2 units.
constexpr float SpacingUnit = 0.01f;
constexpr float RuleThickness = 0.07f;
constexpr float UnderlineHeight = -0.16f;
constexpr float StrikeHeight = 0.24f;

// In layout units. The tolerance lets a box of exactly the measured size hold its text.
constexpr float Tolerance = 0.01f;
constexpr float AutoSizeStep = 0.5f;
constexpr float SmallestSize = 1;

constexpr char32_t Ellipsis = U'\u2026';

// The characters from Begin up to, not including, End. NextLine gives the range and flags, and
// Break adds Width, Size and Top. Break makes no empty line, but Shorten may leave End equal to
// Begin.
struct Line {
    int Begin = 0;
    int End = 0;
    float Width = 0;  ///< Without trailing spaces.
    float Size = 0;   ///< Of its largest character.
    float Top = 0;    ///< Down from the top of the text.
    bool EndsParagraph = false;
    bool SplitsWord = false;
    bool HasEllipsis = false;

    float Bottom() const { return Top + Size * LineHeight; }
    /// A box need not hold the leading, so one as high as the font size is enough for a line.
    bool FitsHeight(float height) const { return Top + Size <= height + Tolerance; }
};

/// Breaks a text into lines at one font size.
class LineBreaker {
public:
    LineBreaker(const ShapedText& text, const TextSettings& settings) : Text_(text), Settings_(settings) {}

    // The floor of 1 keeps every size positive, whatever the settings or a run's own style ask
    // for.
    float SizeOf(int i) const { return std::max(Text_.Source.StyleOf(i).SizeAt(Settings_.FontSize), SmallestSize); }

    // The advance without spacing, which is all that the last character of a line needs to fit.
    float InkAdvance(int i) const { return Text_.Characters[i].Advance * Text_.Characters[i].Scale * SizeOf(i); }

    float Advance(int i) const {
        const ShapedText::Character& character = Text_.Characters[i];
        // Without an advance there is no spacing either, so such a character cannot push its
        // neighbours apart.
        if (character.Advance == 0) return 0;
        const float spacing = Settings_.CharacterSpacing + (character.IsSpace ? Settings_.WordSpacing : 0);
        return InkAdvance(i) + spacing * SpacingUnit * SizeOf(i);
    }

    std::vector<Line> Break(float width) const {
        std::vector<Line> lines;
        float top = 0;
        // NextLine takes at least one character, so the loop ends. An empty text gives no lines,
        // and a required break after the last character opens no further one.
        for (int begin = 0; begin < std::ssize(Text_.Characters); begin = lines.back().End) {
            Line line = NextLine(begin, Settings_.Wrap ? width : std::numeric_limits<float>::infinity());
            line.Top = top;
            line.Width = WidthOf(line);
            for (int i = line.Begin; i < line.End; ++i) line.Size = std::max(line.Size, SizeOf(i));
            const float spacing = Settings_.LineSpacing + (line.EndsParagraph ? Settings_.ParagraphSpacing : 0);
            // Spacing lies below the line, outside Bottom(), so the spacing after the last line
            // counts in no height.
            top = line.Bottom() + spacing * SpacingUnit * line.Size;
            lines.push_back(line);
        }
        return lines;
    }

    /// Drops characters from the end of `line` until it fits, with an ellipsis if one is asked for.
    void Shorten(Line& line, float width) const {
        line.HasEllipsis = Settings_.Overflow == TextOverflow::Ellipsis;
        // Keeps SetLine from stretching what is left of a justified line.
        line.EndsParagraph = true;
        float used = 0;
        int end = line.Begin;
        // This width stands if not even the first character fits: the line is then the ellipsis
        // alone, or empty.
        line.Width = line.HasEllipsis ? EllipsisAfter(line.Begin).Advance * SizeOf(line.Begin) : 0;
        for (int i = line.Begin; i < line.End; ++i) {
            used += Advance(i);
            // With a width of 100, advances of 30 and an ellipsis of 20, the totals are 50, 80 and
            // 110: two characters stay and the width is 80.
            const float total = used + (line.HasEllipsis ? EllipsisAfter(i).Advance * SizeOf(i) : 0);
            if (total > width + Tolerance) break;
            // A space does not move the end, so the ellipsis follows a visible character directly.
            if (Text_.Characters[i].IsSpace) continue;
            end = i + 1;
            line.Width = total;
        }
        line.End = end;
    }

    ShapedGlyph EllipsisAfter(int i) const {
        // The advance is per unit of font size, so callers multiply it by SizeOf(i).
        return FaceFor(Text_.Source.StyleOf(i), Ellipsis).Shape({&Ellipsis, 1}, 0, 1).front();
    }

private:
    Line NextLine(int begin, float width) const {
        const int count = static_cast<int>(Text_.Characters.size());
        float used = 0;
        int lastBreak = begin;
        for (int i = begin; i < count; ++i) {
            const ShapedText::Character& character = Text_.Characters[i];
            // Spaces and characters without an advance never force a new line; they may hang past
            // the edge.
            const bool takesRoom = !character.IsSpace && character.Advance > 0;
            // The test of i > begin lets a first character that is too wide stand alone, rather
            // than yield an empty line forever.
            if (i > begin && takesRoom && used + InkAdvance(i) > width + Tolerance) {
                // In a width of 100 with advances of 15, "aaaa bbbb" overflows at its seventh
                // character (90 + 15) and goes back to the break after the space. With no break to
                // go back to, the word is split.
                return {.Begin = begin, .End = lastBreak > begin ? lastBreak : i, .SplitsWord = lastBreak == begin};
            }
            used += Advance(i);
            if (character.After == ShapedText::Break::Required) {
                return {.Begin = begin, .End = i + 1, .EndsParagraph = true};
            }
            if (character.After == ShapedText::Break::Allowed) lastBreak = i + 1;
        }
        return {.Begin = begin, .End = count, .EndsParagraph = true};
    }

    float WidthOf(const Line& line) const {
        float used = 0;
        float width = 0;
        for (int i = line.Begin; i < line.End; ++i) {
            // The width moves on only at visible characters, so spaces count between words but not
            // at the end.
            if (!Text_.Characters[i].IsSpace) width = used + InkAdvance(i);
            used += Advance(i);
        }
        return width;
    }

    const ShapedText& Text_;
    const TextSettings& Settings_;
};

/// Places the characters of broken lines.
class Typesetter {
public:
    Typesetter(const ShapedText& text, const TextSettings& settings, const Rect& box)
        : Text_(text), Settings_(settings), Box_(box), Breaker_(text, settings) {}

    // Can be called only once, as it moves Layout_ out. Cut has to come before Top, which goes by
    // the lines that remain.
    TextLayout Set() {
        std::vector<Line> lines = Breaker_.Break(Box_.Width);
        if (Settings_.Overflow != TextOverflow::Overflow) Cut(lines);
        Layout_.FontSize = Settings_.FontSize;
        if (lines.empty()) {
            Layout_.Bounds = {Left(Settings_.Horizontal, 0), Box_.Y + Box_.Height / 2, 0, 0};
            return std::move(Layout_);
        }

        // Needed by BaselineDepth, so it is set before Top and SetLine. The first style's value
        // serves all lines.
        CapHeight_ = FaceFor(Text_.Source.Styles.front(), U'H').CapHeight();
        const float top = Top(lines);
        // Line.Top counts downwards and the box upwards, hence the subtraction.
        for (const Line& line : lines) SetLine(line, top - line.Top);
        Layout_.Bounds = Layout_.Lines.front();
        for (const Rect& line : Layout_.Lines) Layout_.Bounds = Layout_.Bounds.Union(line);
        return std::move(Layout_);
    }

private:
    // Lines go from the bottom up, but the first stays even if it is too high for the box.
    void Cut(std::vector<Line>& lines) {
        const std::size_t all = lines.size();
        while (lines.size() > 1 && !lines.back().FitsHeight(Box_.Height)) lines.pop_back();
        for (Line& line : lines) {
            // The last line left is shortened even if it fits, so that its ellipsis can stand for
            // the lines dropped below it.
            const bool hidesMore = &line == &lines.back() && lines.size() < all;
            if (!hidesMore && line.Width <= Box_.Width + Tolerance) continue;
            Breaker_.Shorten(line, Box_.Width);
            Layout_.IsTruncated = true;
        }
    }

    // The line being set: SetLine adds its rectangle to Lines only at its end.
    int LineIndex() const { return static_cast<int>(Layout_.Lines.size()); }

    // At size 40 with a cap height of 0.7 the line is 48 high and the baseline 38 down, which
    // leaves 10 both above and below the capitals.
    float BaselineDepth(const Line& line) const { return line.Size * (LineHeight + CapHeight_) / 2; }

    float Top(const std::vector<Line>& lines) const {
        const float middle = Box_.Y + Box_.Height / 2;
        switch (Settings_.Vertical) {
            case VerticalAlignment::Top:
                return Box_.Y + Box_.Height;
            case VerticalAlignment::Bottom:
                return Box_.Y + lines.back().Bottom();
            case VerticalAlignment::Baseline:
                return middle + BaselineDepth(lines.front());
            case VerticalAlignment::Capline:
                // Capitals are centred in their line, so centring the first line centres its
                // capitals.
                return middle + lines.front().Bottom() / 2;
            default:
                return middle + lines.back().Bottom() / 2;
        }
    }

    float Left(HorizontalAlignment alignment, float width) const {
        if (alignment == HorizontalAlignment::Center) return Box_.X + (Box_.Width - width) / 2;
        return alignment == HorizontalAlignment::Right ? Box_.X + Box_.Width - width : Box_.X;
    }

    /// What each space of a justified line gains.
    float Stretch(const Line& line) const {
        // Trailing spaces are not in Width, so they take no share: 30 units left over and three
        // inner spaces give 10 each.
        int end = line.End;
        while (end > line.Begin && Text_.Characters[end - 1].IsSpace) --end;
        const auto first = Text_.Characters.begin();
        const auto spaces = std::count_if(first + line.Begin, first + end, [](const auto& c) { return c.IsSpace; });
        return spaces > 0 ? (Box_.Width - line.Width) / static_cast<float>(spaces) : 0;
    }

    void SetLine(const Line& line, float top) {
        // The style at the start of the line decides for the whole line, before the label's own
        // setting. Begin is a valid index even if Shorten left nothing.
        const auto alignment = Text_.Source.StyleOf(line.Begin).Alignment.value_or(Settings_.Horizontal);
        const float stretch = alignment == HorizontalAlignment::Justified && !line.EndsParagraph ? Stretch(line) : 0;
        const float baseline = top - BaselineDepth(line);
        const float height = line.Size * LineHeight;
        const float left = Left(alignment, line.Width);
        const float right = left + (stretch > 0 ? Box_.Width : line.Width);

        float x = left;
        for (int i = line.Begin; i < line.End; ++i) {
            const float advance = Breaker_.Advance(i) + (Text_.Characters[i].IsSpace ? stretch : 0);
            Layout_.Characters.push_back({.Code = Text_.Source.Characters[i],
                                          .BottomLeft = {x, top - height},
                                          .TopRight = {x + advance, top},
                                          .Line = LineIndex(),
                                          .Link = Text_.Source.StyleOf(i).Link});
            if (!Text_.Characters[i].IsSpace) SetGlyphs(i, {x, baseline});
            // Trailing spaces start at or past the right edge and so get no underline or
            // highlight.
            if (x < right - Tolerance) Decorate(i, {x, top - height, advance, height}, baseline);
            x += advance;
        }
        // Takes the style of the last character kept, or of the first one dropped if none was. The
        // ellipsis adds a glyph but no entry in Characters.
        if (line.HasEllipsis) SetEllipsis(std::max(line.End - 1, line.Begin), {x, baseline});
        Layout_.Lines.push_back({left, top - height, right - left, height});
    }

    void SetGlyphs(int i, Vector2 pen) {
        const ShapedText::Character& character = Text_.Characters[i];
        // The pen moves by the same scaled size as the offsets, so several glyphs of one character
        // keep their shaped places.
        const float size = Breaker_.SizeOf(i) * character.Scale;
        for (int n = 0; n < character.GlyphCount; ++n) {
            const ShapedGlyph& glyph = Text_.Glyphs[character.FirstGlyph + n];
            Layout_.Glyphs.push_back({character.Face, glyph.Id, pen + glyph.Offset * size, size, LineIndex(),
                                      Text_.Source.StyleOf(i).Paint});
            pen.x += glyph.Advance * size;
        }
    }

    void SetEllipsis(int after, Vector2 pen) {
        const RunStyle& style = Text_.Source.StyleOf(after);
        Layout_.Glyphs.push_back({&FaceFor(style, Ellipsis), Breaker_.EllipsisAfter(after).Id, pen,
                                  Breaker_.SizeOf(after), LineIndex(), style.Paint});
    }

    void Decorate(int i, const Rect& cell, float baseline) {
        const RunStyle& style = Text_.Source.StyleOf(i);
        // The character's Scale is left out, so rules keep one height and thickness across a run.
        // At size 50 an underline starts 8 below the baseline and is 3.5 thick.
        const float size = Breaker_.SizeOf(i);
        const auto addRule = [&](float height) {
            Layout_.Decorations.push_back(
                {{cell.X, baseline + height * size, cell.Width, RuleThickness * size}, style.Paint});
        };
        if (style.Mark) Layout_.Decorations.push_back({cell, {style.Mark, std::nullopt}});
        if (HasFlag(style.Styles, FontStyles::Underline)) addRule(UnderlineHeight);
        if (HasFlag(style.Styles, FontStyles::Strikethrough)) addRule(StrikeHeight);
    }

    const ShapedText& Text_;
    const TextSettings& Settings_;
    const Rect Box_;
    const LineBreaker Breaker_;
    TextLayout Layout_;
    float CapHeight_ = 0;
};

// Goes by the lines before any cutting, whatever Overflow says. An empty text fits every box.
bool Fits(const ShapedText& text, const TextSettings& settings, Vector2 box) {
    return std::ranges::all_of(LineBreaker(text, settings).Break(box.x), [&](const Line& line) {
        return !line.SplitsWord && line.Width <= box.x + Tolerance && line.FitsHeight(box.y);
    });
}

}  // namespace

TextLayout TextLayout::Arrange(const ShapedText& text, const TextSettings& settings, const Rect& box) {
    return Typesetter(text, settings, box).Set();
}

// The height is the last line's full 1.2 times its size, more than FitsHeight asks for; an empty
// text measures zero.
Vector2 TextLayout::Measure(const ShapedText& text, const TextSettings& settings, float width) {
    Vector2 size(0);
    for (const Line& line : LineBreaker(text, settings).Break(width))
        size = {std::max(size.x, line.Width), line.Bottom()};
    return size;
}

float TextLayout::LargestFittingSize(const ShapedText& text, TextSettings settings, Vector2 box, float minimum) {
    if (minimum >= settings.FontSize || Fits(text, settings, box)) return settings.FontSize;

    // A binary search in steps from the minimum, which is taken to fit without a test and is
    // returned if nothing larger does.
    int fitting = 0;
    // Rounded up, this step is at or above the size that has just failed, and it is never
    // returned. From 24 to 36 it is 24, and the first size tried is 30.
    int tooLarge = static_cast<int>(std::ceil((settings.FontSize - minimum) / AutoSizeStep));
    while (tooLarge - fitting > 1) {
        const int steps = (fitting + tooLarge) / 2;
        settings.FontSize = minimum + static_cast<float>(steps) * AutoSizeStep;
        (Fits(text, settings, box) ? fitting : tooLarge) = steps;
    }
    return minimum + static_cast<float>(fitting) * AutoSizeStep;
}

}  // namespace Velkor
