#pragma once

#include "engine/scene/component.h"
#include "tamsel/core/i_manager.h"
#include "tamsel/core/i_service.h"

namespace Velkor::Quillo::Domain {
class DoubleXpRewardedInfo;
class IFullScreenAdParams;
class PremiacaoRecebida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IAccountService;
class IDoubleXpRewardedService;
class IFullScreenAdService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class MainButtonController;
}

namespace Velkor::Quillo::View {
class DoubleXpRewardedView;
}

namespace Velkor::Quillo::Controller {

class XpRoadProgressBarController;

/// The panel of a result screen that plays the XP won, and offers to double it for an ad.
class XpRoadProgressionController : public Component {
    REFLECTED(XpRoadProgressionController);

public:
    /// What the panel asks of its screen.
    struct Actions {
        Action<const Ref<Service::IFullScreenAdService>&, const Ref<Domain::IFullScreenAdParams>&, Action<bool>>
            AbreAdScene;
        Callback<Task<>()> PremiarXp;
        Action<> OpenXpRoad;
    };

    Handle<XpRoadProgressionController> Init(const Tamsel::Core::IServiceProvider& services,
                                             const Tamsel::Core::IManagerProvider& managers,
                                             const Ref<Domain::DoubleXpRewardedInfo>& doubleXpRewardedInfo,
                                             const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida, Actions actions);
    /// For a screen that does without the panel.
    void Hide() { SetActive(false); }
    /// The offer shows at the end, unless the level rose or this is the doubled XP.
    void AnimateXpPrize(const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida, Action<> onLevelUpAnimationEnded,
                        bool isRewardXp);
    void ShowDoubleRewardedIfEnabled();
    void HideDoubleRewarded();
    void SetInteractableIfEnabled(bool interactable);
    /// On leaving the screen: reports an offer that was not opened.
    void CheckSkippAd();

private:
    void MakeOffer(const Ref<Service::IDoubleXpRewardedService>& placement);
    void OpenDoubleXpRewardedAd();
    void RewardedWatchedCallback(bool didWatch);

    Handle<Engine::MainButtonController> DoubleXpRewardedButton_;
    Handle<XpRoadProgressBarController> XpRoadProgressBarController_;
    Handle<View::DoubleXpRewardedView> DoubleXpRewardedView_;

    Weak<Service::IAccountService> AccountService_;
    Ref<Domain::DoubleXpRewardedInfo> DoubleXpRewardedInfo_;
    Actions Actions_;
    Ref<Service::IFullScreenAdService> DoubleXpRewardedService_;
    Ref<Domain::IFullScreenAdParams> DoubleXpRewardedParams_;
    bool SkippedAd_ = false;
    bool DoubleRewardedEnabled_ = false;
    bool DidLevelUp_ = false;
};

}  // namespace Velkor::Quillo::Controller
