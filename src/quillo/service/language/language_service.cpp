/*
 * Loads the languages behind an awaiter that the start and the wait share, and finds them by code.
 * UpdateLanguages has to come first, as it gives the awaiter its load.
 */
#include "quillo/service/language/language_service.h"

#include "base/lists.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Service {

using namespace Tamsel::Pellum;

void LanguageService::UpdateLanguages() {
    UpdateLanguagesAwaiter_ = Awaiter<>(Bind(this, &LanguageService::Load));
}

Task<ServiceResponse<>> LanguageService::WaitForUpdateLanguagesCallCompletion() {
    return UpdateLanguagesAwaiter_.GetOrWaitForResultOf();
}

Ref<ILanguage> LanguageService::GetLanguageByCode(const std::string& code) const {
    return Lists::FirstOrDefault(Languages_, [&](const auto& language) { return language->Code == code; });
}

Culture LanguageService::GetCultureInfo(const Ref<ILanguage>& language) const {
    return Culture::FromName(language->Code);
}

Task<ServiceResponse<>> LanguageService::Load() {
    const auto languages = co_await GetService<ILocaleService>()->GetLanguages();
    // A failed load keeps the earlier list; its response still goes back, so the awaiter can tell
    // that it failed.
    if (languages.Ok) Languages_ = languages.Data;
    co_return languages;
}

}  // namespace Velkor::Quillo::Service
