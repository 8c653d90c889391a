#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

/// Runs the platform's consent form, where the server's consent settings ask for it.
class IConsentManagerPlataformService : public virtual IService, public virtual IBootable {
public:
    /// The first boot step after the game's own consent screen.
    virtual Task<ServiceResponse<>> Init() = 0;
    virtual void OpenDebugScene() = 0;
    virtual bool CanShowPrivacyOptionsForm() const = 0;
    virtual Task<> ShowPrivacyOptionsForm() = 0;
};

}  // namespace Velkor::Quillo::Service
