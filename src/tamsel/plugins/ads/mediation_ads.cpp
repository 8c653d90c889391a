#include "tamsel/plugins/ads/mediation_ads.h"

#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins::Ads {
namespace {

using Platform::AdEvent;
using Platform::AdEventKind;
using Platform::AdFormat;

/// The service raises a format's events for all of its units, and the plug-in has only one unit of each.
void TakeReport(Advertisement& advertisement, const AdEvent& event) {
    if (event.AdUnitId != advertisement.AdUnit.Value) throw InvalidOperationError("Isto não deveria acontecer");
    if (event.Error) advertisement.AdInfo.Update(*event.Error);
    if (event.Info) advertisement.AdInfo.Update(*event.Info);
}

Platform::MediationBannerPosition ToMediationBannerPosition(BannerPosition current) {
    if (!IsDefined(current)) throw ArgumentOutOfRangeError("current");
    return current == BannerPosition::BottomCenter ? Platform::MediationBannerPosition::BottomCenter
                                                   : Platform::MediationBannerPosition::TopCenter;
}

}  // namespace

FullScreenMediation::FullScreenMediation(AdFormat format, Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener)
    : Advertisement(std::move(adUnit), std::move(listener)),
      Format(format),
      Mediation_(Platform::Get<Platform::IAdMediation>()) {
    Mediation_->Events(Format).Add(Bind(this, &FullScreenMediation::OnEvent));
}

bool FullScreenMediation::IsReady() const {
    return !Used && Mediation_->IsAdReady(Format, AdUnit.Value);
}

void FullScreenMediation::DidLoad() {
    Mediation_->LoadAd(Format, AdUnit.Value);
}

void FullScreenMediation::DidShow() {
    Mediation_->ShowAd(Format, AdUnit.Value, AdInfo.Placement, GetPostbackData());
}

void FullScreenMediation::SdkDispose() {
    Mediation_->Events(Format).Remove(Bind(this, &FullScreenMediation::OnEvent));
}

void FullScreenMediation::OnEvent(const AdEvent& event) {
    TakeReport(*this, event);
    switch (event.Kind) {
        case AdEventKind::Loaded:
            return LoadSuccess();
        case AdEventKind::LoadFailed:
            SdkDispose();
            return LoadFailed();
        case AdEventKind::Displayed:
            Playing = true;
            return Notify(&IAdvertisementListener::OnAdOpened);
        case AdEventKind::DisplayFailed:
            return Close(true);
        case AdEventKind::Hidden:
            // A rewarded ad may still hear of its revenue after it has closed.
            if (Format == AdFormat::Interstitial) SdkDispose();
            return Close(false);
        case AdEventKind::Clicked:
            return Notify(&IAdvertisementListener::OnAdClicked);
        case AdEventKind::RevenuePaid:
            return Notify(&IAdvertisementListener::OnAdRevenuePaid);
        default:
            return;
    }
}

void FullScreenMediation::Close(bool failedToShow) {
    AdClosed(failedToShow, Reward());
    Notify(&IAdvertisementListener::OnAdClosed, failedToShow);
}

InterstitialMediation::InterstitialMediation(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener)
    : FullScreenMediation(AdFormat::Interstitial, std::move(adUnit), std::move(listener)) {}

RewardedMediation::RewardedMediation(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener)
    : FullScreenMediation(AdFormat::Rewarded, std::move(adUnit), std::move(listener)) {}

void RewardedMediation::OnEvent(const AdEvent& event) {
    FullScreenMediation::OnEvent(event);
    if (event.Kind == AdEventKind::ReceivedReward) Watched_ = true;
}

void RewardedMediation::DidAdClosed(std::optional<bool> watched) {
    if (watched == true) Notify(&IAdvertisementListener::OnRewardedRewardedReceived);
}

BannerMediation::BannerMediation(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener, BannerPosition position,
                                 Color backgroundColor)
    : Banner(std::move(adUnit), std::move(listener)),
      BannerPosition_(ToMediationBannerPosition(position)),
      BackgroundColor_(backgroundColor),
      Mediation_(Platform::Get<Platform::IAdMediation>()) {
    Mediation_->Events(AdFormat::Banner).Add(Bind(this, &BannerMediation::OnEvent));
}

void BannerMediation::DidLoad() {
    const auto [red, green, blue, alpha] = BackgroundColor_;
    Mediation_->SetBannerCustomData(AdUnit.Value, GetPostbackData());
    Mediation_->CreateBanner(AdUnit.Value, BannerPosition_);
    Mediation_->SetBannerExtraParameter(AdUnit.Value, "adaptive_banner", "true");
    Mediation_->SetBannerBackgroundColor(AdUnit.Value, {red, green, blue, alpha});
}

void BannerMediation::SdkShow() {
    Mediation_->SetBannerPlacement(AdUnit.Value, AdInfo.Placement);
    Mediation_->ShowBanner(AdUnit.Value);
}

void BannerMediation::SdkHide() {
    Mediation_->HideBanner(AdUnit.Value);
}

void BannerMediation::SdkDestroy() {
    SdkDispose();
    Mediation_->DestroyBanner(AdUnit.Value);
}

void BannerMediation::SdkDispose() {
    Mediation_->Events(AdFormat::Banner).Remove(Bind(this, &BannerMediation::OnEvent));
}

void BannerMediation::OnEvent(const AdEvent& event) {
    TakeReport(*this, event);
    switch (event.Kind) {
        case AdEventKind::Loaded:
            return LoadSuccess();
        case AdEventKind::LoadFailed:
            ResetTimedOut();
            return LoadFailed();
        case AdEventKind::Clicked:
            return Notify(&IAdvertisementListener::OnAdClicked);
        case AdEventKind::RevenuePaid:
            return Notify(&IAdvertisementListener::OnAdRevenuePaid);
        default:
            return;
    }
}

}  // namespace Velkor::Tamsel::Plugins::Ads
