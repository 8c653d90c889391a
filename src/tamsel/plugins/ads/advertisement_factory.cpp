/*
 * Creates the ad managers and, for them, the ad units and advertisements they work with. Each
 * manager receives this factory, the store set at that moment and the mediation manager, and later
 * calls back through the factory's members for what it needs. SetDatabaseManager must run before a
 * manager is created, because the manager opens a session on the store in its constructor.
 */
#include "tamsel/plugins/ads/advertisement_factory.h"

#include "tamsel/plugins/ads/advertisement_manager.h"
#include "tamsel/plugins/ads/editor_ads.h"

namespace Velkor::Tamsel::Plugins::Ads {

Ref<Advertisement> InterstitialFactory::Create(const Ads::AdUnit& adUnit,
                                               const Weak<IInterstitialListener>& listener) const {
    return New<InterstitialEditor>(adUnit, listener);
}

Ref<Advertisement> RewardedFactory::Create(const Ads::AdUnit& adUnit, const Weak<IRewardedListener>& listener) const {
    return New<RewardedEditor>(adUnit, listener);
}

Ref<Advertisement> BannerFactory::Create(const Ads::AdUnit& adUnit, const Weak<IBannerListener>& listener) const {
    // Position and colour are fixed when the factory is built, so all its banners share them.
    return New<BannerEditor>(adUnit, listener, BannerPosition_, BackgroundColor_);
}

AdUnit AdUnitFactory::Create(AdType type, std::string adUnit, TimeSpan timeout, std::string server,
                             const AdUnitSettings& settings) const {
    // Filled by position, so the order must match the fields of AdUnit.
    return {type, std::move(adUnit), timeout, std::move(server), settings};
}

AdvertisementFactory::AdvertisementFactory(BannerPosition bannerPosition, Color backgroundColor)
    : Banner(bannerPosition, backgroundColor) {}

Ref<InterstitialManager> AdvertisementFactory::CreateInterstitialManager(
    const Ref<MediationSdkManager>& adMediationManager) {
    return New<InterstitialManager>(this, DatabaseManager_, adMediationManager);
}

Ref<RewardedManager> AdvertisementFactory::CreateRewardedManager(const Ref<MediationSdkManager>& adMediationManager) {
    return New<RewardedManager>(this, DatabaseManager_, adMediationManager);
}

Ref<BannerManager> AdvertisementFactory::CreateBannerManager(const Ref<MediationSdkManager>& adMediationManager) {
    return New<BannerManager>(this, DatabaseManager_, adMediationManager);
}

void AdvertisementFactory::SetDatabaseManager(Ref<DataMapper::DatabaseManager> databaseManager) {
    // Managers already made keep the store they were given.
    DatabaseManager_ = std::move(databaseManager);
}

}  // namespace Velkor::Tamsel::Plugins::Ads
