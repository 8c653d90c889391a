/*
 * Links the server's answers to the application's handler. The constructor registers this service
 * as the API caller's listener and the email sender's URL handler; pause, reset and URL calls are
 * passed straight on. For an answer, OnApiResponse reports any message, then lets TakeOver decide
 * by status whether the application deals with it instead of the caller.
 */
#include "tamsel/service/base_application_service.h"

#include <fmt/format.h>

#include "base/strings.h"

namespace Velkor::Tamsel::Service {

BaseApplicationService::BaseApplicationService(const ServiceUtils& serviceUtils,
                                               Weak<IBaseApplicationServiceHandler> applicationServiceHandler)
    : BaseService(serviceUtils), ApplicationServiceHandler(std::move(applicationServiceHandler)) {
    // The API caller holds one listener, so an application service made later takes this one's
    // place.
    ApiCaller->SetApiResponseListener(this);
    EmailSender->SetExternalUrlHandler(this);
}

std::string BaseApplicationService::GetVersionAndBuildNumber() const {
    // Version 1.2.0 with build 34 gives "v1.2.0 (34)".
    return fmt::format("v{0} ({1})", TamselSettings->Version, TamselSettings->BuildNumber);
}

void BaseApplicationService::ResetApp() {
    ApplicationServiceHandler->ResetApp();
}

void BaseApplicationService::RegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) {
    ApplicationServiceHandler->RegisterPauseListener(pauseListener);
}

void BaseApplicationService::UnRegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) {
    ApplicationServiceHandler->UnRegisterPauseListener(pauseListener);
}

Ref<Core::ISkipPauseKey> BaseApplicationService::SkipPause(std::source_location caller) {
    // The caller's location is handed on explicitly; leaving it to a default argument here would
    // name this line instead of the original call.
    return ApplicationServiceHandler->SkipPause(caller);
}

void BaseApplicationService::SkipPauseOnce(std::source_location caller) {
    ApplicationServiceHandler->SkipPauseOnce(caller);
}

void BaseApplicationService::OpenUrl(const std::string& url) {
    ApplicationServiceHandler->OpenUrl(url);
}

Task<bool> BaseApplicationService::OnApiResponse(ApiResponse<> response) {
    // An answer that arrives after a reset must not reach the old services: they would write over the new run's data.
    if (!ApplicationServiceHandler) co_return false;
    if (!Strings::IsBlank(response.Msg)) ApplicationServiceHandler->OnMessageReceived(response.Msg);
    // The status counts only when the answer is not ok. Maintenance, for example, makes TakeOver
    // notify the handler and return true, so this gives false and the API caller ends the call as
    // cancelled; Error gives true and the caller gets its failed response.
    co_return response.Ok || !TakeOver(response.Status);
}

bool BaseApplicationService::TakeOver(ApiResponseStatus status) const {
    switch (status) {
        case ApiResponseStatus::Ok:
        case ApiResponseStatus::Error:
        case ApiResponseStatus::InputError:
            return false;
        case ApiResponseStatus::AuthenticationError:
            ApplicationServiceHandler->InvalidPlayer();
            return true;
        case ApiResponseStatus::Maintenance:
            ApplicationServiceHandler->AppInMaintenance();
            return true;
        case ApiResponseStatus::MustUpdate:
            ApplicationServiceHandler->OnNeedToUpdateApp();
            return true;
    }
    // Reached only by a value outside the cases above. The error passes through OnApiResponse to
    // whoever awaits the call.
    throw ArgumentOutOfRangeError("status");
}

}  // namespace Velkor::Tamsel::Service
