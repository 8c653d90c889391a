#include "quillo/service/config/config_service.h"

#include "quillo/domain/config/config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/service/model/config/config.h"

namespace Velkor::Quillo::Service {

using namespace Domain;
using namespace Model;

void ConfigService::LoadConfig() {
    LoadConfigAwaiter_ = Awaiter<>(Bind(this, &ConfigService::Load));
}

void ConfigService::UpdateNoAdsConfig(const Ref<NoAdsConfigResumo>& noAdsConfig) {
    // A payment that the store hands over during the boot can be answered before the configuration, which the server
    // may have drawn up before it took the payment.
    if (!Config_) {
        NoAdsBeforeLoad_ = NotNull(noAdsConfig, "noAdsConfig");
        return;
    }
    Config_->UpdateNoAdsConfig(noAdsConfig);
}

Task<ServiceResponse<>> ConfigService::Load() {
    const auto answer = co_await ApiCaller->Call<Response::Config>(EndPoints::Config_Get);
    // A configuration that the game cannot hold fails the load, and so makes the boot offer its retry.
    const auto config = answer.ToDomain();
    if (!config.Ok) co_return config;
    Config_ = config.Data;
    if (const auto bought = std::exchange(NoAdsBeforeLoad_, nullptr)) Config_->UpdateNoAdsConfig(bought);
    co_return answer;
}

}  // namespace Velkor::Quillo::Service
