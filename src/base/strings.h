#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/culture.h"

namespace Velkor {

/// The general categories of Unicode that the game tells apart.
enum class CharCategory {
    Letter,
    Digit,
    NonSpacingMark,
    Format,
    Surrogate,
    ModifierSymbol,
    OtherSymbol,
    Control,
    Other
};

/// Single code points.
namespace Chars {

CharCategory CategoryOf(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
/// Only A to Z change: for markup and names, which are ASCII.
char ToLowerAscii(char character);

}  // namespace Chars

/// UTF-8 text. Lengths and positions count code points, and malformed bytes read as U+FFFD.
namespace Strings {

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);

int Length(std::string_view text);
/// Throws ArgumentOutOfRangeError.
char32_t CharAt(std::string_view text, int index);
/// Cut short where the text ends.
std::string Substring(std::string_view text, int start, int count = INT32_MAX);

// Case changes map each code point to one code point, so the length stays ("ß" does not become "SS").
std::string ToUpper(std::string_view text, const Culture& culture = Culture::Invariant());
std::string ToLower(std::string_view text, const Culture& culture = Culture::Invariant());
/// Byte for byte, so that positions stay; only A to Z change.
std::string ToLowerAscii(std::string_view text);
/// Each word with a capital, the rest in lower case.
std::string ToTitleCase(std::string_view text, const Culture& culture = Culture::Invariant());
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
/// Alphabetical order in that culture: negative, zero or positive.
int Compare(std::string_view left, std::string_view right, const Culture& culture = Culture::Invariant());

/// Normalisation form D.
std::string Decompose(std::string_view text);
/// Normalisation form C.
std::string Compose(std::string_view text);
/// Decomposes, drops the non-spacing marks and composes again.
std::string RemoveAccents(std::string_view text);

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Invariant, and the whole text must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// A hash of UTF-16 code units that is the same in every run and every version, for numbers that are kept or sent: two
/// accumulators start at 5381 and take the units in turn, each becoming itself × 33 xor the unit; the hash is the first
/// plus the second × 1566083941, wrapping at 32 bits.
std::int32_t StableHash(std::u16string_view units);

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUri(std::string_view text);
std::string UnescapeUri(std::string_view text);

}  // namespace Strings
}  // namespace Velkor
