#pragma once

#include <string>

#include "quillo/domain/ads/full_screen_ad_params.h"
#include "tamsel/plugins/ads/placement.h"

// The places in the game where ads appear: their names and their rules.

namespace Velkor::Quillo::Domain {

class Cooldown;
class Count;
class Feature;
class InterstitalConfig;
class OnboardingTutorial;
class PlayerBank;
class PlayerLocal;
class RewardPlacementConfig;
class VidasConfig;
class XpRoadConfig;

/// A rewarded ad that is offered whenever the configuration enables it. Subclasses ask for more, and throw
/// InvalidCastError for parameters that are not theirs.
class RewardedPlacement : public Tamsel::Plugins::Ads::IRewardedPlacement {
public:
    RewardedPlacement(std::string name, Ref<RewardPlacementConfig> rewardPlacementConfig);

    std::string Name() const override { return Name_; }
    virtual bool ShouldShow(const Ref<IFullScreenAdParams>& params) const;

private:
    std::string Name_;
    Ref<RewardPlacementConfig> Config_;
};

/// Comes back some time after it was watched.
class TimedRewardedPlacement : public RewardedPlacement {
public:
    TimedRewardedPlacement(std::string name, Ref<Cooldown> cooldown, Ref<RewardPlacementConfig> rewardPlacementConfig);

    bool ShouldShow(const Ref<IFullScreenAdParams>& params) const override;

private:
    Ref<Cooldown> Cooldown_;
};

/// A free life, for a player who has room for one.
class PlayVidasRewardedPlacement : public TimedRewardedPlacement {
public:
    PlayVidasRewardedPlacement(Ref<Cooldown> cooldown, Ref<RewardPlacementConfig> rewardPlacementConfig,
                               Ref<PlayerBank> playerBank, Ref<VidasConfig> vidasConfig);

    bool AlwaysOffer() const override { return true; }
    bool ShouldShow(const Ref<IFullScreenAdParams>& params) const override;

private:
    Ref<PlayerBank> PlayerBank_;
    Ref<VidasConfig> VidasConfig_;
};

/// Coins in the category setup, a few times a day, once the player has found their feet.
class CategoryCoinsRewardedPlacement : public RewardedPlacement {
public:
    CategoryCoinsRewardedPlacement(Ref<Count> count, Ref<RewardPlacementConfig> rewardPlacement);

    bool ShouldShow(const Ref<IFullScreenAdParams>& params) const override;

private:
    Ref<Count> Count_;
};

/// Right answers for the categories that the player got wrong or half right.
class RevealAnswersRewardedPlacement : public RewardedPlacement {
public:
    explicit RevealAnswersRewardedPlacement(Ref<RewardPlacementConfig> rewardPlacementConfig);

    bool ShouldShow(const Ref<IFullScreenAdParams>& params) const override;
};

/// Twice the XP of a match, once the XP road has unlocked it.
class DoubleXpRewardedPlacement : public RewardedPlacement {
public:
    DoubleXpRewardedPlacement(Ref<RewardPlacementConfig> rewardPlacementConfig, Ref<XpRoadConfig> xpRoadConfig,
                              Ref<Feature> feature, Ref<PlayerLocal> player);

    bool ShouldShow(const Ref<IFullScreenAdParams>& params) const override;

private:
    Ref<XpRoadConfig> XpRoadConfig_;
    Ref<Feature> Feature_;
    Ref<PlayerLocal> Player_;
};

/// An interstitial after a match. All share one cool-down, and none follows a match in which the player has already
/// watched an ad to reveal answers or to go on.
class InterstitialPlacement : public Tamsel::Plugins::Ads::IInterstitialPlacement {
public:
    InterstitialPlacement(std::string name, Ref<Cooldown> cooldown, Ref<InterstitalConfig> interstitalConfig);

    std::string Name() const override { return Name_; }
    virtual bool ShouldShow(const Ref<IFullScreenAdParams>& params) const;

private:
    std::string Name_;
    Ref<Cooldown> Cooldown_;
    Ref<InterstitalConfig> Config_;
};

/// After a classic round, but not during the first one.
class GameplayInterstitialPlacement : public InterstitialPlacement {
public:
    GameplayInterstitialPlacement(Ref<Cooldown> cooldown, Ref<InterstitalConfig> interstitalConfig,
                                  Ref<OnboardingTutorial> onboardingTutorial);

    bool ShouldShow(const Ref<IFullScreenAdParams>& params) const override;

private:
    Ref<OnboardingTutorial> OnboardingTutorial_;
};

/// A banner has a name and no rule.
class BannerPlacement : public Tamsel::Plugins::Ads::IBannerPlacement {
public:
    explicit BannerPlacement(std::string name) : Name_(std::move(name)) {}

    std::string Name() const override { return Name_; }

private:
    std::string Name_;
};

class HomeBannerPlacement : public BannerPlacement {
public:
    HomeBannerPlacement() : BannerPlacement("quillo_home") {}
};

class ConsensusBannerPlacement : public BannerPlacement {
public:
    ConsensusBannerPlacement() : BannerPlacement("quillo_cns") {}
};

class SecretWordBannerPlacement : public BannerPlacement {
public:
    SecretWordBannerPlacement() : BannerPlacement("quillo_sw") {}
};

/// The free coins of the shop: a timed reward, like the others of its kind.
using IShopCoinsRewardedPlacement = TimedRewardedPlacement;

}  // namespace Velkor::Quillo::Domain
