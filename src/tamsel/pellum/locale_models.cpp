/*
 * Converts the server's countries and languages to domain objects, whose constructors check the
 * codes further.
 */
#include "tamsel/pellum/locale_models.h"

#include "base/field_table.h"
#include "base/lists.h"

namespace Velkor::Tamsel::Pellum::Model {

FIELD_TABLE(Country, (), Code, Name);
FIELD_TABLE(CountriesList, (), Countries);
FIELD_TABLE(Language, (), Code, Name);
FIELD_TABLE(LanguagesList, (), Languages);

Ref<ICountry> Country::ToDomain() const {
    if (!Code) throw ArgumentError("O código do país não pode ser nulo");
    if (!Name) throw ArgumentError("O nome do país não pode ser nulo");
    // No served country is the default: LocaleService adds its own default entry after these.
    return New<Pellum::Country>(*Code, *Name, false);
}

std::vector<Ref<ICountry>> CountriesList::ToDomain() const {
    return Lists::Select(Countries, &Country::ToDomain);
}

Ref<ILanguage> Language::ToDomain(bool defaultLanguage) const {
    // A blank name or a code of the wrong length throws here, which fails the conversion of the
    // list.
    return New<Pellum::Language>(Code, Name, defaultLanguage);
}

}  // namespace Velkor::Tamsel::Pellum::Model
