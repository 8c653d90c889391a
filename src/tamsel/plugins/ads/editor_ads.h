#pragma once

#include "tamsel/plugins/ads/mediation_ads.h"

namespace Velkor::Tamsel::Plugins::Ads {

/// Switches in the process's environment that force the outcome of ads, for trying out the flows around them.
namespace AdvertisementManagerUtils {

/// Every load fails.
bool GetSimulateNoFillStatus();
/// Every interstitial and rewarded ad fails to show.
bool GetSimulateSdkFailStatus();
/// A show does nothing and never reports back.
bool GetSimulateNoCallbackStatus();
void SetSimulateNoFillStatus(bool status);
void SetSimulateSdkFailStatus(bool status);
void SetSimulateNoCallbackStatus(bool status);

// Each posts the event as the mediation service would raise it.
using Handler = Action<const Platform::AdEvent&>;
void SimulateNoFill(const AdUnit& adUnit, Platform::AdFormat adType, Handler noFillCallback);
void SimulateSdkFail(const AdUnit& adUnit, const AdInfo& adInfo, Platform::AdFormat adType, Handler sdkFailCallback);
void SimulateAdLoaded(const AdInfo& currentAdInfo, Platform::AdFormat adType, Handler adLoadedCallback);

}  // namespace AdvertisementManagerUtils

/// A full-screen ad that honours those switches.
template <class Mediation>
class FullScreenEditor : public Mediation {
public:
    using Mediation::Mediation;

private:
    void DidLoad() override {
        if (!AdvertisementManagerUtils::GetSimulateNoFillStatus()) return Mediation::DidLoad();
        AdvertisementManagerUtils::SimulateNoFill(this->AdUnit, this->Format, Handler());
    }

    void DidShow() override {
        if (AdvertisementManagerUtils::GetSimulateNoCallbackStatus()) return;
        if (!AdvertisementManagerUtils::GetSimulateSdkFailStatus()) return Mediation::DidShow();
        AdvertisementManagerUtils::SimulateSdkFail(this->AdUnit, this->AdInfo, this->Format, Handler());
    }

    AdvertisementManagerUtils::Handler Handler() {
        return Bind(this, [this](const Platform::AdEvent& event) { this->OnEvent(event); });
    }
};

using InterstitialEditor = FullScreenEditor<InterstitialMediation>;
using RewardedEditor = FullScreenEditor<RewardedMediation>;

/// A banner that honours them, and reports itself loaded when the service is slower than a frame.
class BannerEditor : public BannerMediation {
public:
    using BannerMediation::BannerMediation;

private:
    void DidLoad() override;
    void SdkShow() override;
    Task<> ReportLoadedSoon();
};

}  // namespace Velkor::Tamsel::Plugins::Ads
