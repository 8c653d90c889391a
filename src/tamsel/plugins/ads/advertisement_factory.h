#pragma once

#include "tamsel/plugins/ads/mediation_ads.h"

namespace Velkor::Tamsel::DataMapper {
class DatabaseManager;
}

namespace Velkor::Tamsel::Plugins::Ads {

class BannerManager;
class InterstitialManager;
class MediationSdkManager;
class RewardedManager;

// The advertisements of each kind. They are the ones that honour the simulation switches, so that the flows around ads
// can be tried in every build.

class InterstitialFactory {
public:
    Ref<Advertisement> Create(const AdUnit& adUnit, const Weak<IInterstitialListener>& listener) const;
};

class RewardedFactory {
public:
    Ref<Advertisement> Create(const AdUnit& adUnit, const Weak<IRewardedListener>& listener) const;
};

class BannerFactory {
public:
    BannerFactory(BannerPosition bannerPosition, Color backgroundColor)
        : BannerPosition_(bannerPosition), BackgroundColor_(backgroundColor) {}

    Ref<Advertisement> Create(const AdUnit& adUnit, const Weak<IBannerListener>& listener) const;

private:
    BannerPosition BannerPosition_;
    Color BackgroundColor_;
};

class AdUnitFactory {
public:
    AdUnit Create(AdType type, std::string adUnit, TimeSpan timeout, std::string server,
                  const AdUnitSettings& settings) const;
};

using IInterstitialFactory = InterstitialFactory;
using IRewardedFactory = RewardedFactory;
using IBannerFactory = BannerFactory;
using IAdUnitFactory = AdUnitFactory;

/// Makes the managers, and what they make in turn: ad units and advertisements.
class AdvertisementFactory : public virtual Object {
public:
    AdvertisementFactory(BannerPosition bannerPosition, Color backgroundColor);

    // Each is idle until it is set up.
    Ref<InterstitialManager> CreateInterstitialManager(const Ref<MediationSdkManager>& adMediationManager);
    Ref<RewardedManager> CreateRewardedManager(const Ref<MediationSdkManager>& adMediationManager);
    Ref<BannerManager> CreateBannerManager(const Ref<MediationSdkManager>& adMediationManager);
    /// Where the managers made from here on keep their waterfalls.
    void SetDatabaseManager(Ref<DataMapper::DatabaseManager> databaseManager);

    const IInterstitialFactory Interstitial;
    const IRewardedFactory Rewarded;
    const IBannerFactory Banner;
    const IAdUnitFactory AdUnit;

private:
    Ref<DataMapper::DatabaseManager> DatabaseManager_;
};

using IAdvertisementFactory = AdvertisementFactory;
using IInternalAdvertisementFactory = AdvertisementFactory;

}  // namespace Velkor::Tamsel::Plugins::Ads
