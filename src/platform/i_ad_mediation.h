#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/enum.h"
#include "base/event.h"

namespace Velkor::Platform {

NAMED_ENUM(AdFormat, Interstitial, Rewarded, Banner);
NAMED_ENUM(AdEventKind, Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, ReceivedReward, RevenuePaid,
           Expanded, Collapsed);
enum class MediationBannerPosition { TopCenter, BottomCenter };

struct MediationWaterfallInfo {
    std::string Name;
    std::string TestName;
    std::int64_t LatencyMillis = -1;
};

struct MediationAdInfo {
    std::string NetworkName;
    std::string CreativeIdentifier;
    std::string Placement;
    double Revenue = -1;  ///< In dollars, for one impression.
    std::string NetworkPlacement;
    std::string AdFormat;
    std::string RevenuePrecision;
    std::optional<MediationWaterfallInfo> Waterfall;
};

struct MediationError {
    int Code = -1;
    std::string Message;
    std::string AdLoadFailureInfo;
    std::optional<MediationWaterfallInfo> Waterfall;
};

struct AdEvent {
    AdEventKind Kind;
    std::string AdUnitId;
    std::optional<MediationAdInfo> Info;
    std::optional<MediationError> Error;
};

/// The service that fetches ads from many networks and draws them over the app. It raises its events on the main
/// thread, after the call that caused them has returned.
class IAdMediation : public virtual Object {
public:
    virtual bool IsInitialized() const = 0;
    /// Raises Initialized in the end, whatever happens.
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetKeywords(std::optional<std::vector<std::string>> keywords) = 0;
    virtual void ShowMediationDebugger() = 0;

    // Interstitial and rewarded ads.
    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) = 0;

    /// The banner starts hidden. From here on it loads, retries and refreshes by itself.
    virtual void CreateBanner(const std::string& adUnitId, MediationBannerPosition position) = 0;
    virtual void SetBannerCustomData(const std::string& adUnitId, const std::string& customData) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, std::array<float, 4> rgba) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float widthDp) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    /// In dp. It answers before the service is initialised too.
    virtual float GetAdaptiveBannerHeight(float widthDp) const = 0;

    Event<> Initialized;
    /// What happens to the ads of a format, whichever their unit.
    Event<const AdEvent&>& Events(AdFormat format) { return Events_.at(static_cast<std::size_t>(format)); }

private:
    std::array<Event<const AdEvent&>, 3> Events_;
};

}  // namespace Velkor::Platform
