/*
 * Connects advertisements to the mediation service: each subscribes to its format's events when
 * constructed, sends its requests by unit id and learns their outcome through OnEvent. OnEvent
 * first checks the unit and copies the report into the ad's AdInfo, then acts on the kind of
 * event, so listeners find the new data in place. The handler has to be removed again with the
 * same binding, or an old ad would go on receiving the events of a later one with the same unit.
 */
#include "tamsel/plugins/ads/mediation_ads.h"

#include "base/format.h"
#include "base/strings.h"
#include "platform/platform.h"

namespace Velkor::Tamsel::Plugins::Ads {
namespace {

using Platform::AdEvent;
using Platform::AdEventKind;
using Platform::AdFormat;

/// The service raises a format's events for all of its units, and the plug-in has only one unit of each.
void TakeReport(Advertisement& advertisement, const AdEvent& event, const char* complaint) {
    // Checked before anything is copied, so an event for another unit leaves the advertisement
    // unchanged.
    if (event.AdUnitId != advertisement.AdUnit.Value) throw InvalidOperationError(complaint);
    // The error is taken before the info, so when both carry a waterfall, the info's values stay.
    AdvertisementManagerUtils::UpdateErrorInfo(advertisement.AdInfo, event.Error);
    if (event.Info) AdvertisementManagerUtils::UpdateAdInfo(advertisement.AdInfo, *event.Info);
}

// The texts of the unit check, as each kind words it.
constexpr const char* Isto = "Isto não deveria acontecer";
constexpr const char* Isso = "Isso não deveria acontecer";

}  // namespace

namespace AdvertisementManagerUtils {

void UpdateAdInfo(AdInfo& adInfo, const Platform::MediationAdInfo& report) {
    adInfo.SetNetworkName(report.NetworkName);
    adInfo.SetCreativeIdentifier(report.CreativeIdentifier);
    adInfo.SetPlacement(report.Placement);
    adInfo.SetRevenue(report.Revenue);
    adInfo.SetNetworkPlacement(report.NetworkPlacement);
    adInfo.SetAdFormat(report.AdFormat);
    adInfo.SetRevenuePrecision(report.RevenuePrecision);
    UpdateWaterfallInfo(adInfo.WaterfallInfo, report.Waterfall);
}

// The error of an earlier report stays in ErrorInfo until another one replaces it.
void UpdateErrorInfo(AdInfo& adInfo, const std::optional<Platform::MediationError>& report) {
    if (!report) return;
    adInfo.ErrorInfo.SetCode(ToErrorCode(report->Code));
    adInfo.ErrorInfo.SetMessage(report->Message);
    adInfo.ErrorInfo.SetAdLoadFailureInfo(report->AdLoadFailureInfo);
    UpdateWaterfallInfo(adInfo.WaterfallInfo, report->Waterfall);
}

void UpdateWaterfallInfo(WaterfallInfo& waterfallInfo, const std::optional<Platform::MediationWaterfallInfo>& report) {
    if (!report) return;
    waterfallInfo.SetName(report->Name);
    waterfallInfo.SetTestName(report->TestName);
    waterfallInfo.SetLatencyMills(report->LatencyMillis);
}

ErrorCode ToErrorCode(int code) {
    return IsDefined(static_cast<ErrorCode>(code)) ? static_cast<ErrorCode>(code) : ErrorCode::Unspecified;
}

// A value that passes the check and is not BottomCenter ends up as TopCenter.
Platform::MediationBannerPosition ToMediationBannerPosition(BannerPosition current) {
    if (!IsDefined(current)) throw ArgumentOutOfRangeError("current");
    return current == BannerPosition::BottomCenter ? Platform::MediationBannerPosition::BottomCenter
                                                   : Platform::MediationBannerPosition::TopCenter;
}

// The values pass through text entries, so the revenue is formatted here and parsed again in
// AdInfoRecord: 0.99 travels as "0.99".
Platform::MediationAdInfo ToMediationAdInfo(const AdInfo& adInfo, const std::optional<std::string>& networkName,
                                            const std::optional<std::string>& creativeIdentifier,
                                            const std::optional<std::string>& placement,
                                            std::optional<double> revenue) {
    return AdInfoRecord({{"adUnitId", adInfo.AdUnit.Value},
                         {"networkName", networkName.value_or(adInfo.NetworkName)},
                         {"creativeId", creativeIdentifier.value_or(adInfo.CreativeIdentifier)},
                         {"placement", placement.value_or(adInfo.Placement)},
                         {"revenue", Strings::Format("{0}", revenue.value_or(adInfo.Revenue))}});
}

// A missing key reads as empty text, and revenue that does not parse becomes UnknownRevenue.
// Fields without an entry, such as the waterfall, keep their defaults.
Platform::MediationAdInfo AdInfoRecord(const RecordEntries& entries) {
    const auto text = [&](const char* key) {
        const std::string* value = entries.Find(key);
        return value ? *value : std::string();
    };
    const std::optional<double> revenue = Strings::ParseDouble(text("revenue"));
    return {.NetworkName = text("networkName"),
            .CreativeIdentifier = text("creativeId"),
            .Placement = text("placement"),
            .Revenue = revenue.value_or(AdInfo::UnknownRevenue)};
}

// The code is stored as a number, which ToErrorCode turns back into an ErrorCode when the report
// is taken. A name that does not parse gives Unspecified.
Platform::MediationError ErrorRecord(const RecordEntries& entries) {
    const auto text = [&](const char* key) {
        const std::string* value = entries.Find(key);
        return value ? *value : std::string();
    };
    const ErrorCode code = ParseEnum<ErrorCode>(text("errorCode")).value_or(ErrorCode::Unspecified);
    return {static_cast<int>(code), text("errorMessage"), text("adLoadFailureInfo")};
}

}  // namespace AdvertisementManagerUtils

FullScreenMediation::FullScreenMediation(AdFormat format, Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener)
    : Advertisement(std::move(adUnit), std::move(listener)),
      Format(format),
      Mediation_(Platform::Get<Platform::IAdMediation>()) {
    // OnEvent is virtual, so this binding also reaches RewardedMediation::OnEvent.
    Mediation_->Events(Format).Add(Bind(this, &FullScreenMediation::OnEvent));
}

// A used ad stays unready even when the service holds another ad for the unit.
bool FullScreenMediation::IsReady() const {
    return !Used && Mediation_->IsAdReady(Format, AdUnit.Value);
}

// Only sends the request; a Loaded or LoadFailed event brings the outcome to OnEvent.
void FullScreenMediation::DidLoad() {
    Mediation_->LoadAd(Format, AdUnit.Value);
}

void FullScreenMediation::DidShow() {
    Mediation_->ShowAd(Format, AdUnit.Value, AdInfo.Placement, GetPostbackData());
}

// Can run twice for one ad, for instance after a failed load and again from DidDispose, so
// removing an absent handler has to stay harmless.
void FullScreenMediation::SdkDispose() {
    Mediation_->Events(Format).Remove(Bind(this, &FullScreenMediation::OnEvent));
}

void FullScreenMediation::OnEvent(const AdEvent& event) {
    // Only the wording of the exception depends on this: an interstitial's Clicked uses Isso,
    // while its Loaded and every rewarded event use Isto.
    const bool isWordedWithIsso =
        Format == AdFormat::Interstitial && event.Kind != AdEventKind::Loaded && event.Kind != AdEventKind::Hidden;
    TakeReport(*this, event, isWordedWithIsso ? Isso : Isto);
    switch (event.Kind) {
        case AdEventKind::Loaded:
            return LoadSuccess();
        case AdEventKind::LoadFailed:
            // Stops listening before LoadFailed runs, so that the events of a new load it may set
            // off for the same unit cannot reach this ad.
            SdkDispose();
            return LoadFailed();
        case AdEventKind::Displayed:
            AdDisplayed();
            return Notify(&IAdvertisementListener::OnAdOpened);
        case AdEventKind::DisplayFailed:
            // A failed show ends the ad as a close does, without waiting for a Hidden event.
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

// The reward is read at this moment: empty for an interstitial, Watched_ for a rewarded ad. The
// error text goes out only for a failed show, as ErrorInfo may still hold the error of an earlier
// report.
void FullScreenMediation::Close(bool failedToShow) {
    AdClosed(failedToShow, Reward());
    Notify(&IAdvertisementListener::OnAdClosed, failedToShow,
           failedToShow ? AdInfo.ErrorInfo.ToString() : std::string());
}

InterstitialMediation::InterstitialMediation(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener)
    : FullScreenMediation(AdFormat::Interstitial, std::move(adUnit), std::move(listener)) {}

RewardedMediation::RewardedMediation(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener)
    : FullScreenMediation(AdFormat::Rewarded, std::move(adUnit), std::move(listener)) {}

// The base has no case for ReceivedReward and just takes the report, but its unit check throws
// before the flag could be set for another unit. Close reads the flag, so the order of events
// matters: ReceivedReward and then Hidden closes with true, Hidden alone with false.
void RewardedMediation::OnEvent(const AdEvent& event) {
    FullScreenMediation::OnEvent(event);
    if (event.Kind == AdEventKind::ReceivedReward) Watched_ = true;
}

// Both an empty value and false fail this comparison, so the listener hears only of a reward that
// was earned.
void RewardedMediation::DidAdClosed(std::optional<bool> watched) {
    if (watched == true) Notify<IRewardedListener>(&IRewardedListener::OnRewardedRewardedReceived);
}

// An undefined position throws while the members are initialised, before the handler is added, so
// a failed construction leaves no subscription behind.
BannerMediation::BannerMediation(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener, BannerPosition position,
                                 Color backgroundColor)
    : Banner(std::move(adUnit), std::move(listener)),
      BannerPosition_(AdvertisementManagerUtils::ToMediationBannerPosition(position)),
      BackgroundColor_(backgroundColor),
      Mediation_(Platform::Get<Platform::IAdMediation>()) {
    Mediation_->Events(AdFormat::Banner).Add(Bind(this, &BannerMediation::OnEvent));
}

// There is no separate load call: creating the banner is the request, and OnEvent receives its
// outcome.
void BannerMediation::DidLoad() {
    const auto [red, green, blue, alpha] = BackgroundColor_;
    Mediation_->SetBannerCustomData(AdUnit.Value, GetPostbackData());
    Mediation_->CreateBanner(AdUnit.Value, BannerPosition_);
    Mediation_->SetBannerExtraParameter(AdUnit.Value, "adaptive_banner", "true");
    Mediation_->SetBannerBackgroundColor(AdUnit.Value, {red, green, blue, alpha});
}

void BannerMediation::SdkShow() {
    // Set before the banner is shown, so that it appears under the current placement.
    Mediation_->SetBannerPlacement(AdUnit.Value, AdInfo.Placement);
    Mediation_->ShowBanner(AdUnit.Value);
}

void BannerMediation::SdkHide() {
    Mediation_->HideBanner(AdUnit.Value);
}

void BannerMediation::SdkDestroy() {
    // Unsubscribes first, so events raised while the banner is being destroyed do not reach this
    // object.
    SdkDispose();
    Mediation_->DestroyBanner(AdUnit.Value);
}

void BannerMediation::SdkDispose() {
    Mediation_->Events(AdFormat::Banner).Remove(Bind(this, &BannerMediation::OnEvent));
}

void BannerMediation::OnEvent(const AdEvent& event) {
    TakeReport(*this, event, Isto);
    switch (event.Kind) {
        case AdEventKind::Loaded:
            return LoadSuccess();
        // Unlike a full-screen ad, the banner keeps its handler after a failed load, so a later
        // Loaded event for the unit still counts.
        case AdEventKind::LoadFailed:
            ResetTimedOut();
            return LoadFailed();
        case AdEventKind::Clicked:
            Notify(&IAdvertisementListener::OnAdClicked);
            return AdClicked();
        case AdEventKind::RevenuePaid:
            return Notify(&IAdvertisementListener::OnAdRevenuePaid);
        default:
            return;
    }
}

}  // namespace Velkor::Tamsel::Plugins::Ads
