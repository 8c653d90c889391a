/*
 * Reads, prints and multiplies decimals held as an integer and a count of fraction digits. Parsing
 * and multiplication both work in 128 bits and end in TryNarrow, which cuts the result to 18
 * digits or refuses it. TryParse reports a refusal as an empty optional, while Parse and
 * multiplication throw.
 */
#include "base/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/strings.h"

namespace Velkor {
namespace {

using Wide = __int128;

constexpr int MaximumDigits = 18;
constexpr Wide UnitsLimit = 1'000'000'000'000'000'000;

// Fraction digits are cut, not rounded, and digits before the point are never dropped. A negative
// scale is multiplied out, so success leaves a scale from 0 to 18: 15 with scale -1 becomes 150
// with scale 0.
std::optional<Decimal> TryNarrow(Wide units, int scale) {
    const auto isTooLong = [&] { return units >= UnitsLimit || units <= -UnitsLimit; };
    for (; scale > 0 && (scale > MaximumDigits || isTooLong()); --scale) units /= 10;
    for (; scale < 0 && !isTooLong(); ++scale) units *= 10;
    if (isTooLong()) return std::nullopt;
    return Decimal(static_cast<std::int64_t>(units), scale);
}

Decimal Narrow(Wide units, int scale) {
    if (const std::optional<Decimal> result = TryNarrow(units, scale)) return *result;
    throw ArgumentOutOfRangeError("The decimal is too large.");
}

}  // namespace

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    int scale = 0;
    if (const std::size_t mark = text.find_first_of("eE"); mark != std::string_view::npos) {
        const std::optional<int> exponent = Strings::ParseInt(text.substr(mark + 1));
        if (!exponent || *exponent > 400 || *exponent < -400) return std::nullopt;
        scale = -*exponent;
        text = text.substr(0, mark);
    }
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text == ".") return std::nullopt;

    Wide units = 0;
    bool isFraction = false;
    for (const char character : text) {
        if (character == '.' && !std::exchange(isFraction, true)) continue;
        // At the limit a further integer digit is refused, while further fraction digits are still
        // checked but skipped without raising the scale.
        if (character < '0' || character > '9' || (units >= UnitsLimit && !isFraction)) return std::nullopt;
        if (units >= UnitsLimit) continue;
        units = units * 10 + (character - '0');
        if (isFraction) ++scale;
    }
    return TryNarrow(isNegative ? -units : units, scale);
}

Decimal Decimal::Parse(std::string_view text) {
    if (const std::optional<Decimal> number = TryParse(text)) return *number;
    throw FormatError(fmt::format("'{}' is not a decimal number.", text));
}

double Decimal::ToDouble() const {
    return static_cast<double>(Units_) / std::pow(10.0, Scale_);
}

std::string Decimal::ToString() const {
    // Padding to Scale_ + 1 digits keeps a zero before the point: 5 with scale 2 becomes 005, then
    // 0.05.
    std::string digits = fmt::format("{:0{}}", std::abs(Units_), Scale_ + 1);
    if (Scale_ > 0) digits.insert(digits.size() - Scale_, ".");
    return Units_ < 0 ? "-" + digits : digits;
}

Decimal Decimal::operator*(const Decimal& other) const {
    return Narrow(static_cast<Wide>(Units_) * other.Units_, Scale_ + other.Scale_);
}

}  // namespace Velkor
