#include "tamsel/plugins/ads/base_placement_service.h"

#include "tamsel/pellum/i_internet_service.h"
#include "tamsel/plugins/ads/ad_analytics_service.h"
#include "tamsel/plugins/ads/advertisement_manager.h"

namespace Velkor::Tamsel::Plugins::Ads {

bool BasePlacementService::BeginShow(const IPlacement& placement, bool shouldShowPlacement) const {
    if (!IsAvailable() || !shouldShowPlacement) return false;
    Context.Advertisement->AdInfo.SetPlacement(placement.Name());
    Track(&IPlacementAnalytics::TrackPlacementShowCount);
    return true;
}

void BasePlacementService::Track(void (IPlacementAnalytics::*step)(const Advertisement&) const) const {
    if (Context.Advertisement) (*Context.AdAnalyticsService.*step)(*Context.Advertisement);
}

BaseInterstitialService::BaseInterstitialService(PlacementContext context, Ref<IInterstitialPlacement> placement)
    : BasePlacementService(std::move(context)), Placement_(std::move(placement)) {}

bool BaseInterstitialService::InternalTryShow(bool shouldShowPlacement, Action<> showCallback) {
    if (!BeginShow(*Placement_, shouldShowPlacement)) return false;
    // The caller need not keep the service while the ad plays.
    const auto onClosed = [self = Ref<BaseInterstitialService>(this), showCallback](bool failedToShow) {
        self->OnClosed(failedToShow);
        showCallback();
    };
    if (!Context.InterstitialManager->Show(Placement_->Name(), onClosed)) {
        Track(&IPlacementAnalytics::TrackPlacementShowFail);
        return false;
    }
    Track(&IPlacementAnalytics::TrackPlacementShow);
    Placement_->OnWillAttemptToShow();
    return true;
}

void BaseInterstitialService::OnClosed(bool failedToShow) const {
    Placement_->OnMediationShowCallback(!failedToShow);
    if (!failedToShow) Track(&IPlacementAnalytics::TrackPlacementCloseVideo);
    Track(&IPlacementAnalytics::TrackPlacementWatchedVideo);
}

BaseRewardedService::BaseRewardedService(PlacementContext context, Ref<IRewardedPlacement> placement)
    : BasePlacementService(std::move(context)), Placement_(std::move(placement)) {}

void BaseRewardedService::OfferShown() const {
    TrackOffer(&IPlacementAnalytics::TrackPlacementOfferShow);
}

void BaseRewardedService::OfferClicked() const {
    TrackOffer(&IPlacementAnalytics::TrackPlacementOfferClicked);
}

void BaseRewardedService::OfferSkipped() const {
    Placement_->OfferSkipped();
    TrackOffer(&IPlacementAnalytics::TrackPlacementOfferSkip);
    if (Context.RewardedManager->IsReady()) Track(&IPlacementAnalytics::TrackPlacementOfferSkipLoad);
}

void BaseRewardedService::TrackOffer(void (IPlacementAnalytics::*step)(const Advertisement&) const) const {
    // Every rewarded placement shares the advertisement, and any other one asked since this offer was made has put
    // its own name on it.
    if (Context.Advertisement) Context.Advertisement->AdInfo.SetPlacement(Placement_->Name());
    Track(step);
}

bool BaseRewardedService::InternalCanShowOffer(bool shouldShowPlacement) const {
    if (!IsAvailable()) return false;
    Context.Advertisement->AdInfo.SetPlacement(Placement_->Name());
    if (!shouldShowPlacement) return false;

    Track(&IPlacementAnalytics::TrackPlacementOfferShowCount);
    const bool hasInternet = Context.InternetService->HasInternet();
    if (hasInternet && Context.RewardedManager->IsReady()) return true;
    Track(hasInternet ? &IPlacementAnalytics::TrackPlacementOfferFailNotReady
                      : &IPlacementAnalytics::TrackPlacementOfferFailNoNet);
    Track(&IPlacementAnalytics::TrackPlacementOfferFailTotal);
    return false;
}

bool BaseRewardedService::InternalTryShow(bool shouldShowPlacement, Action<bool> showCallback) {
    if (!BeginShow(*Placement_, shouldShowPlacement)) return false;
    const auto onClosed = [self = Ref<BaseRewardedService>(this), showCallback](bool failedToShow, bool watched) {
        self->OnClosed(failedToShow, watched);
        showCallback(failedToShow || watched);
    };
    if (!Context.RewardedManager->Show(Placement_->Name(), onClosed)) {
        Track(&IPlacementAnalytics::TrackPlacementShowFail);
        return false;
    }
    Placement_->OnWillAttemptToShow();
    Track(&IPlacementAnalytics::TrackPlacementShow);
    return true;
}

void BaseRewardedService::OnClosed(bool failedToShow, bool watched) const {
    Placement_->OnMediationShowCallback(!failedToShow, watched);
    if (watched) {
        Track(&IPlacementAnalytics::TrackPlacementWatchedVideo);
        Track(&IPlacementAnalytics::TrackPlacementRewarded);
    }
    Track(&IPlacementAnalytics::TrackPlacementCloseVideo);
}

BaseBannerService::BaseBannerService(PlacementContext context, Ref<IBannerPlacement> placement)
    : BasePlacementService(std::move(context)), Placement_(std::move(placement)) {}

bool BaseBannerService::InternalTryShow(bool shouldShowPlacement) {
    if (!BeginShow(*Placement_, shouldShowPlacement)) return false;
    const auto onShown = [self = Ref<BaseBannerService>(this)](bool refresh) { self->OnShown(refresh); };
    if (!Context.BannerManager->Show(Placement_->Name(), onShown)) {
        Track(&IPlacementAnalytics::TrackPlacementShowFail);
        return false;
    }
    Track(&IPlacementAnalytics::TrackPlacementShow);
    Placement_->OnWillAttemptToShow();
    return true;
}

void BaseBannerService::OnShown(bool refresh) const {
    Placement_->OnMediationShowCallback(refresh);
    if (!refresh) return;
    Track(&IPlacementAnalytics::TrackPlacementShowCountRefresh);
    Track(&IPlacementAnalytics::TrackPlacementShowRefresh);
}

}  // namespace Velkor::Tamsel::Plugins::Ads
