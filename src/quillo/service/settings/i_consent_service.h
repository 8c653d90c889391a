#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class Consent;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Asks the server at every boot whether the player's privacy consent is needed, and reports that it was given.
class IConsentService : public virtual IService, public virtual IBootable {
public:
    /// Null until a load has succeeded.
    virtual Ref<Domain::Consent> Consent() const = 0;
    /// Starts the load without waiting for it.
    virtual void GetConsent() = 0;
    /// Runs the load again when it has failed.
    virtual Task<ServiceResponse<>> WaitForGetConsentCallCompletion() = 0;
    /// A failure is silent: the next boot asks again.
    virtual Task<> AcceptConsent() = 0;
};

}  // namespace Velkor::Quillo::Service
