#include "quillo/service/model/settings/consent.h"

#include "base/field_table.h"
#include "quillo/service/endpoints.h"

namespace Velkor::Quillo::Service::Model::Response {

namespace {

using ConsentResponse = ServiceResponse<Ref<Domain::Consent>>;

constexpr int HttpBadRequest = 400;

// The parameters are taken by value because a coroutine keeps them in its frame; references could
// dangle if the caller returned while the download was still running.
Task<ConsentResponse> WithText(Ref<Domain::Consent> consent, Ref<ITextDownloaderService> downloader) {
    // A consent that is not shown skips the download, keeps its empty text and still succeeds.
    if (consent->Show) {
        const auto text = co_await downloader->GetConsentText(consent->ConsentUrl);
        if (!text.Ok) {
            co_return ConsentResponse::CreateRawServiceResponse(
                nullptr, EndPoints::Consent_Get, /*ok=*/false, ServiceResponseStatus::Ok, "",
                /*hasInternet=*/true, /*hasException=*/false, HttpBadRequest, nullptr);
        }
        consent->ConsentText = text.Data;
    }
    co_return ConsentResponse::CreateSuccessEmptyServiceResponse(consent, QuilloServiceCode::TextConsent);
}

}  // namespace

FIELD_TABLE(Consent, (), ConsentUrl, ConsentUrlUpdate, TermsOfServiceUrl, PrivacyPolicyUrl, Show, GoogleCmpEnabled);

Task<ConsentResponse> Consent::ToDomain(const Ref<ITextDownloaderService>& textDownloaderService) const {
    // Made before the download starts, so that a consent that breaks a rule is refused at once.
    const auto consent = New<Domain::Consent>(ConsentUrl, ConsentUrlUpdate, "", TermsOfServiceUrl, PrivacyPolicyUrl,
                                              Show, GoogleCmpEnabled);
    return WithText(consent, textDownloaderService);
}

}  // namespace Velkor::Quillo::Service::Model::Response
