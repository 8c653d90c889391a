#include "base/culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <memory>
#include <mutex>

#include "base/errors.h"
#include "base/strings.h"

namespace Velkor {
namespace {

std::mutex currentMutex;
Culture current;

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

/// ICU's locale of a culture's name, "pt-BR" or "pt_BR".
icu::Locale LocaleOf(std::string_view name) {
    return icu::Locale(Strings::Replace(name, "-", "_").c_str());
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::FromName(std::string_view name) {
    if (name.empty()) return Invariant();
    Culture culture{.Name = Strings::Replace(name, "_", "-")};
    const icu::Locale locale = LocaleOf(name);

    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    const std::unique_ptr<icu::DateTimePatternGenerator> dates(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) return culture;

    culture.DecimalSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    culture.GroupSeparator = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    culture.ShortDatePattern = ToUtf8(dates->getBestPattern(u"yMd", status));
    // "j" is the hour of the culture's own clock, of 12 or 24 hours.
    culture.LongTimePattern = ToUtf8(dates->getBestPattern(u"jms", status));
    const icu::DateFormatSymbols periods(locale, status);
    int count = 0;
    const icu::UnicodeString* halves = periods.getAmPmStrings(count);
    if (U_FAILURE(status) || count < 2) return culture;
    culture.AmDesignator = ToUtf8(halves[0]);
    culture.PmDesignator = ToUtf8(halves[1]);
    return culture;
}

Culture Culture::Current() {
    const std::lock_guard lock(currentMutex);
    return current;
}

void Culture::SetCurrent(Culture culture) {
    const std::lock_guard lock(currentMutex);
    current = std::move(culture);
}

std::string Culture::PriceText(std::string_view amount, std::string_view currency) const {
    icu::UnicodeString code = icu::UnicodeString::fromUTF8(icu::StringPiece(currency.data(), currency.size()));
    UErrorCode status = U_ZERO_ERROR;
    const icu::CurrencyUnit unit(code.getTerminatedBuffer(), status);
    const icu::number::FormattedNumber price =
        icu::number::NumberFormatter::withLocale(LocaleOf(Name))
            .unit(unit)
            .formatDecimal(icu::StringPiece(amount.data(), amount.size()), status);
    const icu::UnicodeString text = price.toString(status);
    if (U_FAILURE(status))
        throw FormatError("'" + std::string(amount) + " " + std::string(currency) + "' is no price.");
    return ToUtf8(text);
}

std::string Culture::NativeLanguageName(std::string_view name) {
    const icu::Locale locale = LocaleOf(name);
    icu::UnicodeString shown;
    return ToUtf8(locale.getDisplayLanguage(locale, shown));
}

}  // namespace Velkor
