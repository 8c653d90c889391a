#pragma once

#include "tamsel/service/i_base_application_service.h"

namespace Velkor::Quillo::Service {

/// How the game's services and screens reach the application.
class IApplicationService : public virtual Tamsel::Service::IBaseApplicationService {
public:
    virtual void CloseApp() = 0;
    /// Deletes the store and every file, then resets the application.
    virtual void ClearAllData() = 0;
    /// Opens the game's page in the store, for a required update.
    virtual void OpenStoreLink() = 0;
};

}  // namespace Velkor::Quillo::Service
