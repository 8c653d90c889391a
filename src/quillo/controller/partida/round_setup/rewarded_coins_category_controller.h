/*
 * Declares the controller of the rewarded coins offer, which the round setup scene starts with
 * Init, closes after a watched ad and checks once more on leaving. It knows nothing of how an ad
 * is shown: the scene passes in an opener for that.
 */
#pragma once

#include "engine/scene/component.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/service/ads/placement_services.h"

namespace Velkor {
class Button;
}
namespace Velkor::Quillo::Domain {
class AdsConfig;
}
namespace Velkor::Quillo::Engine {
class TextController;
}
namespace Velkor::Quillo::View {
class CoinsRwdNagView;
}

namespace Velkor::Quillo::Controller {

/// Offers coins for an ad while the categories are being drawn. It stays hidden until Init.
class RewardedCoinsCategoryController : public Component {
    REFLECTED(RewardedCoinsCategoryController);

public:
    using AdOpener = Action<Ref<Service::IFullScreenAdService>, Ref<Domain::IFullScreenAdParams>>;

    Handle<RewardedCoinsCategoryController> Init(const Handle<Engine::IAudioManager>& audioManager,
                                                 const Ref<Service::ICategoryCoinsRewardedService>& service,
                                                 const Ref<Domain::CategoryCoinsRewardedParams>& params,
                                                 const Ref<Domain::AdsConfig>& adsConfig, AdOpener abreAdScene);
    // Counts as a refusal unless the ad was opened first; the scene also calls it once the ad has
    // been watched.
    void Close();
    /// Reports an offer that was shown and never taken, at most once.
    void CheckSkippedAd();

private:
    void OpenRewarded();

    Handle<Button> MainButton_;
    Handle<Button> CloseButton_;
    Handle<View::CoinsRwdNagView> CoinsRwdNagView_;
    Handle<Engine::TextController> CoinsAmountText_;

    AdOpener AbreAdScene_;
    Ref<Service::ICategoryCoinsRewardedService> CategoryCoinsRewardedService_;
    Ref<Domain::CategoryCoinsRewardedParams> CategoryCoinsRewardedParams_;
    // Starts false, so CheckSkippedAd does nothing when no offer was made and the service was
    // never set.
    bool SkippedAd_ = false;
};

}  // namespace Velkor::Quillo::Controller
