#pragma once

#include "quillo/service/application/i_application_service.h"
#include "tamsel/service/base_application_service.h"

namespace Velkor::Quillo::Service {

using IApplicationServiceHandler = Tamsel::Service::IBaseApplicationServiceHandler;

/// The game's application service: what the framework's does, and ending, wiping and quitting the game.
class ApplicationService : public Tamsel::Service::BaseApplicationService, public virtual IApplicationService {
public:
    using BaseApplicationService::BaseApplicationService;

    Task<> ShutdownServices() override;
    void CloseApp() override;
    void ClearAllData() override { ClearAndReset(); }
    void OpenStoreLink() override;

private:
    Task<> ClearAndReset();
};

}  // namespace Velkor::Quillo::Service
