#include "quillo/service/config/config_service.h"

#include "base/logging.h"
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
    if (!answer.Ok) co_return answer;
    try {
        Config_ = answer.Record->ToDomain();
        if (const auto bought = std::exchange(NoAdsBeforeLoad_, nullptr)) Config_->UpdateNoAdsConfig(bought);
    } catch (const std::exception& error) {
        // As a failed response, it makes the boot offer its retry.
        Log::E(this, error);
        co_return Failure(EndPoints::Config_Get);
    }
    co_return answer;
}

}  // namespace Velkor::Quillo::Service
