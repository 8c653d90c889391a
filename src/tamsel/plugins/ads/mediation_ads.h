#pragma once

#include "base/ordered_map.h"
#include "engine/math/color.h"
#include "platform/i_ad_mediation.h"
#include "tamsel/plugins/ads/advertisement.h"

// The advertisements that talk to the platform's mediation service.

namespace Velkor::Tamsel::Plugins::Ads {

NAMED_ENUM(BannerPosition, Unknown = 0, TopCenter = 1, BottomCenter = 2);

/// Between the mediation service's records and the plug-in's.
namespace AdvertisementManagerUtils {

/// A record as the service builds it, from text entries.
using RecordEntries = OrderedMap<std::string, std::string>;

void UpdateAdInfo(AdInfo& adInfo, const Platform::MediationAdInfo& report);
/// Nothing when there is no error.
void UpdateErrorInfo(AdInfo& adInfo, const std::optional<Platform::MediationError>& report);
void UpdateWaterfallInfo(WaterfallInfo& waterfallInfo, const std::optional<Platform::MediationWaterfallInfo>& report);
/// A code that the plug-in does not know is Unspecified.
ErrorCode ToErrorCode(int code);
/// Throws ArgumentOutOfRangeError for a position that is not one.
Platform::MediationBannerPosition ToMediationBannerPosition(BannerPosition current);
/// Each value that is not given is the ad information's own.
Platform::MediationAdInfo ToMediationAdInfo(const AdInfo& adInfo, const std::optional<std::string>& networkName,
                                            const std::optional<std::string>& creativeIdentifier,
                                            const std::optional<std::string>& placement, std::optional<double> revenue);
/// "networkName", "creativeId", "placement", "revenue"
Platform::MediationAdInfo AdInfoRecord(const RecordEntries& entries);
/// "errorCode" by the name of an ErrorCode, "errorMessage", "adLoadFailureInfo"
Platform::MediationError ErrorRecord(const RecordEntries& entries);

}  // namespace AdvertisementManagerUtils

/// What interstitial and rewarded ads share: each loads once and shows once.
class FullScreenMediation : public Advertisement {
public:
    bool IsReady() const override;

protected:
    FullScreenMediation(Platform::AdFormat format, Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener);

    void DidLoad() override;
    void DidShow() override;
    virtual void OnEvent(const Platform::AdEvent& event);
    /// What the show callback is told of the reward.
    virtual std::optional<bool> Reward() const = 0;

    const Platform::AdFormat Format;

private:
    bool LockCallback() const override { return true; }
    void DidDispose() override { SdkDispose(); }
    void SdkDispose();
    void Close(bool failedToShow);

    const Ref<Platform::IAdMediation> Mediation_;
};

class InterstitialMediation : public FullScreenMediation {
public:
    InterstitialMediation(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener);

private:
    std::optional<bool> Reward() const override { return std::nullopt; }
};

class RewardedMediation : public FullScreenMediation {
public:
    RewardedMediation(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener);

    bool Watched() const { return Watched_; }

protected:
    void OnEvent(const Platform::AdEvent& event) override;

private:
    std::optional<bool> Reward() const override { return Watched_; }
    void DidAdClosed(std::optional<bool> watched) override;

    bool Watched_ = false;
};

using IInterstitial = InterstitialMediation;
/// Knows whether its reward was earned.
using IRewarded = RewardedMediation;

class BannerMediation : public Banner {
public:
    BannerMediation(Ads::AdUnit adUnit, Weak<IAdvertisementListener> listener, BannerPosition position,
                    Color backgroundColor);

protected:
    void DidLoad() override;
    void SdkShow() override;
    void OnEvent(const Platform::AdEvent& event);

private:
    void SdkHide() override;
    void SdkDestroy() override;
    void SdkDispose() override;

    const Platform::MediationBannerPosition BannerPosition_;
    const Color BackgroundColor_;
    const Ref<Platform::IAdMediation> Mediation_;
};

}  // namespace Velkor::Tamsel::Plugins::Ads
