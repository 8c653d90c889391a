/*
 * Converts the ads section of the configuration, from single ad units and reward placements up to
 * the whole. AdsConfig converts its four parts, and each ad format converts its own ad unit, with
 * Rewarded also converting its placements. Enabled flags are only carried along: a disabled part
 * is converted like any other, so its nested parts must be present too.
 */
#include "quillo/service/model/config/ads_config.h"

#include "base/field_table.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(AdUnitConfig, (), Value, Server, Timeout);
FIELD_TABLE(Banner, (), Enabled, AdUnit);
FIELD_TABLE(Interstitial, (), Enabled, AdUnit);
FIELD_TABLE(RewardPlacementConfig, (), Name, Enabled);
// Name and Enabled come from the base in the parentheses, so only the additions are listed.
FIELD_TABLE(TimedRewardPlacementConfig, (RewardPlacementConfig), Cooldown, Premio);
FIELD_TABLE(RepeatableRewardPlacementConfig, (RewardPlacementConfig), MaxExibicoes, Premio);
FIELD_TABLE(Rewarded, (), Enabled, AdUnit, TimedRewardNoCoins, TimedRewardShopCoins, TimedRewardPlayVidas,
            RewardRevealAnswer, RewardDoubleDaily, RewardLadderRetry, RewardMarathonContinue, RewardDoubleMission,
            RewardCategory, RewardDoubleXp);
FIELD_TABLE(CascataPorCpmConfig, (), Enabled, Rewarded, Interstitial, Banner);
FIELD_TABLE(AdsConfig, (), Banner, Interstitial, Rewarded, CascataPorCpm, ConversionSchemaUrl);

Ref<Domain::AdUnitConfig> AdUnitConfig::ToDomain() const {
    return New<Domain::AdUnitConfig>(Value, Server, Timeout);
}

Ref<Domain::BannerConfig> Banner::ToDomain() const {
    return New<Domain::BannerConfig>(Enabled, AdUnit->ToDomain());
}

Ref<Domain::InterstitalConfig> Interstitial::ToDomain() const {
    return New<Domain::InterstitalConfig>(Enabled, AdUnit->ToDomain());
}

Ref<Domain::RewardPlacementConfig> RewardPlacementConfig::ToDomain() const {
    return New<Domain::RewardPlacementConfig>(Name, Enabled);
}

// The fields of the base go last in the constructor, after the cooldown and the prize.
Ref<Domain::TimedRewardPlacementConfig> TimedRewardPlacementConfig::ToDomain() const {
    return New<Domain::TimedRewardPlacementConfig>(Cooldown, Premio->ToDomain(), Name, Enabled);
}

Ref<Domain::RepeatableRewardPlacementConfig> RepeatableRewardPlacementConfig::ToDomain() const {
    return New<Domain::RepeatableRewardPlacementConfig>(MaxExibicoes, Premio->ToDomain(), Name, Enabled);
}

Ref<Domain::RewardedConfig> Rewarded::ToDomain() const {
    // Named initializers must follow the declaration order of the domain struct, which is why
    // RewardCategory stands before RewardRevealAnswer here.
    return New<Domain::RewardedConfig>(Domain::RewardedConfig{
        .Enabled = Enabled,
        .AdUnit = AdUnit->ToDomain(),
        .TimedRewardNoCoins = TimedRewardNoCoins->ToDomain(),
        .TimedRewardShopCoins = TimedRewardShopCoins->ToDomain(),
        .TimedRewardPlayVidas = TimedRewardPlayVidas->ToDomain(),
        .RewardCategory = RewardCategory->ToDomain(),
        .RewardRevealAnswer = RewardRevealAnswer->ToDomain(),
        .RewardDoubleDaily = RewardDoubleDaily->ToDomain(),
        .RewardLadderRetry = RewardLadderRetry->ToDomain(),
        .RewardMarathonContinue = RewardMarathonContinue->ToDomain(),
        .RewardDoubleMission = RewardDoubleMission->ToDomain(),
        .RewardDoubleXp = RewardDoubleXp->ToDomain(),
    });
}

// The three lists are optional in the model but required here, even when Enabled is false. An
// empty list is not the same as an absent one.
Ref<Domain::WaterfallConfig> CascataPorCpmConfig::ToDomain() const {
    return New<Domain::WaterfallConfig>(Enabled, Required(Rewarded, "rewarded"), Required(Interstitial, "interstitial"),
                                        Required(Banner, "banner"));
}

Ref<Domain::AdsConfig> AdsConfig::ToDomain() const {
    // The schema is passed on as its URL only; nothing is downloaded here.
    return New<Domain::AdsConfig>(Banner->ToDomain(), Interstitial->ToDomain(), Rewarded->ToDomain(),
                                  CascataPorCpm->ToDomain(), ConversionSchemaUrl);
}

}  // namespace Velkor::Quillo::Service::Model::Response
