/*
 * Converts the ad-free status to the domain, either as the short summary or as the full form with
 * its match counts.
 */
#include "quillo/service/model/config/no_ads_config.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(NoAdsConfigResumo, (), Remaining, ExpirationDate, Active);
FIELD_TABLE(NoAdsConfig, (NoAdsConfigResumo), PartidasComNoAds, PartidasJogadas);

Ref<Domain::NoAdsConfigResumo> NoAdsConfigResumo::ToDomain() const {
    return New<Domain::NoAdsConfigResumo>(Remaining, ExpirationDate, Active);
}

Ref<Domain::NoAdsConfig> NoAdsConfig::ToDomain() const {
    // The two counts go first, ahead of the inherited fields.
    return New<Domain::NoAdsConfig>(PartidasComNoAds, PartidasJogadas, Remaining, ExpirationDate, Active);
}

}  // namespace Velkor::Quillo::Service::Model::Response
