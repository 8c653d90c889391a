/*
 * Keeps the ad-free state and judges its expiry against the current UTC time.
 */
#include "quillo/domain/config/no_ads_config.h"

namespace Velkor::Quillo::Domain {

bool NoAdsConfigResumo::CanExpire() const {
    return ExpirationDate != DateTimeOffset::MinValue();
}

bool NoAdsConfigResumo::DidExpire() const {
    return Active && CanExpire() && DateTimeOffset::UtcNow() > ExpirationDate;
}

// A NoAdsConfig updated this way keeps its match counts.
void NoAdsConfigResumo::Update(const Ref<NoAdsConfigResumo>& other) {
    Remaining = other->Remaining;
    ExpirationDate = other->ExpirationDate;
    Active = other->Active;
}

// Dropping any earlier date makes DidExpire false.
void NoAdsConfigResumo::Activate() {
    Active = true;
    ExpirationDate = DateTimeOffset::MinValue();
}

}  // namespace Velkor::Quillo::Domain
