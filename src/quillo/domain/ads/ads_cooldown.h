#pragma once

#include <string>

#include "base/ref.h"
#include "quillo/domain/ads/cooldown.h"

namespace Velkor::Quillo::Domain {

class AdsConfig;
class TimedRewardConfig;

/// The four cool-downs that ration the game's ads.
class AdsCooldown : public Tamsel::DataMapper::IRoot {
    REFLECTED(AdsCooldown);

public:
    AdsCooldown();

    /// By the name of a timed placement; throws InvalidOperationError for any other.
    Ref<Cooldown> GetRewardedCooldown(const AdsConfig& adsConfig, const std::string& name) const;
    /// Restarts all four, the rewarded ones with the time that the server says is left.
    void SetTimeout(const AdsConfig& adsConfig, const TimedRewardConfig& timedConfig);

    Ref<Cooldown> GameplayInterstitialCooldown = New<Cooldown>();
    Ref<Cooldown> ShopCoinsRewardedCooldown = New<Cooldown>();
    Ref<Cooldown> PlayVidasRewardedCooldown = New<Cooldown>();
    Ref<Cooldown> NoCoinsRewardedCooldown = New<Cooldown>();
};

using IAdsCooldown = AdsCooldown;

}  // namespace Velkor::Quillo::Domain
