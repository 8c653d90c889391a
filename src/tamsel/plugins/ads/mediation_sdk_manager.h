#pragma once

#include <string>

#include "base/reflected.h"
#include "base/task.h"
#include "tamsel/core/tamsel_settings.h"
#include "tamsel/plugins/ads/player_waterfall.h"

namespace Velkor::Platform {
class IAdMediation;
}

namespace Velkor::Tamsel::Plugins::Ads {

/// The plug-in's section of the settings file.
class AdsSettings : public Core::ISettings {
    REFLECTED(AdsSettings);

public:
    static constexpr const char* SectionName = "Velkor.Tamsel.Plugins.Ads.IAdsSettings";

    /// Issued by the mediation service for this app.
    std::string SdkKey;
};

/// Starts the mediation service and holds its global switches.
class MediationSdkManager : public virtual Object {
public:
    explicit MediationSdkManager(std::string sdkKey);

    /// Ends when the service is initialised: at once, if it already is.
    Task<> Setup(const Guid& playerId);
    void TakeDown();

    void SetHasUserConsent(bool hasConsent);
    void SetMuted(bool muted);
    void ShowDebugScene();
    void UpdateWaterfallKeywords(const KeywordMap& waterfallKeywordsKeywords);

private:
    void OnInitialized() { std::exchange(Callback_, nullptr)(); }

    const std::string SdkKey_;
    const Ref<Platform::IAdMediation> Mediation_;
    Action<> Callback_;
};

using IAdMediationManager = MediationSdkManager;

}  // namespace Velkor::Tamsel::Plugins::Ads
