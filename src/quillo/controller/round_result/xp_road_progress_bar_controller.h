#pragma once

#include <cstddef>

#include "quillo/view/widgets/dynamic_content_bar.h"

namespace Velkor::Quillo::Domain {
class PremiacaoProgressaoXpInfo;
class PremiacaoRecebida;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IAccountService;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class XpRoadProgressBarView;
}

namespace Velkor::Quillo::Controller {

class FeedbackController;

/// The XP bar of a result screen. It plays a prize level by level, and opens the XP road when it is tapped.
class XpRoadProgressBarController : public View::DynamicContentBar {
    REFLECTED(XpRoadProgressBarController);

public:
    /// Stands at the start of the prize's XP or, when it has none, at the player's.
    void Init(const Ref<Service::IAccountService>& accountService,
              const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida,
              const Handle<Engine::IAudioManager>& audioManager, Action<> openXpRoad);
    /// XP that an ad has earned has flown in already, and the bar only waits for it.
    void AnimateXpPrize(const Ref<Domain::PremiacaoRecebida>& premiacaoRecebida, Action<> onLevelUpAnimationEnded,
                        bool isRewardXp);
    /// The bar takes no taps while it fills.
    void SetInteractableIfPossible(bool interactable);
    /// How far the doubled XP would reach.
    void SetDoubleRewardedBg(float percentage);

private:
    const Domain::PremiacaoProgressaoXpInfo& XpInfo() const;
    void PrepareAnimation();
    void StartXpRewardAnimation();
    void StartAnimation();
    void CheckLevelUpAnimation();
    void CheckNextLeveXp();
    void EndAnimation();

    Handle<Engine::TextController> LevelText_;
    Handle<Engine::ButtonController> XpRoadButtonController_;
    Handle<RectTransform> BgFill_;
    Handle<View::XpRoadProgressBarView> XpRoadProgressBarView_;
    Handle<FeedbackController> FeedbackController_;

    Handle<Engine::IAudioManager> AudioManager_;
    Action<> OnLevelUpAnimationEnded_;
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida_;
    std::size_t CurrentPremioIndex_ = 0;
    bool IsAnimating_ = false;
};

}  // namespace Velkor::Quillo::Controller
