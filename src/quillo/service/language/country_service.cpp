/*
 * Loads the countries through the locale service; a failed answer leaves the earlier list in
 * place.
 */
#include "quillo/service/language/country_service.h"

#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Service {

Task<> CountryService::Load() {
    const auto countries = co_await GetService<Tamsel::Pellum::ILocaleService>()->GetCountries();
    if (countries.Ok) Countries_ = countries.Data;
}

}  // namespace Velkor::Quillo::Service
