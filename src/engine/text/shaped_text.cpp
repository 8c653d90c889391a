/*
 * Turns parsed markup into glyphs: it picks a face for each character, shapes each run of one face
 * and then marks where lines may break. ShapeMarkup keeps short results in a table and shares them
 * as constants between callers. One character index ties the source, the characters and the glyphs
 * together, so nothing here may add or remove a character. The table and the line breaker are
 * static and have no lock, so only one thread at a time may shape.
 */
#include "engine/text/shaped_text.h"

#include <fmt/format.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <stdexcept>
#include <unordered_map>

namespace Velkor {
namespace {

constexpr float SmallCapitalScale = 0.8f;
constexpr float SpacesPerTab = 4;

bool EndsLine(char32_t code) {
    return code == U'\n' || code == U'\v' || code == U'\u2028' || code == U'\u2029';
}

bool IsInvisible(char32_t code) {
    return EndsLine(code) || u_charType(static_cast<UChar32>(code)) == U_CONTROL_CHAR;
}

/// One character for one, so that indexes into the text stay valid.
char32_t InCase(char32_t code, FontStyles styles) {
    const auto character = static_cast<UChar32>(code);
    // The single-character mapping leaves a sharp s as it is, since "SS" would take two places.
    if (HasFlag(styles, FontStyles::UpperCase | FontStyles::SmallCaps)) return u_toupper(character);
    return HasFlag(styles, FontStyles::LowerCase) ? u_tolower(character) : code;
}

UBreakIterator* LineBreaker() {
    static UBreakIterator* const breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* opened = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
        if (U_FAILURE(status)) throw std::runtime_error("The line-breaking rules are not installed.");
        return opened;
    }();
    return breaker;
}

void MarkBreaks(ShapedText& text) {
    std::u16string units;
    // ICU counts UTF-16 units, not characters. For a letter, an emoji and a letter this holds 0,
    // 1, 1, 2.
    std::vector<int> characterOfUnit;
    for (int i = 0; i < std::ssize(text.Characters); ++i) {
        const char32_t code = text.Source.Characters[i];
        if (U_IS_BMP(code)) {
            units.push_back(static_cast<char16_t>(code));
        } else {
            units.append({U16_LEAD(code), U16_TRAIL(code)});
        }
        characterOfUnit.resize(units.size(), i);
        if (EndsLine(code)) text.Characters[i].After = ShapedText::Break::Required;
    }

    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaker = LineBreaker();
    // The breaker refers to `units` without copying it, so the string must stay unchanged until
    // the loop ends.
    ubrk_setText(breaker, units.data(), static_cast<int>(units.size()), &status);
    for (int unit = ubrk_next(breaker); unit != UBRK_DONE; unit = ubrk_next(breaker)) {
        // A boundary lies in front of `unit`, so the character before it owns the break. ubrk_next
        // starts beyond 0, so the index is never negative.
        const int before = characterOfUnit[unit - 1];
        ShapedText::Break& after = text.Characters[before].After;
        // A required break is left alone, so a newline ends the line even inside nobr.
        if (after == ShapedText::Break::Never && !text.Source.StyleOf(before).NoBreak) {
            after = ShapedText::Break::Allowed;
        }
    }
}

/// Longer texts seldom come again.
constexpr std::size_t LongestKeptMarkup = 256;
/// Far more than a screen shows; all are let go at once beyond it.
constexpr std::size_t MostKeptTexts = 1024;

void ShapeRun(ShapedText& text, std::u32string_view shown, int begin, int end) {
    for (ShapedGlyph glyph : text.Characters[begin].Face->Shape(shown, begin, end)) {
        const char32_t code = text.Source.Characters[glyph.Character];
        // Invisible characters were shaped as spaces. With a space of 0.25 em a tab becomes 1 em
        // wide, and the others shrink to nothing.
        if (IsInvisible(code)) glyph.Advance *= code == U'\t' ? SpacesPerTab : 0;
        ShapedText::Character& character = text.Characters[glyph.Character];
        if (character.GlyphCount++ == 0) character.FirstGlyph = static_cast<int>(text.Glyphs.size());
        character.Advance += glyph.Advance;
        text.Glyphs.push_back(glyph);
    }
}

}  // namespace

std::shared_ptr<const ShapedText> ShapeMarkup(const std::string& markup, Font face, FontStyles styles) {
    const auto shape = [&] {
        return std::make_shared<const ShapedText>(RichText::Parse(markup, {.Face = face, .Styles = styles}));
    };
    if (markup.size() > LongestKeptMarkup) return shape();
    static std::unordered_map<std::string, std::shared_ptr<const ShapedText>> kept;
    // The slashes keep the numbers apart: 1 and 12 make "1/12/", 11 and 2 make "11/2/".
    std::string key = fmt::format("{}/{}/", static_cast<int>(face), static_cast<int>(styles));
    key += markup;
    std::shared_ptr<const ShapedText>& found = kept[key];
    if (found) return found;
    // The empty slot just made is counted too, so the table is cleared when text 1025 arrives.
    // That destroys the slot behind `found`, hence the new lookup; texts still held elsewhere live
    // on through their shared pointers.
    if (kept.size() > MostKeptTexts) {
        kept.clear();
        return kept[key] = shape();
    }
    return found = shape();
}

const FontFace& FaceFor(const RunStyle& style, char32_t character) {
    const Font font = HasFlag(style.Styles, FontStyles::Bold) ? Font::Black : style.Face;
    return FontFace::For(font, HasFlag(style.Styles, FontStyles::Italic), character);
}

// Source is declared before Characters and so is filled before its size is read.
ShapedText::ShapedText(RichText source) : Source(std::move(source)), Characters(Source.Characters.size()) {
    const int count = static_cast<int>(Characters.size());
    if (count == 0) return;

    // A copy, because ShapeRun and MarkBreaks still need the real tabs and line ends from Source.
    std::u32string shown = Source.Characters;
    for (int i = 0; i < count; ++i) {
        const RunStyle& style = Source.StyleOf(i);
        const char32_t code = Source.Characters[i];
        shown[i] = IsInvisible(code) ? U' ' : InCase(code, style.Styles);
        Characters[i].Face = &FaceFor(style, shown[i]);
        Characters[i].IsSpace = u_isWhitespace(static_cast<UChar32>(shown[i]));
        // Only letters that changed are made smaller: "Ab" gives A at 1 and B at 0.8.
        if (HasFlag(style.Styles, FontStyles::SmallCaps) && shown[i] != code) Characters[i].Scale = SmallCapitalScale;
    }

    // A run ends only where the face changes: a colour or a highlight must not disturb the kerning.
    for (int begin = 0, end = 1; begin < count; ++end) {
        if (end < count && Characters[end].Face == Characters[begin].Face) continue;
        ShapeRun(*this, shown, begin, end);
        begin = end;
    }
    MarkBreaks(*this);
}

}  // namespace Velkor
