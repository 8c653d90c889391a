#pragma once

#include "tamsel/plugins/ads/mediation_ads.h"

namespace Velkor::Tamsel::Plugins::Ads {

/// Makes the advertisement that suits an ad unit.
class AdvertisementFactory {
public:
    AdvertisementFactory(BannerPosition bannerPosition, Color backgroundColor)
        : BannerPosition_(bannerPosition), BackgroundColor_(backgroundColor) {}

    Ref<Advertisement> Create(const AdUnit& adUnit, const Weak<IAdvertisementListener>& listener) const;

private:
    BannerPosition BannerPosition_;
    Color BackgroundColor_;
};

using IAdvertisementFactory = AdvertisementFactory;

}  // namespace Velkor::Tamsel::Plugins::Ads
