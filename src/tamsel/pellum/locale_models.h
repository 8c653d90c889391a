/*
 * Describes the server's lists of countries and languages and how their entries become domain
 * objects.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tamsel/pellum/locale.h"
#include "tamsel/service/models.h"

namespace Velkor::Tamsel::Pellum::Model {

struct Country : Service::IApiModel {
    REFLECTED(Country);

    Ref<ICountry> ToDomain() const;

    // Either may be empty, but not null.
    std::optional<std::string> Code = "";
    std::optional<std::string> Name = "";
};

struct CountriesList : Service::IApiModel {
    REFLECTED(CountriesList);

    std::vector<Ref<ICountry>> ToDomain() const;

    std::vector<Country> Countries;
};

struct Language : Service::IApiModel {
    REFLECTED(Language);

    // The answer does not say which language is the default, so the caller passes what the app has
    // defined.
    Ref<ILanguage> ToDomain(bool defaultLanguage) const;

    std::string Code;
    std::string Name;
};

// Has no conversion of its own, because LocaleService first matches the entries against the app's
// languages.
struct LanguagesList : Service::IApiModel {
    REFLECTED(LanguagesList);

    std::vector<Language> Languages;
};

}  // namespace Velkor::Tamsel::Pellum::Model
