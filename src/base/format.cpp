/*
 * Turns values into text for a culture and fills composite patterns with them. FormatList walks a
 * pattern and hands each braced item to FormatItem, which picks the argument and passes on the
 * rest of the item as its specifier. FormatArgument::ToString then visits the stored value with a
 * Formatter, whose overloads choose the path by type. Finite numbers with a specifier end in
 * FormatPicture, except for integers in hexadecimal, and FormatPicture takes its rules from
 * ParsePicture.
 */
#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/strings.h"

namespace Velkor {
namespace {

constexpr int DoubleDigits = 15;
// A float is widened to double before it is formatted, so 0.1f would show as 0.100000001490116
// with 15 digits; seven give 0.1.
constexpr int FloatDigits = 7;

struct NumberPicture {
    std::string Prefix;
    std::string Suffix;
    int IntegerDigits = 1;
    int MinimumDecimals = 0;
    int MaximumDecimals = 0;
    bool IsGrouped = false;
};

// The specifier must not be empty, as its first character is read at once; callers deal with the
// empty one first.
NumberPicture ParsePicture(std::string_view specifier) {
    const std::optional<int> count = Strings::ParseInt(specifier.substr(1));
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(specifier.front())));
    if (count || specifier.size() == 1) {
        // Without a count, D means one digit and the others two decimals, so "N" acts as "N2";
        // "F120" is held to 99.
        const int digits = std::clamp(count.value_or(letter == 'D' ? 1 : 2), 0, 99);
        if (letter == 'D') return {.IntegerDigits = std::max(digits, 1)};
        if (letter == 'F' || letter == 'N') {
            return {.MinimumDecimals = digits, .MaximumDecimals = digits, .IsGrouped = letter == 'N'};
        }
    }

    // A picture is cut into prefix, digits and suffix: "#,##0.0# kg" has the integer part "#,##0"
    // and the fraction "0#", which gives one integer digit, one to two decimals, grouping and the
    // suffix " kg".
    const std::size_t first = specifier.find_first_of("#0.");
    const std::size_t last = specifier.find_last_of("#0");
    if (last == std::string_view::npos) throw FormatError(fmt::format("'{}' is not a number format.", specifier));
    const std::string_view digits = specifier.substr(first, last + 1 - first);
    const std::string_view integer = digits.substr(0, digits.find('.'));
    // Without a point the integer part fills digits, and the start is capped because substr throws
    // beyond the end.
    const std::string_view fraction = digits.substr(std::min(integer.size() + 1, digits.size()));
    return {std::string(specifier.substr(0, first)),
            std::string(specifier.substr(last + 1)),
            static_cast<int>(std::ranges::count(integer, '0')),
            static_cast<int>(std::ranges::count(fraction, '0')),
            static_cast<int>(fraction.size()),
            Strings::Contains(integer, ",")};
}

std::string FormatPicture(long double number, std::string_view specifier, const Culture& culture) {
    const NumberPicture picture = ParsePicture(specifier);
    const std::string digits = fmt::format("{:.{}f}", std::fabs(number), picture.MaximumDecimals);
    std::string integer = digits.substr(0, digits.find('.'));
    std::string fraction = digits.substr(std::min(integer.size() + 1, digits.size()));

    while (std::ssize(fraction) > picture.MinimumDecimals && fraction.back() == '0') fraction.pop_back();
    // A lone zero counts as no digits, so 0.5 gives ".5" with "#.##", while "0.##" pads it back to
    // "0.5".
    if (integer == "0") integer.clear();
    if (std::ssize(integer) < picture.IntegerDigits) integer.insert(0, picture.IntegerDigits - integer.size(), '0');
    // Separators go in from the right, so that the positions still to come stay valid: 1234567 is
    // split at 4, then at 1, into 1,234,567.
    for (auto at = std::ssize(integer) - 3; picture.IsGrouped && at > 0; at -= 3) {
        integer.insert(at, culture.GroupSeparator);
    }

    // The rounded digits decide, so a number that rounds to zero loses its sign: -0.004 with "F2"
    // gives 0.00.
    const bool isNegative = number < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return (isNegative ? "-" : "") + picture.Prefix + integer + (fraction.empty() ? "" : culture.DecimalSeparator) +
           fraction + picture.Suffix;
}

std::string FormatReal(double number, int digits, std::string_view specifier, const Culture& culture) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    if (!specifier.empty()) return FormatPicture(number, specifier, culture);
    // Negative zero is replaced by plain zero, which keeps "-0" out of the text.
    return Strings::Replace(fmt::format("{:.{}G}", number == 0 ? 0.0 : number, digits), ".", culture.DecimalSeparator);
}

