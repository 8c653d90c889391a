#pragma once

#include "tamsel/pellum/i_email_sender.h"
#include "tamsel/service/api_caller.h"
#include "tamsel/service/base_service.h"
#include "tamsel/service/i_base_application_service.h"

namespace Velkor::Tamsel::Service {

/// The base of the one application service. It hears every answer of the server, and lets the application take over
/// for an unknown player, maintenance or a required update.
class BaseApplicationService : public BaseService,
                               public virtual IBaseApplicationService,
                               public virtual IApiResponseListener,
                               public virtual Pellum::IExternalUrlHandler {
public:
    BaseApplicationService(const ServiceUtils& serviceUtils,
                           Weak<IBaseApplicationServiceHandler> applicationServiceHandler);

    std::string GetVersionAndBuildNumber() const override;
    void ResetApp() override;
    void RegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) override;
    void UnRegisterPauseListener(const Ref<Core::IPauseListener>& pauseListener) override;
    Ref<Core::ISkipPauseKey> SkipPause(std::source_location caller = std::source_location::current()) override;
    void SkipPauseOnce(std::source_location caller = std::source_location::current()) override;
    Task<bool> OnApiResponse(ApiResponse<> response) override;
    void OpenUrl(const std::string& url) override;

protected:
    Weak<IBaseApplicationServiceHandler> ApplicationServiceHandler;

private:
    /// False when the status is one that the caller handles itself.
    bool TakeOver(ApiResponseStatus status) const;
};

}  // namespace Velkor::Tamsel::Service
