#pragma once

#include "quillo/service/service_base.h"
#include "quillo/service/text/i_text_downloader_service.h"

namespace Velkor::Quillo::Service {

/// Fetches the legal texts through the HTTP caller, and keeps no copy.
class TextDownloaderService : public BaseService, public virtual ITextDownloaderService {
public:
    using BaseService::BaseService;

    Task<ServiceResponse<std::string>> GetDataManagementText() override;
    Task<ServiceResponse<std::string>> GetConsentText(std::string consentUrl) override;

private:
    Task<ServiceResponse<std::string>> Download(Tamsel::Service::UriCode uriCode);
};

}  // namespace Velkor::Quillo::Service
