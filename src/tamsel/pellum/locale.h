#pragma once

#include <string>

#include "base/ref.h"
#include "tamsel/data_mapper/i_root.h"

namespace Velkor::Tamsel::Pellum {

/// A language that the player can choose. Two are equal when their codes are.
class Language : public DataMapper::IValueObject {
public:
    REFLECTED(Language);

    Language() = default;
    Language(const std::string& locale, std::string name, bool defaultLanguage);

    bool Equals(const Ref<Language>& other) const { return other && Code == other->Code; }

    /// Two lower-case letters.
    std::string Code;
    std::string Name;
    /// The language of those whose own is not offered.
    bool Default = false;
};

/// A country that the player can choose. Two are equal when their codes are.
class Country : public DataMapper::IValueObject {
public:
    REFLECTED(Country);

    Country() = default;
    Country(std::string code, std::string name, bool defaultCountry);

    bool Equals(const Ref<Country>& other) const { return other && Code == other->Code; }

    /// Two letters as the server gives them, or empty for no country in particular.
    std::string Code;
    std::string Name;
    bool Default = false;
};

using ILanguage = Language;
using ICountry = Country;

/// The player's language and country.
class Locale : public DataMapper::IRoot {
public:
    REFLECTED(Locale);

    Locale();
    explicit Locale(Ref<ILanguage> language);

    /// No country has been chosen yet.
    bool MustUpdate() const { return !Country; }
    void SetCountry(Ref<ICountry> country);
    void SetLanguage(Ref<ILanguage> language);

    Ref<ILanguage> Language;
    Ref<ICountry> Country;
    /// The language has changed, so the country's name is in the wrong one.
    bool MustReloadCountry = false;
};

using ILocale = Locale;

}  // namespace Velkor::Tamsel::Pellum
