#pragma once

#include <vector>

#include "base/culture.h"
#include "base/task.h"
#include "tamsel/core/i_service.h"
#include "tamsel/pellum/locale.h"
#include "tamsel/service/service_response.h"

namespace Velkor::Tamsel::Pellum {

/// Settles the player's language and country.
class ILocaleService : public virtual Core::IService, public virtual Core::IBootable {
public:
    /// Null until CreateOfflineLocale() has run.
    virtual Ref<ILocale> Locale() const = 0;
    /// Takes the stored locale or the device's language. No call to the server is possible before this.
    virtual void CreateOfflineLocale() = 0;
    /// Checks the locale against the server's lists, when it is new or its language has changed.
    virtual Task<Service::ServiceResponse<>> LoadOrCreatePlayerLocale() = 0;
    /// The server's countries and, last, an empty one that is the default.
    virtual Task<Service::ServiceResponse<std::vector<Ref<ICountry>>>> GetCountries() = 0;
    /// The languages that both the app and the server have.
    virtual Task<Service::ServiceResponse<std::vector<Ref<ILanguage>>>> GetLanguages() = 0;
    // Both save the change and reset the application.
    virtual void ChangeCountry(const Ref<ICountry>& country) = 0;
    virtual void ChangeLanguage(const Ref<ILanguage>& language) = 0;
    virtual Culture GetCultureInfo() const = 0;
};

}  // namespace Velkor::Tamsel::Pellum
