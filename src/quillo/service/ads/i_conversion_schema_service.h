#pragma once

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Domain {
class ConversionSchema;
}

namespace Velkor::Quillo::Service {

/// Adds up what this device's ads earn, and reports the band in which the total lies.
class IConversionSchemaService : public virtual IService, public virtual IBootable {
public:
    virtual void BootConversionSchema() = 0;
    /// Downloads the table of bands when its address has changed.
    virtual Task<ServiceResponse<Ref<Domain::ConversionSchema>>> FetchConversionSchema() = 0;
    virtual void OnAdRevenueReceived(double revenue) = 0;
};

}  // namespace Velkor::Quillo::Service
