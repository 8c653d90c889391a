/*
 * Loads the consent settings from the server, fetches the text that belongs to them, and reports
 * the player's acceptance. GetConsent starts the load through an Awaiter, and AcceptConsent relies
 * on its result.
 */
#include "quillo/service/settings/consent_service.h"

#include "quillo/service/account/i_account_service.h"
#include "quillo/service/model/settings/consent.h"
#include "quillo/service/text/i_text_downloader_service.h"

namespace Velkor::Quillo::Service {

using namespace Model;

void ConsentService::GetConsent() {
    GetConsentAwaiter_ = Awaiter<>(Bind(this, &ConsentService::GetConsentCallback));
}

Task<> ConsentService::AcceptConsent() {
    // Consent_ is dereferenced here, so a load must have succeeded before.
    if (!Consent_->Show) co_return;
    const auto answer = co_await ApiCaller->Call(EndPoints::Consent_Accept);
    if (answer.Ok) Consent_->Accept();
}

Task<ServiceResponse<>> ConsentService::GetConsentCallback() {
    const bool withToken = GetService<IAccountService>()->HasToken();
    const auto answer = co_await ApiCaller->Call<Response::Consent>(EndPoints::Consent_Get, withToken);
    const auto downloader = GetService<ITextDownloaderService>();
    // The conversion yields a further task that uses the downloader, so there are two results to
    // check. Consent_ is set only when both are good.
    const auto withText = answer.Convert([&](const auto& record) { return record.ToDomain(downloader); });
    if (!withText.Ok) co_return withText;

    const auto consent = co_await withText.Data;
    if (!consent.Ok) co_return consent;
    Consent_ = consent.Data;
    co_return answer;
}

}  // namespace Velkor::Quillo::Service
