#pragma once

#include "base/task.h"
#include "tamsel/core/i_service.h"
#include "tamsel/service/service_response.h"

namespace Velkor::Tamsel::Pellum {

NAMED_ENUM(InternetState, Ok = 0, NotOk = 1);

/// Knows whether the game server can be reached right now.
class IInternetService : public virtual Core::IService, public virtual Core::IBootable {
public:
    /// What the last probe found; Ok until the first one has answered. Any thread.
    virtual Pellum::InternetState InternetState() const = 0;
    virtual bool HasInternet() const = 0;
    /// Probes from now on: every 10 seconds, and sooner after a failure.
    virtual void StartChecking() = 0;
    virtual Task<Service::ServiceResponse<Pellum::InternetState>> CheckInternet() = 0;
    virtual Task<> TakeDown() = 0;
};

}  // namespace Velkor::Tamsel::Pellum
