#pragma once

#include "quillo/service/awaiter.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/game_service.h"

namespace Velkor::Quillo::Service {

/// Loads the remote configuration and keeps it in memory; nothing of it is stored.
class ConfigService : public GameService, public virtual IConfigService {
public:
    using GameService::GameService;

    Ref<Domain::Config> Config() const override { return Config_; }
    void LoadConfig() override;
    Task<ServiceResponse<>> WaitForLoadConfigCallCompletion() override {
        return LoadConfigAwaiter_.GetOrWaitForResultOf();
    }
    void UpdateNoAdsConfig(const Ref<Domain::NoAdsConfigResumo>& noAdsConfig) override;

private:
    Task<ServiceResponse<>> Load();

    Ref<Domain::Config> Config_;
    /// Bought before the configuration came, to be laid over it then.
    Ref<Domain::NoAdsConfigResumo> NoAdsBeforeLoad_;
    Awaiter<> LoadConfigAwaiter_;
};

}  // namespace Velkor::Quillo::Service
