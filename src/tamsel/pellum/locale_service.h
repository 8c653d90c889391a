/*
 * Declares the service that combines the stored locale, the device's settings, the app's languages
 * and the server's lists into one locale.
 */
#pragma once

#include <string>
#include <vector>

#include "tamsel/pellum/i_locale_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Tamsel::Pellum {

/// A language that the app ships.
struct LanguageDefinition {
    std::string Code;
    // Chosen when the device's language is not among the choices; if several are marked, the first
    // in the list wins.
    bool Default = false;
};

/// Keeps the player's locale in the store, and the API caller informed of it.
class LocaleService : public Service::BaseService, public virtual ILocaleService {
public:
    LocaleService(const Service::ServiceUtils& serviceUtils, std::vector<LanguageDefinition> localLanguages);

    Ref<ILocale> Locale() const override { return locale_; }
    void CreateOfflineLocale() override;
    Task<Service::ServiceResponse<>> LoadOrCreatePlayerLocale() override;
    Task<Service::ServiceResponse<std::vector<Ref<ICountry>>>> GetCountries() override;
    Task<Service::ServiceResponse<std::vector<Ref<ILanguage>>>> GetLanguages() override;
    void ChangeCountry(const Ref<ICountry>& country) override;
    void ChangeLanguage(const Ref<ILanguage>& language) override;
    Culture GetCultureInfo() const override;

private:
    std::vector<Ref<ILanguage>> GetLocalLanguages() const;
    Ref<ILanguage> GetDeviceLanguageFromLanguages(const std::vector<Ref<ILanguage>>& languages) const;
    void SaveAndReset() const;

    // Their order is the order in which GetLanguages() offers them.
    std::vector<LanguageDefinition> localLanguages_;
    // LoadOrCreatePlayerLocale(), GetCultureInfo() and both Change methods need this filled by
    // CreateOfflineLocale().
    Ref<ILocale> locale_;
};

}  // namespace Velkor::Tamsel::Pellum
