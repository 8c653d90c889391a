#include "tamsel/plugins/ads/advertisement_factory.h"

#include "tamsel/plugins/ads/editor_ads.h"

namespace Velkor::Tamsel::Plugins::Ads {

// The editor classes, so that the simulation switches work in every build.
Ref<Advertisement> AdvertisementFactory::Create(const AdUnit& adUnit,
                                                const Weak<IAdvertisementListener>& listener) const {
    if (adUnit.Type == AdType::Inter) return New<InterstitialEditor>(adUnit, listener);
    if (adUnit.Type == AdType::Rwd) return New<RewardedEditor>(adUnit, listener);
    if (adUnit.Type == AdType::Banner) return New<BannerEditor>(adUnit, listener, BannerPosition_, BackgroundColor_);
    throw InvalidOperationError("Invalid AdType");
}

}  // namespace Velkor::Tamsel::Plugins::Ads
