#pragma once

#include <cstdint>
#include <string>

#include "tamsel/plugins/ads/ad_service_config.h"

namespace Velkor::Platform {
struct MediationAdInfo;
struct MediationError;
}  // namespace Velkor::Platform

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

struct ErrorInfo {
    std::string ToString() const;

    ErrorCode Code = ErrorCode::Unspecified;
    std::string Message;
    std::string AdLoadFailureInfo;
};

struct WaterfallInfo {
    std::string ToString() const;

    std::string Name;
    std::string TestName;
    std::int64_t LatencyMillis = -1;
};

/// What the mediation service has reported of one advertisement. A value that a report leaves blank keeps the old one.
struct AdInfo {
    static constexpr double UnknownRevenue = -1;

    void Update(const Platform::MediationAdInfo& report);
    void Update(const Platform::MediationError& report);
    void SetPlacement(const std::string& placement);
    void SetRevenue(double revenue);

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
