/*
 * Finds the cool-down of a rewarded placement by its configured name and sets the time-outs of all
 * four. The names come from AdsConfig, so the lookup follows the configuration rather than fixed
 * strings.
 */
#include "quillo/domain/ads/ads_cooldown.h"

#include "base/field_table.h"
#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/timed_reward_config.h"

namespace Velkor::Quillo::Domain {

FIELD_TABLE(AdsCooldown, (), Id, GameplayInterstitialCooldown, ShopCoinsRewardedCooldown, PlayVidasRewardedCooldown,
            NoCoinsRewardedCooldown);

AdsCooldown::AdsCooldown() {
    Id = Guid::NewGuid();
}

// Hands out the Ref held here, so restarting the result restarts this object's cool-down.
Ref<Cooldown> AdsCooldown::GetRewardedCooldown(const AdsConfig& adsConfig, const std::string& name) const {
    const RewardedConfig& rewarded = *adsConfig.Rewarded;
    if (name == rewarded.TimedRewardShopCoins->Name) return ShopCoinsRewardedCooldown;
    if (name == rewarded.TimedRewardPlayVidas->Name) return PlayVidasRewardedCooldown;
    if (name == rewarded.TimedRewardNoCoins->Name) return NoCoinsRewardedCooldown;
    throw InvalidOperationError("Placement '" + name + "' not supported");
}

// Each SetTimeout counts from this call: 120 seconds remaining end 120 seconds from now. The
// interstitial starts its full configured time-out instead.
void AdsCooldown::SetTimeout(const AdsConfig& adsConfig, const TimedRewardConfig& timedConfig) {
    GameplayInterstitialCooldown->SetTimeout(adsConfig.Interstital->AdUnit->Timeout);
    ShopCoinsRewardedCooldown->SetTimeout(timedConfig.ShopCoins->Remaining);
    PlayVidasRewardedCooldown->SetTimeout(timedConfig.PlayVidas->Remaining);
    NoCoinsRewardedCooldown->SetTimeout(timedConfig.NoCoins->Remaining);
}

}  // namespace Velkor::Quillo::Domain
