/*
 * Wraps the consent platform for the rest of the game: Init passes through the setting and the
 * private form step, while the debug scene and the privacy options go straight to the platform
 * object.
 */
#pragma once

#include "quillo/service/consent/i_consent_manager_plataform_service.h"
#include "quillo/service/service_base.h"
#include "tamsel/cmp/i_consent_manager_platform.h"

namespace Velkor::Quillo::Service {

class ConsentManagerPlataformService : public BaseService, public virtual IConsentManagerPlataformService {
public:
    explicit ConsentManagerPlataformService(const ServiceUtils& serviceUtils);

    Task<ServiceResponse<>> Init() override;
    void OpenDebugScene() override { ConsentManagerPlatform_->OpenDebugScene(); }
    bool CanShowPrivacyOptionsForm() const override;
    // Does not look at the setting itself; CanShowPrivacyOptionsForm is the check to make
    // beforehand.
    Task<> ShowPrivacyOptionsForm() override { return ConsentManagerPlatform_->ShowPrivacyOptionsForm(); }

private:
    // Called by Init once the platform's own initialisation has succeeded.
    Task<ServiceResponse<>> ShowConsentFormIfRequired();
    /// The platform's answer as a boot step's result.
    ServiceResponse<> ToServiceResponse(bool ok) const;
    bool IsEnabled() const;

    const Ref<Tamsel::Cmp::IConsentManagerPlatform> ConsentManagerPlatform_;
};

}  // namespace Velkor::Quillo::Service
