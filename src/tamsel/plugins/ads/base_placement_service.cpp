#include "tamsel/plugins/ads/base_placement_service.h"

#include "tamsel/pellum/i_internet_service.h"
#include "tamsel/plugins/ads/advertisement_manager.h"

namespace Velkor::Tamsel::Plugins::Ads {

bool BasePlacementService::BeginShow(const IPlacement& placement, bool shouldShow) const {
    if (!IsAvailable() || !shouldShow) return false;
    Context.Advertisement->AdInfo.SetPlacement(placement.Name());
    Track(PlacementSteps::ShowCount);
    return true;
}

void BasePlacementService::Track(const AdStep& step) const {
    if (Context.Advertisement) Context.AdAnalyticsService->TrackPlacement(step, *Context.Advertisement);
}

BaseInterstitialService::BaseInterstitialService(PlacementContext context, Ref<IInterstitialPlacement> placement)
    : BasePlacementService(std::move(context)), Placement_(std::move(placement)) {}

bool BaseInterstitialService::InternalTryShow(bool shouldShow, Action<> showCallback) {
    if (!BeginShow(*Placement_, shouldShow)) return false;
    // The caller need not keep the service while the ad plays.
    const auto onClosed = [self = Ref<BaseInterstitialService>(this), showCallback](bool failedToShow) {
        self->OnClosed(failedToShow);
        showCallback();
    };
    if (!Context.InterstitialManager->Show(Placement_->Name(), onClosed)) {
        Track(PlacementSteps::ShowFail);
        return false;
    }
    Track(PlacementSteps::Show);
    Placement_->OnWillAttemptToShow();
    return true;
}

void BaseInterstitialService::OnClosed(bool failedToShow) const {
    Placement_->OnMediationShowCallback(!failedToShow);
    if (!failedToShow) Track(PlacementSteps::CloseVideo);
    Track(PlacementSteps::WatchedVideo);
}

BaseRewardedService::BaseRewardedService(PlacementContext context, Ref<IRewardedPlacement> placement)
    : BasePlacementService(std::move(context)), Placement_(std::move(placement)) {}

void BaseRewardedService::OfferShown() const {
    Track(PlacementSteps::OfferShow);
}

void BaseRewardedService::OfferClicked() const {
    Track(PlacementSteps::OfferClicked);
}

void BaseRewardedService::OfferSkipped() const {
    Placement_->OfferSkipped();
    Track(PlacementSteps::OfferSkip);
    if (Context.RewardedManager->IsReady()) Track(PlacementSteps::OfferSkipLoad);
}

bool BaseRewardedService::InternalCanShowOffer(bool shouldShow) const {
    if (!IsAvailable()) return false;
    Context.Advertisement->AdInfo.SetPlacement(Placement_->Name());
    if (!shouldShow) return false;

    Track(PlacementSteps::OfferShowCount);
    const bool hasInternet = Context.InternetService->HasInternet();
    if (hasInternet && Context.RewardedManager->IsReady()) return true;
    Track(hasInternet ? PlacementSteps::OfferFailNotReady : PlacementSteps::OfferFailNoNet);
    Track(PlacementSteps::OfferFailTotal);
    return false;
}

bool BaseRewardedService::InternalTryShow(bool shouldShow, Action<bool> showCallback) {
    if (!BeginShow(*Placement_, shouldShow)) return false;
    const auto onClosed = [self = Ref<BaseRewardedService>(this), showCallback](bool failedToShow, bool watched) {
        self->OnClosed(failedToShow, watched);
        showCallback(failedToShow || watched);
    };
    if (!Context.RewardedManager->Show(Placement_->Name(), onClosed)) {
        Track(PlacementSteps::ShowFail);
        return false;
    }
    Placement_->OnWillAttemptToShow();
    Track(PlacementSteps::Show);
    return true;
}

void BaseRewardedService::OnClosed(bool failedToShow, bool watched) const {
    Placement_->OnMediationShowCallback(!failedToShow, watched);
    if (watched) {
        Track(PlacementSteps::WatchedVideo);
        Track(PlacementSteps::Rewarded);
    }
    Track(PlacementSteps::CloseVideo);
}

BaseBannerService::BaseBannerService(PlacementContext context, Ref<IBannerPlacement> placement)
    : BasePlacementService(std::move(context)), Placement_(std::move(placement)) {}

bool BaseBannerService::InternalTryShow(bool shouldShow) {
    if (!BeginShow(*Placement_, shouldShow)) return false;
    const auto onShown = [self = Ref<BaseBannerService>(this)](bool refresh) { self->OnShown(refresh); };
    if (!Context.BannerManager->Show(Placement_->Name(), onShown)) {
        Track(PlacementSteps::ShowFail);
        return false;
    }
    Track(PlacementSteps::Show);
    Placement_->OnWillAttemptToShow();
    return true;
}

void BaseBannerService::OnShown(bool refresh) const {
    Placement_->OnMediationShowCallback(refresh);
    if (!refresh) return;
    Track(PlacementSteps::ShowCountRefresh);
    Track(PlacementSteps::ShowRefresh);
}

}  // namespace Velkor::Tamsel::Plugins::Ads
