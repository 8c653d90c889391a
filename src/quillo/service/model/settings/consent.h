#pragma once

#include <string>

#include "quillo/domain/settings/consent.h"
#include "quillo/service/model/conversion.h"
#include "quillo/service/text/i_text_downloader_service.h"

namespace Velkor::Quillo::Service::Model::Response {

/// The answer of consent/get.
struct Consent : IApiModel {
    REFLECTED(Consent);
    /// Downloads the consent's text if it must be shown; a failed download fails the result. A consent that breaks a
    /// rule throws before the task starts, and the task needs nothing of the model.
    Task<ServiceResponse<Ref<Domain::Consent>>> ToDomain(
        const Ref<ITextDownloaderService>& textDownloaderService) const;

    std::string ConsentUrl;
    std::string ConsentUrlUpdate;
    std::string TermsOfServiceUrl;
    std::string PrivacyPolicyUrl;
    bool Show = false;
    bool GoogleCmpEnabled = false;
};

}  // namespace Velkor::Quillo::Service::Model::Response
