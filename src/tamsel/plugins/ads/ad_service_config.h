#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "base/guid.h"
#include "base/ordered_map.h"
#include "base/time_span.h"

namespace Velkor::Tamsel::Plugins::Ads {

NAMED_ENUM(AdType, Unknown = 0, Inter = 1, Rwd = 2, Banner = 3);
/// No request carries these; they only stamp the responses of the start-up.
NAMED_ENUM(AdsServiceCode, Unknown = 40000, CascataStart = 40100);

/// "inter"
std::string ToWaterfallString(AdType type);

using AdUnitSettings = OrderedMap<std::string, std::string>;

/// The settings of one type of ad. A setter that refuses its value throws ArgumentError and changes nothing.
class AdTypeConfig {
public:
    const std::string& AdUnit() const { return AdUnit_; }
    const std::string& Server() const { return Server_; }
    /// For one load; zero for none.
    TimeSpan Timeout() const { return Timeout_; }
    const AdUnitSettings& Settings() const { return Settings_; }

    void SetAdUnit(std::string adUnit);
    void SetServer(std::string server);
    void SetTimeout(TimeSpan timeout);
    void AddSettings(std::string key, std::string value);
    /// The entries before a refused one stay added.
    void AddSettings(const AdUnitSettings& settings);
    /// Whether the unit and the server have been set.
    bool CheckValid() const { return !AdUnit_.empty() && !Server_.empty(); }

    bool Enabled = false;
    bool WaterfallEnabled = false;
    /// Ascending.
    std::vector<float> CpmThresholdForTier;

private:
    std::string AdUnit_;
    std::string Server_;
    TimeSpan Timeout_;
    AdUnitSettings Settings_;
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
    explicit Builder(const Guid& playerId) : Config_{.PlayerId = playerId} {}

    Builder& SetIdfaEnabled(bool enabled);
    Builder& SetInterstitialConfig(AdTypeConfig config);
    Builder& SetRewardedConfig(AdTypeConfig config);
    Builder& SetBannerConfig(AdTypeConfig config);

    /// Throws InvalidOperationError for an empty player id.
    AdServiceConfig Build() const;

private:
    AdServiceConfig Config_;
};

using IAdTypeConfig = AdTypeConfig;
using IAdServiceConfig = AdServiceConfig;

}  // namespace Velkor::Tamsel::Plugins::Ads
