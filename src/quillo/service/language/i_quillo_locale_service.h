#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

/// Settles the player's language and country while the boot goes on.
class IQuilloLocaleService : public virtual IService, public virtual IBootable {
public:
    /// Starts the load without waiting for it.
    virtual void LoadOrCreatePlayerLocale() = 0;
    /// Runs the load again when it has failed.
    virtual Task<ServiceResponse<>> WaitForLoadOrCreatePlayerLocale() = 0;
};

}  // namespace Velkor::Quillo::Service
