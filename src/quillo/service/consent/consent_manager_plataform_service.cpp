/*
 * Runs the consent platform as a boot step and passes the player's choices on to analytics. Init
 * checks the server's setting, has the platform initialise itself and then shows the form, each
 * step only if the one before allows it. The platform's outcome is finally turned into the
 * response type that the other boot steps use.
 */
#include "quillo/service/consent/consent_manager_plataform_service.h"

#include "quillo/domain/settings/consent.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/settings/i_consent_service.h"
#include "tamsel/cmp/consent_manager_platform.h"
#include "tamsel/pellum/i_internet_service.h"

namespace Velkor::Quillo::Service {

// The platform object is made here, once, and lives as long as the service.
ConsentManagerPlataformService::ConsentManagerPlataformService(const ServiceUtils& serviceUtils)
    : BaseService(serviceUtils), ConsentManagerPlatform_(New<Tamsel::Cmp::ConsentManagerPlatform>()) {}

Task<ServiceResponse<>> ConsentManagerPlataformService::Init() {
    // When the setting is off the step counts as done, so that the boot can go on without the
    // platform.
    if (!IsEnabled()) co_return ServiceResponse<>::CreateSuccessEmptyServiceResponse(EndPoints::Consent_Get);
    const auto update = co_await ConsentManagerPlatform_->Init();
    if (update.Fail()) co_return ServiceResponse<>::CreateFailEmptyServiceResponse(EndPoints::Consent_Get);
    co_return co_await ShowConsentFormIfRequired();
}

Task<ServiceResponse<>> ConsentManagerPlataformService::ShowConsentFormIfRequired() {
    const auto form = co_await ConsentManagerPlatform_->ShowConsentFormIfRequired();
    // Tested apart from Ok: choices that came back are reported whatever the outcome, and without
    // any there is nothing to report.
    if (form.Data) {
        GetService<IQuilloAnalyticsService>()->cmp_response(form.Data->PurposeConsents,
                                                            form.Data->PurposeLegitimateInterests);
    }
    co_return ToServiceResponse(form.Ok);
}

ServiceResponse<> ConsentManagerPlataformService::ToServiceResponse(bool ok) const {
    // Read when the form is over, so it tells the connection at that moment, not at the start of
    // the step.
    const bool hasInternet = GetService<Tamsel::Pellum::IInternetService>()->HasInternet();
    // The status is Ok in both cases; the outcome is carried by the ok argument alone.
    return ServiceResponse<>::CreateRawServiceResponse(EndPoints::Consent_Get, ok, ServiceResponseStatus::Ok, "",
                                                       hasInternet, false, std::nullopt, nullptr);
}

bool ConsentManagerPlataformService::CanShowPrivacyOptionsForm() const {
    // The setting comes first, so the platform is not asked while it is switched off.
    return IsEnabled() && ConsentManagerPlatform_->PrivacyOptionsRequired();
}

bool ConsentManagerPlataformService::IsEnabled() const {
    // Read anew at each call, so a changed setting counts from the next call on.
    return GetService<IConsentService>()->Consent()->GoogleCmpEnabled;
}

}  // namespace Velkor::Quillo::Service
