/*
 * Declares the models of the ads configuration as a tree: AdsConfig holds the formats, these hold
 * their ad units, and Rewarded also holds its placements. Flags start as false and Refs as null,
 * so a field that is not filled leaves its part disabled or absent.
 */
#pragma once

#include <string>

#include "quillo/domain/config/ads_config.h"
#include "quillo/service/model/conversion.h"

namespace Velkor::Quillo::Service::Model::Response {

// Declared only, since the placements hold it through Ref; the source file includes the definition
// that it needs to convert it.
struct Premio;

struct AdUnitConfig : IApiModel {
    REFLECTED(AdUnitConfig);
    Ref<Domain::AdUnitConfig> ToDomain() const;

    std::string Value;
    std::string Server;
    TimeSpan Timeout;
};

struct Banner : IApiModel {
    REFLECTED(Banner);
    Ref<Domain::BannerConfig> ToDomain() const;

    bool Enabled = false;
    Ref<AdUnitConfig> AdUnit;
};

struct Interstitial : IApiModel {
    REFLECTED(Interstitial);
    Ref<Domain::InterstitalConfig> ToDomain() const;

    bool Enabled = false;
    Ref<AdUnitConfig> AdUnit;
};

struct RewardPlacementConfig : IApiModel {
    REFLECTED(RewardPlacementConfig);
    Ref<Domain::RewardPlacementConfig> ToDomain() const;

    std::string Name;
    bool Enabled = false;
};

struct TimedRewardPlacementConfig : RewardPlacementConfig {
    REFLECTED(TimedRewardPlacementConfig);
    Ref<Domain::TimedRewardPlacementConfig> ToDomain() const;

    TimeSpan Cooldown;
    Ref<Response::Premio> Premio;
};

struct RepeatableRewardPlacementConfig : RewardPlacementConfig {
    REFLECTED(RepeatableRewardPlacementConfig);
    Ref<Domain::RepeatableRewardPlacementConfig> ToDomain() const;

    int MaxExibicoes = 0;
    Ref<Response::Premio> Premio;
};

struct Rewarded : IApiModel {
    REFLECTED(Rewarded);
    Ref<Domain::RewardedConfig> ToDomain() const;

    bool Enabled = false;
    Ref<AdUnitConfig> AdUnit;
    // These three have a cooldown and a prize, unlike the plain placements below.
    Ref<TimedRewardPlacementConfig> TimedRewardNoCoins;
    Ref<TimedRewardPlacementConfig> TimedRewardShopCoins;
    Ref<TimedRewardPlacementConfig> TimedRewardPlayVidas;
    Ref<RewardPlacementConfig> RewardRevealAnswer;
    Ref<RewardPlacementConfig> RewardDoubleDaily;
    Ref<RewardPlacementConfig> RewardLadderRetry;
    Ref<RewardPlacementConfig> RewardMarathonContinue;
    Ref<RewardPlacementConfig> RewardDoubleMission;
    // The only placement with a limit on how often it is shown.
    Ref<RepeatableRewardPlacementConfig> RewardCategory;
    Ref<RewardPlacementConfig> RewardDoubleXp;
};

struct CascataPorCpmConfig : IApiModel {
    REFLECTED(CascataPorCpmConfig);
    Ref<Domain::WaterfallConfig> ToDomain() const;

    bool Enabled = false;
    // Within this struct these names mean lists of numbers, not the ad format structs.
    std::optional<std::vector<float>> Rewarded;
    std::optional<std::vector<float>> Interstitial;
    std::optional<std::vector<float>> Banner;
};

struct AdsConfig : IApiModel {
    REFLECTED(AdsConfig);
    Ref<Domain::AdsConfig> ToDomain() const;

    // Response:: is needed because the member has the same name as its type.
    Ref<Response::Banner> Banner;
    Ref<Response::Interstitial> Interstitial;
    Ref<Response::Rewarded> Rewarded;
    Ref<CascataPorCpmConfig> CascataPorCpm;
    std::string ConversionSchemaUrl;
};

}  // namespace Velkor::Quillo::Service::Model::Response
