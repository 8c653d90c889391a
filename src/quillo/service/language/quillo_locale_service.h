#pragma once

#include "quillo/service/awaiter.h"
#include "quillo/service/game_service.h"
#include "quillo/service/language/i_quillo_locale_service.h"

namespace Velkor::Quillo::Service {

/// Lets the boot start the load of the player's locale in one step and wait for it in another.
class QuilloLocaleService : public GameService, public virtual IQuilloLocaleService {
public:
    using GameService::GameService;

    void LoadOrCreatePlayerLocale() override;
    Task<ServiceResponse<>> WaitForLoadOrCreatePlayerLocale() override;

private:
    Task<ServiceResponse<>> Load();

    Awaiter<> LoadOrCreatePlayerLocaleAwaiter_;
};

}  // namespace Velkor::Quillo::Service
