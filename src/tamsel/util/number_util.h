#pragma once

#include <string>
#include <string_view>

namespace Velkor::Tamsel::Util::NumberUtil {

enum class NumberClass { None, Thousands, Millions, Billions };

/// "st", "nd", "rd" or "th".
std::string OrdinalSuffix(int number);
NumberClass GetNumberClass(int number);
/// Whether the millions or billions have a fraction worth showing.
bool HasDecimalPart(int value, NumberClass numberClass);

/// "999", "1,234", "1.23M" or "1.00B" in that locale's separators. Never rounds up; `showPrefix` keeps a minus sign.
std::string ToDisplayableValue(int value, std::string_view locale, bool showPrefix = false);

}  // namespace Velkor::Tamsel::Util::NumberUtil
