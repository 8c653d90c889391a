/*
 * Checks and stores the settings of the ad types, and gathers them with the player id into the
 * configuration that starts the plug-in. The Builder's single-value methods forward to the
 * throwing setters of AdTypeConfig on its own Config_, so a refused value throws out of the call
 * chain while earlier changes stay. Whole configurations and waterfall thresholds are stored
 * unchecked, and Build tests only the player id, which leaves CheckValid to the caller.
 */
#include "tamsel/plugins/ads/ad_service_config.h"

#include "base/strings.h"

namespace Velkor::Tamsel::Plugins::Ads {
namespace {

// Throws before the caller assigns, so a refused text leaves the old value in place.
std::string NotBlank(std::string text, const char* refusal) {
    if (Strings::IsBlank(text)) throw ArgumentNullError(refusal);
    return text;
}

}  // namespace

// Built from the enumerator's name, so renaming one changes the string: Rwd gives "rwd".
std::string AdTypeExtensions::ToWaterfallString(AdType type) {
    return Strings::ToLower(EnumName(type));
}

AdTypeConfig::AdTypeConfig(bool enabled, std::string adUnit, std::string server, TimeSpan timeout,
                           const AdUnitSettings& settings) {
    // Going through the setters means a bad argument throws here and no object comes to be. The
    // waterfall stays off, with no thresholds, until it is set separately.
    SetAdUnit(std::move(adUnit));
    SetServer(std::move(server));
    SetTimeout(timeout);
    AddSettings(settings);
    Enabled_ = enabled;
}

void AdTypeConfig::SetAdUnit(std::string adUnit) {
    AdUnit_ = NotBlank(std::move(adUnit), "AdUnit adUnit cannot be null or white space");
}

void AdTypeConfig::SetServer(std::string server) {
    Server_ = NotBlank(std::move(server), "AdUnit server cannot be null or white space");
}

void AdTypeConfig::SetTimeout(TimeSpan timeout) {
    // Zero passes and means no limit; a negative span is refused.
    if (timeout < TimeSpan::Zero()) throw ArgumentError("AdUnit timeout cannot be less than or equals zero");
    Timeout_ = timeout;
}

void AdTypeConfig::AddSettings(std::string key, std::string value) {
    key = NotBlank(std::move(key), "AdUnit settings key cannot be null or white space");
    // Both texts are checked before Add runs, so a blank value adds no entry for its key.
    Settings_.Add(std::move(key), NotBlank(std::move(value), "AdUnit settings value cannot be null or white space"));
}

void AdTypeConfig::AddSettings(const AdUnitSettings& settings) {
    try {
        for (const auto& [key, value] : settings) AddSettings(key, value);
    } catch (const ArgumentNullError&) {
        // The refusal of the single entry is kept as the nested exception. If the second of three
        // entries is refused, the third is not tried.
        std::throw_with_nested(ArgumentError("One of the settings in the dictionary is invalid"));
    }
}

bool AdTypeConfig::CheckValid() const {
    try {
        // Replays the stored values through the setters of a throwaway object, so the rules stay
        // in one place. A default configuration fails at once, its ad unit being blank; the
        // enabled flags and thresholds play no part.
        AdTypeConfig check;
        check.SetAdUnit(AdUnit_);
        check.SetServer(Server_);
        check.SetTimeout(Timeout_);
        check.AddSettings(Settings_);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

const AdTypeConfig& AdServiceConfig::ConfigOf(AdType type) const {
    if (type == AdType::Inter) return InterstitialConfig;
    // Everything but Inter and Rwd ends here, so Unknown gets the banner's settings.
    return type == AdType::Rwd ? RewardedConfig : BannerConfig;
}

using Builder = AdServiceConfig::Builder;

Builder& Builder::SetPlayerId(const Guid& playerId) {
    Config_.PlayerId = playerId;
    return *this;
}

Builder& Builder::SetIdfaEnabled(bool enabled) {
    Config_.IdfaEnabled = enabled;
    return *this;
}

Builder& Builder::SetInterstitialEnabled(bool enabled) {
    return With(Config_.InterstitialConfig, [&](AdTypeConfig& config) { config.SetEnabled(enabled); });
}

Builder& Builder::SetRewardedEnabled(bool enabled) {
    return With(Config_.RewardedConfig, [&](AdTypeConfig& config) { config.SetEnabled(enabled); });
}

Builder& Builder::SetBannerEnabled(bool enabled) {
    return With(Config_.BannerConfig, [&](AdTypeConfig& config) { config.SetEnabled(enabled); });
}

Builder& Builder::SetInterstitialAdUnit(std::string adUnit) {
    return With(Config_.InterstitialConfig, [&](AdTypeConfig& config) { config.SetAdUnit(std::move(adUnit)); });
}

Builder& Builder::SetRewardedAdUnit(std::string adUnit) {
    return With(Config_.RewardedConfig, [&](AdTypeConfig& config) { config.SetAdUnit(std::move(adUnit)); });
}

Builder& Builder::SetBannerAdUnit(std::string adUnit) {
    return With(Config_.BannerConfig, [&](AdTypeConfig& config) { config.SetAdUnit(std::move(adUnit)); });
}

Builder& Builder::SetInterstitialServer(std::string server) {
    return With(Config_.InterstitialConfig, [&](AdTypeConfig& config) { config.SetServer(std::move(server)); });
}

Builder& Builder::SetRewardedServer(std::string server) {
    return With(Config_.RewardedConfig, [&](AdTypeConfig& config) { config.SetServer(std::move(server)); });
}

Builder& Builder::SetBannerServer(std::string server) {
    return With(Config_.BannerConfig, [&](AdTypeConfig& config) { config.SetServer(std::move(server)); });
}

Builder& Builder::SetInterstitialAdUnitTimeout(TimeSpan timeout) {
    return With(Config_.InterstitialConfig, [&](AdTypeConfig& config) { config.SetTimeout(timeout); });
}

Builder& Builder::SetRewardedAdUnitTimeout(TimeSpan timeout) {
    return With(Config_.RewardedConfig, [&](AdTypeConfig& config) { config.SetTimeout(timeout); });
}

namespace {

// Thresholds are kept even when the waterfall is off. They are not sorted here, so the caller
// passes them in ascending order.
void SetWaterfall(AdTypeConfig& config, bool enabled, std::vector<float> thresholds) {
    config.SetWaterfallEnabled(enabled);
    config.SetWaterfallCpmThreshold(std::move(thresholds));
}

}  // namespace

Builder& Builder::SetInterstitialWaterfall(bool enabled, std::vector<float> thresholds) {
    SetWaterfall(Config_.InterstitialConfig, enabled, std::move(thresholds));
    return *this;
}

Builder& Builder::SetRewardedWaterfall(bool enabled, std::vector<float> thresholds) {
    SetWaterfall(Config_.RewardedConfig, enabled, std::move(thresholds));
    return *this;
}

Builder& Builder::SetBannerWaterfall(bool enabled, std::vector<float> thresholds) {
    SetWaterfall(Config_.BannerConfig, enabled, std::move(thresholds));
    return *this;
}

// Replaces everything set so far for this type, so it belongs before the single-value setters: an
// ad unit set earlier would be lost.
AdServiceConfig::Builder& AdServiceConfig::Builder::SetInterstitialConfig(AdTypeConfig config) {
    Config_.InterstitialConfig = std::move(config);
    return *this;
}

AdServiceConfig::Builder& AdServiceConfig::Builder::SetRewardedConfig(AdTypeConfig config) {
    Config_.RewardedConfig = std::move(config);
    return *this;
}

AdServiceConfig::Builder& AdServiceConfig::Builder::SetBannerConfig(AdTypeConfig config) {
    Config_.BannerConfig = std::move(config);
    return *this;
}

AdServiceConfig AdServiceConfig::Builder::Build() const {
    if (Config_.PlayerId.IsEmpty())
        throw InvalidOperationError("Builder cannot build a config with a invalid 'PlayerId'");
    // A copy, so the builder can be changed and built again without touching this result.
    return Config_;
}

}  // namespace Velkor::Tamsel::Plugins::Ads
