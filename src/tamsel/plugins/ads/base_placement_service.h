#pragma once

#include "base/callback.h"
#include "tamsel/plugins/ads/placement.h"

namespace Velkor::Tamsel::Pellum {
class IInternetService;
}

namespace Velkor::Tamsel::Plugins::Ads {

class Advertisement;
class IAdAnalyticsService;
class IPlacementAnalytics;
class BannerManager;
class InterstitialManager;
class RewardedManager;

/// What a placement service is made with.
struct PlacementContext {
    /// The type's newest at that moment. While there is none the service answers false and tracks nothing.
    Ref<Ads::Advertisement> Advertisement;
    Ref<Ads::IAdAnalyticsService> AdAnalyticsService;
    Ref<Ads::InterstitialManager> InterstitialManager;
    Ref<Ads::RewardedManager> RewardedManager;
    Ref<Ads::BannerManager> BannerManager;
    Ref<Pellum::IInternetService> InternetService;
};

/// Joins a placement to the manager of its type, and tracks every step.
class BasePlacementService : public virtual IPlacementService {
protected:
    explicit BasePlacementService(PlacementContext context) : Context(std::move(context)) {}

    bool IsAvailable() const { return Enabled() && Context.Advertisement; }
    /// Whether a show may go ahead, which is then counted.
    bool BeginShow(const IPlacement& placement, bool shouldShowPlacement) const;
    /// Nothing while there is no advertisement to track.
    void Track(void (IPlacementAnalytics::*step)(const Advertisement&) const) const;

    const PlacementContext Context;
};

// `shouldShowPlacement` is the placement's own rule, asked of it by the caller. A show that is refused gives false and
// never calls back.

class BaseInterstitialService : public BasePlacementService, public virtual IBaseInterstitialService {
protected:
    BaseInterstitialService(PlacementContext context, Ref<IInterstitialPlacement> placement);

    bool InternalTryShow(bool shouldShowPlacement, Action<> showCallback);

private:
    void OnClosed(bool failedToShow) const;

    const Ref<IInterstitialPlacement> Placement_;
};

class BaseRewardedService : public BasePlacementService, public virtual IBaseRewardedService {
public:
    // For the screens that present the offer.
    void OfferShown() const;
    void OfferClicked() const;
    void OfferSkipped() const;

protected:
    BaseRewardedService(PlacementContext context, Ref<IRewardedPlacement> placement);

    bool InternalCanShowOffer(bool shouldShowPlacement) const;
    /// The callback hears true when the reward was earned, and also when the ad failed through no fault of the player.
    bool InternalTryShow(bool shouldShowPlacement, Action<bool> showCallback);

private:
    /// Under this placement's name, whatever was asked of the advertisement since.
    void TrackOffer(void (IPlacementAnalytics::*step)(const Advertisement&) const) const;
    void OnClosed(bool failedToShow, bool watched) const;

    const Ref<IRewardedPlacement> Placement_;
};

class BaseBannerService : public BasePlacementService, public virtual IBaseBannerService {
protected:
    BaseBannerService(PlacementContext context, Ref<IBannerPlacement> placement);

    bool InternalTryShow(bool shouldShowPlacement);

private:
    void OnShown(bool refresh) const;

    const Ref<IBannerPlacement> Placement_;
};

}  // namespace Velkor::Tamsel::Plugins::Ads
