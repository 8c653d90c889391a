#pragma once

#include <string>

#include "quillo/service/service_types.h"

namespace Velkor::Quillo::Service {

/// Downloads the legal texts, anew each time, from the addresses that the server gives.
class ITextDownloaderService : public virtual IService, public virtual IBootable {
public:
    /// Needs the remote configuration.
    virtual Task<ServiceResponse<std::string>> GetDataManagementText() = 0;
    virtual Task<ServiceResponse<std::string>> GetConsentText(std::string consentUrl) = 0;
};

}  // namespace Velkor::Quillo::Service
