#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class Config;
class NoAdsConfigResumo;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// Loads the remote configuration once at boot, and keeps it for the whole run.
class IConfigService : public virtual IService, public virtual IBootable {
public:
    /// Null until a load has succeeded.
    virtual Ref<Domain::Config> Config() const = 0;
    /// Starts the load without waiting for it.
    virtual void LoadConfig() = 0;
    /// Runs the load again when it has failed.
    virtual Task<ServiceResponse<>> WaitForLoadConfigCallCompletion() = 0;
    /// Copies a purchased no-ads state into the configuration.
    virtual void UpdateNoAdsConfig(const Ref<Domain::NoAdsConfigResumo>& noAdsConfig) = 0;
};

}  // namespace Velkor::Quillo::Service
