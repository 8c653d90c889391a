/*
 * Limits the viewings of an ad per day, with the maximum taken from AdsConfig.
 */
#include "quillo/domain/ads/repeatable_ad_count.h"

#include "base/field_table.h"
#include "quillo/domain/config/ads_config.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(Count, (), MaxCounter, Counter, Date);

// Asking can change the state: with 3 of 3 used it refuses, but a day after Date it clears the
// counter and starts a new window.
bool Count::PodeMostrar() {
    if (!FinishedTimeout()) return Counter < MaxCounter;
    Counter = 0;
    UpdateDate();
    return true;
}

FIELD_TABLE(RepeatableAdCount, (), Id, CategoryRewardedCount);

RepeatableAdCount::RepeatableAdCount() {
    Id = Guid::NewGuid();
}

void RepeatableAdCount::SetMaxCount(const AdsConfig& adsConfig) {
    CategoryRewardedCount->SetMaxCounter(adsConfig.Rewarded->RewardCategory->MaxExibicoes);
}

}  // namespace Velkor::Quillo::Domain
