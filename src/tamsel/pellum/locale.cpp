/*
 * Builds the player's language, country and locale, and throws on codes or names that do not fit.
 * The two setters of the locale keep its reload flag in step with what was set last.
 */
#include "tamsel/pellum/locale.h"

#include "base/field_table.h"
#include "base/strings.h"

namespace Velkor::Tamsel::Pellum {
namespace {
constexpr int CodeLength = 2;
}

FIELD_TABLE(Language, (), Code, Name, Default);
FIELD_TABLE(Country, (), Code, Name, Default);
FIELD_TABLE(Locale, (), Id, Language, Country, MustReloadCountry);

// The checks run after the members are filled: "PT" is stored as "pt", and Name must be tested
// because the parameter has been moved from.
Language::Language(const std::string& locale, std::string name, bool defaultLanguage)
    : Code(Strings::ToLower(locale)), Name(std::move(name)), Default(defaultLanguage) {
    if (Strings::IsBlank(locale)) throw ArgumentNullError("locale do language invalido");
    if (Strings::Length(locale) != CodeLength) throw ArgumentError("locale.length do language invalido");
    if (Strings::IsBlank(Name)) throw ArgumentNullError("name do language invalido");
}

Country::Country(std::string code, std::string name, bool defaultCountry)
    : Code(std::move(code)), Name(std::move(name)), Default(defaultCountry) {
    // An empty code passes, as LocaleService needs it for its default country.
    if (!Code.empty() && Strings::Length(Code) != CodeLength) throw ArgumentError("Invalid codigo Length");
}

Locale::Locale() {
    Id = Guid::NewGuid();
}

Locale::Locale(Ref<ILanguage> language) : Locale() {
    SetLanguage(std::move(language));
    // SetLanguage() raised the flag, but there is no country yet whose name could be outdated.
    MustReloadCountry = false;
}

void Locale::SetCountry(Ref<ICountry> country) {
    if (!country) throw ArgumentError("Country can't be null");
    Country = std::move(country);
    MustReloadCountry = false;
}

void Locale::SetLanguage(Ref<ILanguage> language) {
    if (!language) throw ArgumentError("Language can't be null");
    Language = std::move(language);
    MustReloadCountry = true;
}

}  // namespace Velkor::Tamsel::Pellum
