/*
 * Builds the request for each legal text and passes it to one shared Download, which turns the
 * HTTP caller's answer into a service response.
 */
#include "quillo/service/text/text_downloader_service.h"

#include "quillo/domain/config/config.h"
#include "quillo/service/config/i_config_service.h"
#include "tamsel/service/http_caller.h"

namespace Velkor::Quillo::Service {

Task<ServiceResponse<std::string>> TextDownloaderService::GetDataManagementText() {
    const std::string url = GetService<IConfigService>()->Config()->EnvConfig->ManageDataUrl;
    co_return co_await Download(QuilloServiceUriCode::Text_DataManagement(url));
}

Task<ServiceResponse<std::string>> TextDownloaderService::GetConsentText(std::string consentUrl) {
    return Download(QuilloServiceUriCode::Text_Consent(std::move(consentUrl)));
}

Task<ServiceResponse<std::string>> TextDownloaderService::Download(Tamsel::Service::UriCode uriCode) {
    const auto download = co_await HttpCaller->GetString(uriCode);
    if (download.Fail()) co_return download;
    // A successful answer without a body becomes an empty string, so a caller gets a value
    // whenever the download succeeded.
    co_return {download.Data.value_or(""), download};
}

}  // namespace Velkor::Quillo::Service
