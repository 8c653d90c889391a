#pragma once

#include <string>
#include <string_view>

namespace Velkor {

/// How a language and region write numbers and dates, and which case rules they follow.
struct Culture {
    std::string Name;  ///< "pt-BR"; empty for the invariant culture.
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string ShortDatePattern = "MM/dd/yyyy";
    /// The time of day with its seconds, on the culture's clock: "h:mm:ss a" where a names the half of the day.
    std::string LongTimePattern = "HH:mm:ss";
    std::string AmDesignator = "AM";
    std::string PmDesignator = "PM";

    static const Culture& Invariant();
    /// Takes "pt", "pt-BR" or "pt_BR".
    static Culture FromName(std::string_view name);

    /// The player's culture; invariant until it is set.
    static Culture Current();
    static void SetCurrent(Culture culture);

    /// An amount of a currency as this culture writes a price: "$5.99" in English, "5,99 $" in German. The amount is
    /// decimal text such as "5.99", and the currency its ISO code.
    std::string PriceText(std::string_view amount, std::string_view currency) const;

    /// The language of a culture's name, in its own words: "Deutsch" for "de-DE". Reads nothing of how the culture
    /// writes numbers and dates.
    static std::string NativeLanguageName(std::string_view name);
};

}  // namespace Velkor
