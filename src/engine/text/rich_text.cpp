/*
 * Turns markup into characters that each carry the index of a complete style, and characters back
 * into UTF-8. The parser copies text up to the next '<' and then either applies the tag or keeps
 * the bracket as text. An opening tag becomes a function that edits a RunStyle and joins the list
 * of open tags; a closing tag removes its function and replays the others from the base style. New
 * characters take the newest style, so a change appends a style and never edits one in use.
 */
#include "engine/text/rich_text.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "base/strings.h"

namespace Velkor {
namespace {

constexpr std::size_t LongestTag = 2048;
constexpr int LightestBlackWeight = 800;
constexpr std::string_view NoParseEnd = "</noparse>";
constexpr FontStyles CaseStyles = FontStyles::LowerCase | FontStyles::UpperCase | FontStyles::SmallCaps;

using StyleChange = std::function<void(RunStyle&)>;

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted ? value.substr(1, value.size() - 2) : value;
}

void Append(RichText& target, std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 code = 0;
        // The macro moves `at` forward itself and yields U+FFFD for bytes that do not decode, so
        // bad input never stops the parse.
        U8_NEXT_OR_FFFD(bytes, at, length, code);
        target.Characters.push_back(static_cast<char32_t>(code));
        // The parser's constructor puts the base style in first, so this index is at least 0.
        target.StyleIndexes.push_back(static_cast<int>(target.Styles.size()) - 1);
    }
}

std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string, std::string_view> Named = {
        {"black", "#000000"}, {"white", "#FFFFFF"},  {"red", "#FF0000"},    {"green", "#00FF00"},
        {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FF8000"}, {"purple", "#A020F0"},
    };
    if (const auto named = Named.find(Strings::ToLowerAscii(value)); named != Named.end()) value = named->second;
    return value.starts_with('#') ? Color::FromHex(value) : std::nullopt;
}

StyleChange ChangeSize(std::string_view value) {
    // from_chars takes a minus but no plus, so only the plus is removed by hand.
    const bool relative = value.starts_with('+') || value.starts_with('-');
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars also reads "inf" and "nan", which would spoil every later size sum.
    if (error != std::errc() || !std::isfinite(number)) return {};

    const std::string_view unit(end, value.data() + value.size());
    // SizeAt multiplies by the scale and adds the offset. On a label of size 40, "54" gives 0 and
    // 54, so 54; "+4" gives 1 and 4, so 44; "80%" gives 0.8 and 0, so 32.
    float scale = relative ? 1 : 0;
    if (unit == "%" || unit == "em") {
        scale = unit == "%" ? number / 100 : number;
        number = 0;
    } else if (!unit.empty() && unit != "px") {
        return {};
    }
    // Both numbers are replaced, so nested sizes do not multiply: 80% inside 80% is still 80% of
    // the label's size.
    return [=](RunStyle& style) {
        style.SizeScale = scale;
        style.SizeOffset = number;
    };
}

StyleChange ChangeWeight(std::string_view value) {
    int weight = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), weight).ec != std::errc()) return {};
    return [=](RunStyle& style) {
        style.Face = weight >= LightestBlackWeight ? Font::Black : Font::Bold;
        // FaceFor lets the Bold flag override Face, so with the flag left on, a weight of 700
        // would still come out in the black face.
        style.Styles = style.Styles & ~FontStyles::Bold;
    };
}

StyleChange ChangeAlignment(std::string_view value) {
    static const std::map<std::string, HorizontalAlignment> Alignments = {
        {"left", HorizontalAlignment::Left},
        {"center", HorizontalAlignment::Center},
        {"right", HorizontalAlignment::Right},
        {"justified", HorizontalAlignment::Justified},
    };
    const auto found = Alignments.find(Strings::ToLowerAscii(value));
    if (found == Alignments.end()) return {};
    return [alignment = found->second](RunStyle& style) { style.Alignment = alignment; };
}

StyleChange ChangeFlag(const std::string& name) {
    static const std::map<std::string, FontStyles> Flags = {
        {"b", FontStyles::Bold},
        {"i", FontStyles::Italic},
        {"u", FontStyles::Underline},
        {"s", FontStyles::Strikethrough},
        {"lowercase", FontStyles::LowerCase},
        {"uppercase", FontStyles::UpperCase},
        {"smallcaps", FontStyles::SmallCaps},
    };
    const auto found = Flags.find(name);
    if (found == Flags.end()) return {};
    return [flag = found->second](RunStyle& style) {
        // The case styles exclude one another and the inner tag wins. InCase looks for capitals
        // first, so lowercase inside uppercase would otherwise have no effect.
        if (HasFlag(CaseStyles, flag)) style.Styles = style.Styles & ~CaseStyles;
        style.Styles = style.Styles | flag;
    };
}

/// Keeps the open tags in order, so that they may close in any order.
class MarkupParser {
public:
    explicit MarkupParser(const RunStyle& base) { Result_.Styles.push_back(base); }

    RichText Parse(std::string_view rest) {
        for (std::size_t open = rest.find('<'); open != std::string_view::npos; open = rest.find('<')) {
            Append(Result_, rest.substr(0, open));
            rest.remove_prefix(open + 1);
            // The search stops at another '<' as well. In "a < b <i>c" the first bracket meets the
            // second before any '>', so it stays text and the i tag is still found.
            const std::size_t close = rest.substr(0, LongestTag).find_first_of("<>");
            const bool isClosed = close != std::string_view::npos && rest[close] == '>';
            if (isClosed && Strings::ToLowerAscii(rest.substr(0, close)) == "noparse") {
                rest = TakeVerbatim(rest.substr(close + 1));
            } else if (isClosed && Apply(rest.substr(0, close))) {
                rest.remove_prefix(close + 1);
            } else {
                // Only the bracket has been taken from `rest`, so what follows it is read again
                // and may hold tags.
                Append(Result_, "<");
            }
        }
        Append(Result_, rest);
        return std::move(Result_);
    }

private:
    struct OpenTag {
        std::string Name;
        StyleChange Change;
    };

