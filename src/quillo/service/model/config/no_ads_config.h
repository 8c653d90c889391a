/*
 * Declares the ad-free status in two sizes, where the full form extends the summary.
 */
#pragma once

#include "quillo/domain/config/no_ads_config.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

struct NoAdsConfigResumo : IApiModel {
    REFLECTED(NoAdsConfigResumo);
    Ref<Domain::NoAdsConfigResumo> ToDomain() const;

    TimeSpan Remaining;
    DateTimeOffset ExpirationDate;
    bool Active = false;
};

struct NoAdsConfig : NoAdsConfigResumo {
    REFLECTED(NoAdsConfig);
    Ref<Domain::NoAdsConfig> ToDomain() const;

    int PartidasComNoAds = 0;
    int PartidasJogadas = 0;
};

}  // namespace Velkor::Quillo::Service::Model::Response
