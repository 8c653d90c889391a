/*
 * Handles UTF-8 text by decoding it to code points, working on those and encoding the result
 * again. ToUtf32 and ToUtf8 are the two ends of that path for case changes, trimming and slicing,
 * while normalisation, collation and UTF-16 go through ICU's own string type. Searching,
 * splitting, joining, number parsing and URI escaping stay on bytes and decode nothing. No decoded
 * text is kept between calls, so a caller that reads many characters of one text should decode it
 * once.
 */
#include "base/strings.h"

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "base/errors.h"

namespace Velkor {

CharCategory Chars::CategoryOf(char32_t character) {
    switch (u_charType(static_cast<UChar32>(character))) {
        case U_DECIMAL_DIGIT_NUMBER:
            return CharCategory::Digit;
        case U_NON_SPACING_MARK:
            return CharCategory::NonSpacingMark;
        case U_FORMAT_CHAR:
            return CharCategory::Format;
        case U_SURROGATE:
            return CharCategory::Surrogate;
        case U_MODIFIER_SYMBOL:
            return CharCategory::ModifierSymbol;
        case U_OTHER_SYMBOL:
            return CharCategory::OtherSymbol;
        case U_CONTROL_CHAR:
            return CharCategory::Control;
        default:
            // Letters span several ICU categories, so they are tested last and together; what is
            // left, such as punctuation and spacing combining marks, becomes Other.
            return IsLetter(character) ? CharCategory::Letter : CharCategory::Other;
    }
}

bool Chars::IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}
bool Chars::IsLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character));
}
bool Chars::IsDigit(char32_t character) {
    // Accepts decimal digits of any script, so a character that passes may still be refused by
    // ParseInt, which reads only 0 to 9.
    return u_isdigit(static_cast<UChar32>(character));
}
char32_t Chars::ToUpper(char32_t character) {
    return u_toupper(static_cast<UChar32>(character));
}
char32_t Chars::ToLower(char32_t character) {
    return u_tolower(static_cast<UChar32>(character));
}
char Chars::ToLowerAscii(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

namespace Strings {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

std::string Normalize(std::string_view text, const icu::Normalizer2* (*form)(UErrorCode&)) {
    UErrorCode status = U_ZERO_ERROR;
    return FromIcu(form(status)->normalize(ToIcu(text), status));
}

bool HasDotlessI(const Culture& culture) {
    // Tests the prefix so that names with a region, such as "tr-TR", match too.
    return culture.Name.starts_with("tr") || culture.Name.starts_with("az");
}

char32_t UpperIn(const Culture& culture, char32_t character) {
    return character == U'i' && HasDotlessI(culture) ? U'İ' : Chars::ToUpper(character);
}

char32_t LowerIn(const Culture& culture, char32_t character) {
    return character == U'I' && HasDotlessI(culture) ? U'ı' : Chars::ToLower(character);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // from_chars accepts no leading plus, so one is dropped here. "+-5" keeps its plus and fails;
    // without the second test it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: "12x" yields 12 without an error but stops early, while a number too
    // large for the type is read to its end and reports an error. Empty text is an error as well.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto size = static_cast<std::int32_t>(text.size());
    for (std::int32_t at = 0; at < size;) {
        UChar32 character = 0;
        // The macro moves the position past the bytes it read, so the loop has no step of its own.
        U8_NEXT_OR_FFFD(bytes, at, size, character);
        result.push_back(static_cast<char32_t>(character));
    }
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString units = ToIcu(text);
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::int32_t StableHash(std::u16string_view units) {
    // Unsigned, so that overflow wraps; in signed numbers it would be undefined. For "a" (97) the
    // first accumulator becomes 5381 × 33 xor 97 = 177604, the second stays 5381, and the result
    // is 372029373.
    std::uint32_t hashes[] = {5381, 5381};
    for (std::size_t i = 0; i < units.size(); ++i) hashes[i % 2] = (hashes[i % 2] * 33) ^ units[i];
    return static_cast<std::int32_t>(hashes[0] + hashes[1] * 1566083941u);
}

std::string ToUtf8(std::u32string_view text) {
    // Reserves the longest encoding for each code point, because U8_APPEND_UNSAFE checks no
    // bounds; the resize below cuts off what was not used.
    std::string result(text.size() * U8_MAX_LENGTH, '\0');
    char* bytes = result.data();
    std::size_t size = 0;
    for (char32_t character : text) {
        // Surrogates and values above U+10FFFF have no valid UTF-8 form, and the macro does not
        // check for them.
        if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = ReplacementCharacter;
        U8_APPEND_UNSAFE(bytes, size, character);
    }
    result.resize(size);
    return result;
}

std::string ToUtf8(char32_t character) {
    return ToUtf8(std::u32string_view(&character, 1));
}

int Length(std::string_view text) {
    return static_cast<int>(ToUtf32(text).size());
}

char32_t CharAt(std::string_view text, int index) {
    const std::u32string characters = ToUtf32(text);
    if (index < 0 || index >= std::ssize(characters)) throw ArgumentOutOfRangeError("index");
    return characters[index];
}

std::string Substring(std::string_view text, int start, int count) {
    const std::u32string characters = ToUtf32(text);
    // The clamp keeps substr from throwing: a start past the end gives empty text. A negative
    // start counts as 0 and does not shorten the count, so ("abcd", -2, 3) gives "abc".
    return ToUtf8(characters.substr(std::clamp<std::ptrdiff_t>(start, 0, std::ssize(characters)), std::max(count, 0)));
}

std::string ToUpper(std::string_view text, const Culture& culture) {
    std::u32string characters = ToUtf32(text);
    for (char32_t& character : characters) character = UpperIn(culture, character);
    return ToUtf8(characters);
}

std::string ToLower(std::string_view text, const Culture& culture) {
    std::u32string characters = ToUtf32(text);
    for (char32_t& character : characters) character = LowerIn(culture, character);
    return ToUtf8(characters);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    // The bytes of multi-byte characters all lie outside A to Z, so they pass through unchanged.
    for (char& character : lower) character = Chars::ToLowerAscii(character);
    return lower;
}

std::string ToTitleCase(std::string_view text, const Culture& culture) {
    std::u32string characters = ToUtf32(text);
    bool isInWord = false;
    for (char32_t& character : characters) {
        character = isInWord ? LowerIn(culture, character) : UpperIn(culture, character);
        // An apostrophe or a combining mark carries a word on but cannot begin one: "don't"
        // becomes "Don't", not "Don'T". A digit ends the word, so "3rd" becomes "3Rd".
        const bool continuesWord = character == U'\'' || Chars::CategoryOf(character) == CharCategory::NonSpacingMark;
        isInWord = Chars::IsLetter(character) || (isInWord && continuesWord);
    }
    return ToUtf8(characters);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    // Upper case also joins σ and ς, which both become Σ; lower case would keep them apart. "ß"
    // does not match "ss".
    return ToUpper(left) == ToUpper(right);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

int Compare(std::string_view left, std::string_view right, const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(culture.Name.c_str(), status));
    // Where ICU gives no collator, byte order stands in, which for valid UTF-8 is the order of the
    // code points.
    return U_SUCCESS(status) ? collator->compare(ToIcu(left), ToIcu(right), status) : left.compare(right);
}

std::string Decompose(std::string_view text) {
    return Normalize(text, &icu::Normalizer2::getNFDInstance);
}

std::string Compose(std::string_view text) {
    return Normalize(text, &icu::Normalizer2::getNFCInstance);
}

std::string RemoveAccents(std::string_view text) {
    // Decomposing splits "é" into "e" and a mark that can be dropped. Composing afterwards rejoins
    // what came apart without such marks, as Hangul syllables do. A letter with no decomposition,
    // such as "ø", stays.
    std::u32string characters = ToUtf32(Decompose(text));
    std::erase_if(characters, [](char32_t each) { return Chars::CategoryOf(each) == CharCategory::NonSpacingMark; });
    return Compose(ToUtf8(characters));
}

std::string Trim(std::string_view text) {
    return TrimStart(TrimEnd(text));
}

std::string TrimStart(std::string_view text) {
    std::u32string characters = ToUtf32(text);
    characters.erase(characters.begin(), std::ranges::find_if_not(characters, Chars::IsWhiteSpace));
    return ToUtf8(characters);
}

std::string TrimEnd(std::string_view text) {
    std::u32string characters = ToUtf32(text);
    while (!characters.empty() && Chars::IsWhiteSpace(characters.back())) characters.pop_back();
    return ToUtf8(characters);
}

bool IsBlank(std::string_view text) {
    return std::ranges::all_of(ToUtf32(text), Chars::IsWhiteSpace);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from left to right without overlap, and inserted text is not searched
    // again: "aa" to "b" in "aaa" gives "ba". An empty search text changes nothing, as Split then
    // returns a single piece.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 without shortening the text, and the loop would not end.
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest is added even when empty, so "a," gives "a" and "", and the result has at least one
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so that a later piece equal to the first still gets
        // its separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string EscapeUri(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        // The range test keeps isalnum, which depends on the C locale, to ASCII. Each byte of a
        // longer character is encoded by itself: "é" becomes "%C3%A9".
        const bool isPlain = byte < 0x80 && (std::isalnum(byte) || Contains("-._~", std::string(1, byte)));
        escaped += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string UnescapeUri(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        std::uint8_t byte = 0;
        // Both digits must parse, or the percent sign is kept as plain text: "%41" gives "A", but
        // "%4G" and "100%" stay. A plus is not turned into a space.
        const bool isEscape = text.front() == '%' && text.size() >= 3 &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        plain += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

}  // namespace Strings
}  // namespace Velkor