    std::string_view TakeVerbatim(std::string_view rest) {
        // Without an end tag the search returns an empty range at the end, so all the remaining
        // text is taken as it stands.
        const auto end = std::ranges::search(rest, NoParseEnd, {}, Chars::ToLowerAscii);
        Append(Result_, {rest.begin(), end.begin()});
        return {end.end(), rest.end()};
    }

    /// False when `tag` is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) return Close(Strings::ToLowerAscii(tag.substr(1)));
        // The value keeps its '#', which ParseColor needs, and the name lets </color> close the
        // tag.
        if (tag.starts_with('#')) return Open("color", tag);

        const std::size_t equals = tag.find('=');
        const std::string name = Strings::ToLowerAscii(tag.substr(0, equals));
        if (name != "br") return Open(name, equals == std::string_view::npos ? "" : Unquoted(tag.substr(equals + 1)));
        Append(Result_, "\n");
        return true;
    }

    bool Open(const std::string& name, std::string_view value) {
        StyleChange change = ChangeFor(name, value);
        // An unknown name or unreadable value leaves through here before any style is added, and
        // Parse then shows the tag as text.
        if (!change) return false;
        Open_.push_back({name, std::move(change)});
        RunStyle style = Result_.Styles.back();
        Open_.back().Change(style);
        Result_.Styles.push_back(style);
        return true;
    }

    bool Close(const std::string& name) {
        static constexpr std::string_view OtherTags[] = {"color", "alpha", "mark", "size",
                                                         "align", "link",  "nobr", "font-weight"};
        const auto last = std::ranges::find(Open_.rbegin(), Open_.rend(), name, &OpenTag::Name);
        // A closing tag with no partner vanishes if its name is known and is shown otherwise: a
        // stray </b> disappears, </foo> stays.
        if (last == Open_.rend()) return ChangeFlag(name) || std::ranges::count(OtherTags, name) > 0;
        // The base of a reverse iterator lies one past its element, hence the step before the
        // conversion.
        Open_.erase(std::next(last).base());
        // A change cannot be undone, as it does not keep the old value. In "<b><i>x</b>y" closing
        // b replays only i, so y is italic but not bold.
        RunStyle style = Result_.Styles.front();
        for (const OpenTag& tag : Open_) tag.Change(style);
        Result_.Styles.push_back(style);
        return true;
    }

    StyleChange ChangeFor(const std::string& name, std::string_view value) {
        if (name == "size") return ChangeSize(value);
        if (name == "font-weight") return ChangeWeight(value);
        if (name == "align") return ChangeAlignment(value);
        if (name == "nobr") return [](RunStyle& style) { style.NoBreak = true; };
        if (name == "link") {
            Result_.Links.emplace_back(value);
            return [link = static_cast<int>(Result_.Links.size()) - 1](RunStyle& style) { style.Link = link; };
        }
        if (name == "alpha" && value.size() == 3 && value[0] == '#') {
            // The two digits are read as the alpha of a white: #80 becomes FFFFFF80, and only its
            // alpha is kept.
            const auto color = Color::FromHex("FFFFFF" + std::string(value.substr(1)));
            if (color) return [alpha = color->A](RunStyle& style) { style.Paint.Alpha = alpha; };
        }
        if (const auto color = ParseColor(value)) {
            // Clearing Alpha lets the new colour's own alpha count, even inside an alpha tag.
            if (name == "color") return [=](RunStyle& style) { style.Paint = {color, std::nullopt}; };
            if (name == "mark") return [=](RunStyle& style) { style.Mark = color; };
        }
        // Flag tags take no value, so <b=1> is shown as text.
        return value.empty() ? ChangeFlag(name) : StyleChange();
    }

    RichText Result_;
    std::vector<OpenTag> Open_;
};

}  // namespace

Color TextPaint::On(Color labelColor) const {
    Color color = Tint.value_or(labelColor);
    // An alpha tag replaces the tint's alpha, and the label's multiplies either: a tint at 0.5 on
    // a label at 0.5 gives 0.25. With no tag the factor is 1.
    color.A = labelColor.A * Alpha.value_or(Tint ? Tint->A : 1);
    return color;
}

RichText RichText::Parse(std::string_view markup, const RunStyle& base) {
    return MarkupParser(base).Parse(markup);
}

std::string RichText::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '<') {
            // Each bracket is wrapped on its own, because one noparse around the whole text would
            // end early at a </noparse> inside it. A '>' means nothing without an open bracket and
            // needs no wrapping.
            escaped += "<noparse><</noparse>";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string RichText::ToUtf8() const {
    std::string text;
    for (const char32_t code : Characters) {
        std::uint8_t bytes[U8_MAX_LENGTH];
        int length = 0;
        // This macro checks nothing, so Characters must hold valid code points; Append sees to
        // that when it decodes.
        U8_APPEND_UNSAFE(bytes, length, code);
        text.append(bytes, bytes + length);
    }
    return text;
}

}  // namespace Velkor
