/*
 * Turns whole numbers into short text for display, using integer arithmetic alone, so that a
 * shortened value is cut rather than rounded.
 */
#include "tamsel/util/number_util.h"

#include <fmt/format.h>
#include <cstdint>
#include <cstdlib>

#include "base/format.h"

namespace Velkor::Tamsel::Util::NumberUtil {
namespace {

constexpr int Thousand = 1'000;
constexpr int Million = 1'000'000;
constexpr int Billion = 1'000'000'000;

// Counts whole hundredths of the unit: 1,239,999 in millions is 1239999 / 10000 = 123, printed as
// 1 and 23. A `unit` below 100 would divide by zero.
std::string InUnits(int64_t magnitude, int unit, const Culture& culture) {
    const int64_t hundredths = magnitude / (unit / 100);
    return fmt::format("{}{}{:02}", hundredths / 100, culture.DecimalSeparator, hundredths % 100);
}

}  // namespace

std::string OrdinalSuffix(int number) {
    // The tens digit decides first, so that 11, 12 and 113 get "th" although they end in 1, 2 and
    // 3.
    if (number / 10 % 10 == 1) return "th";
    switch (number % 10) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

// Compares the signed value, so a negative number is None however large its magnitude.
NumberClass GetNumberClass(int number) {
    if (number >= Billion) return NumberClass::Billions;
    if (number >= Million) return NumberClass::Millions;
    return number >= Thousand ? NumberClass::Thousands : NumberClass::None;
}

bool HasDecimalPart(int value, NumberClass numberClass) {
    if (numberClass == NumberClass::Millions) return value % Million > Million / 100;
    return numberClass == NumberClass::Billions && value % Billion > Billion / 100;
}

std::string ToDisplayableValue(int value, std::string_view locale, bool showPrefix) {
    const Culture culture = Culture::FromName(locale);
    // Widened before taking the magnitude, because the lowest int has no positive counterpart in
    // an int.
    const int64_t magnitude = std::abs(static_cast<int64_t>(value));
    const std::string sign = showPrefix && value < 0 ? "-" : "";
    if (magnitude >= Billion) return sign + InUnits(magnitude, Billion, culture) + "B";
    if (magnitude >= Million) return sign + InUnits(magnitude, Million, culture) + "M";
    return sign + Strings::Format(culture, "{0:###,##0}", magnitude);
}

}  // namespace Velkor::Tamsel::Util::NumberUtil
