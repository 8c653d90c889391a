#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "base/time_span.h"

namespace Velkor::Quillo::Domain {

class Premio;

/// One ad unit of the mediation service.
class AdUnitConfig {
public:
    /// The unit's id.
    std::string Value;
    std::string Server;
    /// How long a load may take; for the interstitial also the cooldown between two of them.
    TimeSpan Timeout;
};

/// Whether banners run, and from which unit.
class BannerConfig {
public:
    bool Enabled = false;
    Ref<AdUnitConfig> AdUnit;
};

/// Whether interstitials run, and from which unit.
class InterstitalConfig {
public:
    bool Enabled = false;
    Ref<AdUnitConfig> AdUnit;
};

/// A place where a rewarded ad is offered.
class RewardPlacementConfig : public virtual Object {
public:
    RewardPlacementConfig(std::string name, bool enabled) : Name(std::move(name)), Enabled(enabled) {}

    /// By which the server knows the placement's reward.
    std::string Name;
    bool Enabled;
};

/// A placement that comes back some time after it was watched.
class TimedRewardPlacementConfig : public RewardPlacementConfig {
public:
    TimedRewardPlacementConfig(TimeSpan cooldown, Ref<Domain::Premio> premio, std::string name, bool enabled)
        : RewardPlacementConfig(std::move(name), enabled), Cooldown(cooldown), Premio(std::move(premio)) {}

    TimeSpan Cooldown;
    Ref<Domain::Premio> Premio;
};

/// A placement that may be watched a number of times a day.
class RepeatableRewardPlacementConfig : public RewardPlacementConfig {
public:
    RepeatableRewardPlacementConfig(int maxExibicoes, Ref<Domain::Premio> premio, std::string name, bool enabled)
        : RewardPlacementConfig(std::move(name), enabled), MaxExibicoes(maxExibicoes), Premio(std::move(premio)) {}

    int MaxExibicoes;
    Ref<Domain::Premio> Premio;
};

/// Rewarded ads and their placements.
class RewardedConfig {
public:
    bool Enabled = false;
    Ref<AdUnitConfig> AdUnit;
    Ref<TimedRewardPlacementConfig> TimedRewardNoCoins;
    Ref<TimedRewardPlacementConfig> TimedRewardShopCoins;
    Ref<TimedRewardPlacementConfig> TimedRewardPlayVidas;
    Ref<RepeatableRewardPlacementConfig> RewardCategory;
    Ref<RewardPlacementConfig> RewardRevealAnswer;
    Ref<RewardPlacementConfig> RewardDoubleDaily;
    Ref<RewardPlacementConfig> RewardLadderRetry;
    Ref<RewardPlacementConfig> RewardMarathonContinue;
    Ref<RewardPlacementConfig> RewardDoubleMission;
    Ref<RewardPlacementConfig> RewardDoubleXp;
};

/// The CPM floors of each ad format.
class WaterfallConfig {
public:
    bool Enabled = false;
    std::vector<float> RewardedThresholds;
    std::vector<float> InterstitialThresholds;
    std::vector<float> BannerThresholds;
};

/// The advertising section of the configuration.
class AdsConfig {
public:
    Ref<BannerConfig> Banner;
    Ref<InterstitalConfig> Interstital;
    Ref<RewardedConfig> Rewarded;
    Ref<WaterfallConfig> Waterfall;
    /// Empty when there is no conversion schema to download.
    std::string ConversionSchemaUrl;
};

using IAdUnitConfig = AdUnitConfig;
using IBannerConfig = BannerConfig;
using IInterstitalConfig = InterstitalConfig;
using IRewardPlacementConfig = RewardPlacementConfig;
using ITimedRewardPlacementConfig = TimedRewardPlacementConfig;
using IRepeatableRewardPlacementConfig = RepeatableRewardPlacementConfig;
using IRewardedConfig = RewardedConfig;
using IWaterfallConfig = WaterfallConfig;
using IAdsConfig = AdsConfig;

}  // namespace Velkor::Quillo::Domain