struct Formatter {
    std::string_view Specifier;
    const Culture& Style;

    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(float number) const { return FormatReal(number, FloatDigits, Specifier, Style); }
    std::string operator()(double number) const { return FormatReal(number, DoubleDigits, Specifier, Style); }
    std::string operator()(TimeSpan span) const {
        return Specifier.empty() ? span.ToString() : span.ToString(Specifier);
    }
    std::string operator()(DateTime date) const {
        return date.ToString(DatePattern(), Style.AmDesignator, Style.PmDesignator);
    }

    std::string operator()(std::int64_t number) const {
        if (Specifier.empty()) return std::to_string(number);
        if (Specifier.front() != 'X' && Specifier.front() != 'x') return FormatPicture(number, Specifier, Style);
        const int width = std::clamp(Strings::ParseInt(Specifier.substr(1)).value_or(1), 1, 99);
        // The cast shows a negative number in two's complement, so -1 gives sixteen f digits even
        // if it began as an int; 10 with "X2" gives 0A.
        const std::string digits = fmt::format("{:0{}x}", static_cast<std::uint64_t>(number), width);
        return Specifier.front() == 'X' ? Strings::ToUpper(digits) : digits;
    }

    std::string operator()(const Decimal& number) const {
        if (!Specifier.empty()) return FormatPicture(number.ToDouble(), Specifier, Style);
        return Strings::Replace(number.ToString(), ".", Style.DecimalSeparator);
    }

    std::string DatePattern() const {
        // The general form, as a date shows without a pattern.
        if (Specifier.empty()) return Style.ShortDatePattern + " " + Style.LongTimePattern;
        return Specifier == "d" ? Style.ShortDatePattern : std::string(Specifier);
    }
};

std::string FormatItem(std::string_view item, const Culture& culture, const std::vector<FormatArgument>& arguments) {
    // Only the first colon splits the item, so later ones stay in the specifier.
    const std::string_view number = item.substr(0, item.find(':'));
    // Text that is no number becomes -1 and so fails the same check as an index past the
    // arguments.
    const int index = Strings::ParseInt(number).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) throw FormatError(fmt::format("No value for '{{{}}}'.", item));
    return arguments[index].ToString(item.substr(std::min(number.size() + 1, item.size())), culture);
}

}  // namespace

FormatArgument::FormatArgument(std::string text) : Value_(std::move(text)) {}
FormatArgument::FormatArgument(std::string_view text) : Value_(std::string(text)) {}
FormatArgument::FormatArgument(const char* text) : Value_(std::string(text)) {}
FormatArgument::FormatArgument(float number) : Value_(number) {}
FormatArgument::FormatArgument(double number) : Value_(number) {}
FormatArgument::FormatArgument(Decimal number) : Value_(number) {}
// Stored as text at once, so a specifier has no effect on it.
FormatArgument::FormatArgument(const Guid& guid) : Value_(guid.ToString()) {}
FormatArgument::FormatArgument(TimeSpan span) : Value_(span) {}
FormatArgument::FormatArgument(DateTime date) : Value_(date) {}
FormatArgument::FormatArgument(const FormatArgument&) = default;
FormatArgument& FormatArgument::operator=(const FormatArgument&) = default;
FormatArgument::~FormatArgument() = default;

// The integral constructor calls this or one of the two setters below after delegating to the text
// constructor, so they replace a Value_ that already exists.
void FormatArgument::SetText(const char* text) {
    Value_ = std::string(text);
}
void FormatArgument::SetCharacter(char32_t character) {
    Value_ = Strings::ToUtf8(character);
}
void FormatArgument::SetInteger(std::int64_t number) {
    Value_ = number;
}

std::string FormatArgument::ToString(std::string_view specifier, const Culture& culture) const {
    return std::visit(Formatter{specifier, culture}, Value_);
}

std::string Strings::FormatList(const Culture& culture, std::string_view pattern,
                                const std::vector<FormatArgument>& arguments) {
    std::string text;
    while (!pattern.empty()) {
        std::size_t length = 1;
        // Doubled braces are tested first, or "{{0}}" would be taken for an item instead of giving
        // "{0}".
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern.front();
            length = 2;
        } else if (pattern.front() == '{') {
            // The item ends at the first closing brace, so a specifier can't contain one.
            const std::size_t end = pattern.find('}');
            if (end == std::string_view::npos) throw FormatError("A brace of the format is not closed.");
            text += FormatItem(pattern.substr(1, end - 1), culture, arguments);
            length = end + 1;
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(length);
    }
    return text;
}

std::string Strings::From(const FormatArgument& value, std::string_view specifier, const Culture& culture) {
    return value.ToString(specifier, culture);
}

}  // namespace Velkor
