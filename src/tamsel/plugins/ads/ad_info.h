#pragma once

#include <cstdint>
#include <string>

#include "tamsel/plugins/ads/ad_service_config.h"

namespace Velkor::Tamsel::Plugins::Ads {

NAMED_ENUM(ErrorCode, Unspecified = -1, NoFill = 204, AdLoadFailed = -5001, AdDisplayFailed = -4205,
           NetworkError = -1000, NetworkTimeout = -1001, NoNetwork = -1009, FullscreenAdAlreadyShowing = -23,
           FullscreenAdNotReady = -24, NoActivity = -5601, DontKeepActivitiesEnabled = -5602);

/// What the mediation service is asked to load.
struct AdUnit {
    AdType Type = AdType::Unknown;
    std::string Value;
    /// For one load; zero or less for none.
    TimeSpan Timeout;
    std::string Server;
    AdUnitSettings Settings;
};

/// Why a load or a show failed. The text setters ignore a blank value.
struct ErrorInfo {
    void SetCode(ErrorCode code) { Code = code; }
    void SetMessage(const std::string& message);
    void SetAdLoadFailureInfo(const std::string& adLoadFailureInfo);
    std::string ToString() const;

    ErrorCode Code = ErrorCode::Unspecified;
    std::string Message;
    std::string AdLoadFailureInfo;
};

/// Which line of floors served the ad. The setters ignore a blank name and a negative latency.
struct WaterfallInfo {
    void SetName(const std::string& name);
    void SetTestName(const std::string& testName);
    void SetLatencyMills(std::int64_t latencyMillis);
    std::string ToString() const;

    std::string Name;
    std::string TestName;
    std::int64_t LatencyMillis = -1;
};

/// What the mediation service has reported of one advertisement. A text that a report leaves blank, or a revenue
/// that is not a finite number, keeps the old value.
struct AdInfo {
    static constexpr double UnknownRevenue = -1;

    void SetCreativeIdentifier(const std::string& creativeIdentifier);
    void SetNetworkName(const std::string& networkName);
    void SetPlacement(const std::string& placement);
    void SetRevenue(double revenue);
    void SetAdFormat(const std::string& adFormat);
    void SetRevenuePrecision(const std::string& revenuePrecision);
    void SetNetworkPlacement(const std::string& networkPlacement);

    Ads::AdUnit AdUnit;
    std::string NetworkName;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = UnknownRevenue;
    std::string AdFormat;
    std::string NetworkPlacement;
    Ads::WaterfallInfo WaterfallInfo;
    std::string RevenuePrecision;
    Ads::ErrorInfo ErrorInfo;
};

using IAdUnit = AdUnit;
using IErrorInfo = ErrorInfo;
using IWaterfallInfo = WaterfallInfo;
using IAdInfo = AdInfo;

}  // namespace Velkor::Tamsel::Plugins::Ads
