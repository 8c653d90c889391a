#include "tamsel/plugins/ads/ad_service_config.h"

#include "base/strings.h"

namespace Velkor::Tamsel::Plugins::Ads {
namespace {

std::string NotBlank(std::string text, const char* refusal) {
    if (Strings::IsBlank(text)) throw ArgumentNullError(refusal);
    return text;
}

}  // namespace

std::string ToWaterfallString(AdType type) {
    return Strings::ToLower(EnumName(type));
}

void AdTypeConfig::SetAdUnit(std::string adUnit) {
    AdUnit_ = NotBlank(std::move(adUnit), "AdUnit adUnit cannot be null or white space");
}

void AdTypeConfig::SetServer(std::string server) {
    Server_ = NotBlank(std::move(server), "AdUnit server cannot be null or white space");
}

void AdTypeConfig::SetTimeout(TimeSpan timeout) {
    if (timeout < TimeSpan::Zero()) throw ArgumentError("AdUnit timeout cannot be less than or equals zero");
    Timeout_ = timeout;
}

void AdTypeConfig::AddSettings(std::string key, std::string value) {
    key = NotBlank(std::move(key), "AdUnit settings key cannot be null or white space");
    Settings_.Add(std::move(key), NotBlank(std::move(value), "AdUnit settings value cannot be null or white space"));
}

void AdTypeConfig::AddSettings(const AdUnitSettings& settings) {
    try {
        for (const auto& [key, value] : settings) AddSettings(key, value);
    } catch (const ArgumentNullError&) {
        std::throw_with_nested(ArgumentError("One of the settings in the dictionary is invalid"));
    }
}

const AdTypeConfig& AdServiceConfig::ConfigOf(AdType type) const {
    if (type == AdType::Inter) return InterstitialConfig;
    return type == AdType::Rwd ? RewardedConfig : BannerConfig;
}

AdServiceConfig::Builder& AdServiceConfig::Builder::SetIdfaEnabled(bool enabled) {
    Config_.IdfaEnabled = enabled;
    return *this;
}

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
    return Config_;
}

}  // namespace Velkor::Tamsel::Plugins::Ads
