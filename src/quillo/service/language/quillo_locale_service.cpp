/*
 * Puts the locale service's load behind an awaiter, so that LoadOrCreatePlayerLocale can return at
 * once and the wait can collect the response later. The start must precede the wait.
 */
#include "quillo/service/language/quillo_locale_service.h"

#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Service {

void QuilloLocaleService::LoadOrCreatePlayerLocale() {
    LoadOrCreatePlayerLocaleAwaiter_ = Awaiter<>(Bind(this, &QuilloLocaleService::Load));
}

Task<ServiceResponse<>> QuilloLocaleService::WaitForLoadOrCreatePlayerLocale() {
    return LoadOrCreatePlayerLocaleAwaiter_.GetOrWaitForResultOf();
}

Task<ServiceResponse<>> QuilloLocaleService::Load() {
    return GetService<Tamsel::Pellum::ILocaleService>()->LoadOrCreatePlayerLocale();
}

}  // namespace Velkor::Quillo::Service
