#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "base/guid.h"
#include "base/ordered_map.h"
#include "base/time_span.h"
#include "tamsel/service/service_code.h"

namespace Velkor::Tamsel::Plugins::Ads {

NAMED_ENUM(AdType, Unknown = 0, Inter = 1, Rwd = 2, Banner = 3);
/// No request carries these; they only stamp the responses of the start-up.
NAMED_ENUM(AdsServiceCode, Unknown = 40000, CascataStart = 40100);

namespace AdTypeExtensions {
/// "inter"
std::string ToWaterfallString(AdType type);
}  // namespace AdTypeExtensions
using AdTypeExtensions::ToWaterfallString;

/// Stamps the responses of the plug-in's start-up; it has no path, since nothing is sent with it.
class AdsEndPointCode : public Service::ServiceEndPointCode {
public:
    static AdsEndPointCode CascataStart() { return AdsEndPointCode(AdsServiceCode::CascataStart); }

private:
    explicit constexpr AdsEndPointCode(AdsServiceCode code) : ServiceEndPointCode(code, "", "") {}
};

using AdUnitSettings = OrderedMap<std::string, std::string>;

/// The settings of one type of ad. A setter that refuses its value throws ArgumentError and changes nothing.
class AdTypeConfig {
public:
    AdTypeConfig() = default;
    AdTypeConfig(bool enabled, std::string adUnit, std::string server, TimeSpan timeout,
                 const AdUnitSettings& settings);

    /// A new one, with nothing set, on every call.
    static AdTypeConfig Empty() { return {}; }

    const std::string& AdUnit() const { return AdUnit_; }
    const std::string& Server() const { return Server_; }
    /// For one load; zero for none.
    TimeSpan Timeout() const { return Timeout_; }
    const AdUnitSettings& Settings() const { return Settings_; }
    bool Enabled() const { return Enabled_; }
    bool WaterfallEnabled() const { return WaterfallEnabled_; }
    /// Ascending.
    const std::vector<float>& CpmThresholdForTier() const { return CpmThresholdForTier_; }

    void AddSettings(std::string key, std::string value);
    /// The entries before a refused one stay added.
    void AddSettings(const AdUnitSettings& settings);
    /// Whether every value would pass its setter. It never throws.
    bool CheckValid() const;
    void SetAdUnit(std::string adUnit);
    void SetEnabled(bool enabled) { Enabled_ = enabled; }
    void SetServer(std::string server);
    void SetTimeout(TimeSpan timeout);
    void SetWaterfallEnabled(bool enabled) { WaterfallEnabled_ = enabled; }
    void SetWaterfallCpmThreshold(std::vector<float> cpmThreshold) { CpmThresholdForTier_ = std::move(cpmThreshold); }

private:
    std::string AdUnit_;
    std::string Server_;
    TimeSpan Timeout_;
    AdUnitSettings Settings_;
    bool Enabled_ = false;
    bool WaterfallEnabled_ = false;
    std::vector<float> CpmThresholdForTier_;
};

/// What the plug-in is started with.
struct AdServiceConfig {
    class Builder;

    const AdTypeConfig& ConfigOf(AdType type) const;

    Guid PlayerId;
    AdTypeConfig InterstitialConfig;
    AdTypeConfig RewardedConfig;
    AdTypeConfig BannerConfig;
    /// Whether advertiser tracking may be switched on.
    bool IdfaEnabled = true;
};

class AdServiceConfig::Builder {
public:
    /// Three empty types, and advertiser tracking allowed.
    explicit Builder(const Guid& playerId) : Config_{.PlayerId = playerId} {}

    Builder& SetPlayerId(const Guid& playerId);
    Builder& SetIdfaEnabled(bool enabled);

    Builder& SetInterstitialEnabled(bool enabled);
    Builder& SetRewardedEnabled(bool enabled);
    Builder& SetBannerEnabled(bool enabled);
    Builder& SetInterstitialAdUnit(std::string adUnit);
    Builder& SetRewardedAdUnit(std::string adUnit);
    Builder& SetBannerAdUnit(std::string adUnit);
    Builder& SetInterstitialServer(std::string server);
    Builder& SetRewardedServer(std::string server);
    Builder& SetBannerServer(std::string server);
    // A banner loads for as long as the service takes, so it has no time-out.
    Builder& SetInterstitialAdUnitTimeout(TimeSpan timeout);
    Builder& SetRewardedAdUnitTimeout(TimeSpan timeout);
    Builder& SetInterstitialWaterfall(bool enabled, std::vector<float> thresholds);
    Builder& SetRewardedWaterfall(bool enabled, std::vector<float> thresholds);
    Builder& SetBannerWaterfall(bool enabled, std::vector<float> thresholds);

    Builder& SetInterstitialConfig(AdTypeConfig config);
    Builder& SetRewardedConfig(AdTypeConfig config);
    Builder& SetBannerConfig(AdTypeConfig config);

    /// Throws InvalidOperationError for an empty player id.
    AdServiceConfig Build() const;

private:
    template <class Change>
    Builder& With(AdTypeConfig& config, Change change) {
        change(config);
        return *this;
    }

    AdServiceConfig Config_;
};

using IAdTypeConfig = AdTypeConfig;
using IAdServiceConfig = AdServiceConfig;

}  // namespace Velkor::Tamsel::Plugins::Ads
