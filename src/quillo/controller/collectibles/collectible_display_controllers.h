#pragma once

#include "engine/scene/component.h"
#include "quillo/domain/collectibles/collectible.h"
#include "tamsel/core/i_service.h"

namespace Velkor {
class Toggle;
}

namespace Velkor::Quillo::Domain {
class PartidaPlayer;
class PlayerLocal;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {
class IAccountService;
class ICollectibleService;
class IImageFetcherService;
class ITextService;
}  // namespace Velkor::Quillo::Service

namespace Velkor::Quillo::Engine {
class IAudioManager;
class ProfilePictureController;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class CollectibleDisplayView;
class DudaTimerView;
class SkinTimerView;
}  // namespace Velkor::Quillo::View

namespace Velkor::Quillo::Controller {

class CircleNotificationController;
class MatchMakingPlayerCardController;
class SkinSetupController;

using CollectibleRef = Ref<Domain::Collectible>;

/// A preview of one kind of collectible, dressed in the item shown.
class BaseDisplayController : public Component {
    REFLECTED(BaseDisplayController);

public:
    /// Forgets the item, and shows the preview.
    virtual void Init();
    virtual void Hide();
    virtual void OnCollectibleChanged(const CollectibleRef& previous, const CollectibleRef& collectible);

    /// Applies the item as the player's own.
    void ActivateCollectible(const CollectibleRef& collectible);

protected:
    Handle<SkinSetupController> SkinSetupController_;
    CollectibleRef Collectible_;
};

/// A theme, on the player's card before a match.
class ThemeDisplayController : public BaseDisplayController {
    REFLECTED(ThemeDisplayController);

public:
    using BaseDisplayController::Init;
    void Init(const Ref<Domain::PartidaPlayer>& matchPlayer, const Ref<Service::IImageFetcherService>& imageFetcher);
    void Init() override;
    void Hide() override;

private:
    Handle<MatchMakingPlayerCardController> MatchMakingPlayerCardController_;
    Handle<GameObject> Background_;
};

/// A timer, as the round's clock when DUDA! is called.
class TimerDisplayController : public BaseDisplayController {
    REFLECTED(TimerDisplayController);

public:
    using BaseDisplayController::Init;
    void Init(const Handle<Engine::IAudioManager>& audioManager);
    /// Rings the new timer, unless it is the first one shown.
    void OnCollectibleChanged(const CollectibleRef& previous, const CollectibleRef& collectible) override;

private:
    Handle<Engine::TextController> TimerText_;
    Handle<View::SkinTimerView> SkinTimerView_;
    Handle<View::DudaTimerView> DudaTimerView_;
    Handle<Engine::IAudioManager> AudioManager_;
};

/// A frame, around the player's picture.
class FrameDisplayController : public BaseDisplayController {
    REFLECTED(FrameDisplayController);

public:
    using BaseDisplayController::Init;
    void Init(const Ref<Domain::PlayerLocal>& player, const Ref<Service::IImageFetcherService>& imageFetcher);
    void OnCollectibleChanged(const CollectibleRef& previous, const CollectibleRef& collectible) override;

private:
    Handle<Engine::ProfilePictureController> ProfilePictureController_;
};

/// How a locked item is won.
class CollectibleInfoPopupController : public Component {
    REFLECTED(CollectibleInfoPopupController);

public:
    void Init(const Service::ITextService& textService, const CollectibleRef& collectible);

private:
    Handle<Engine::TextController> PopupText_;
};

/// The selected item: its name, its preview, and under it the buttons or how it is won.
class CollectibleSelectedDisplayController : public Component {
    REFLECTED(CollectibleSelectedDisplayController);

public:
    Handle<CollectibleSelectedDisplayController> Init(const Ref<Service::IAccountService>& accountService,
                                                      const Ref<Service::ICollectibleService>& collectibleService,
                                                      const Ref<Service::ITextService>& textService,
                                                      const Ref<Service::IImageFetcherService>& imageFetcher,
                                                      const Handle<Engine::IAudioManager>& audioManager);
    /// Throws InvalidOperationError for an item of no kind.
    void ShowMatchingCollectibleDisplay(const CollectibleRef& collectible);
    void OnCollectibleChanged(const CollectibleRef& collectible);

    Handle<BaseDisplayController> CurrentDisplayController() const { return CurrentDisplayController_; }

private:
    Handle<Engine::TextController> CollectibleTittle_;
    Handle<ThemeDisplayController> ThemeDisplayController_;
    Handle<TimerDisplayController> TimerDisplayController_;
    Handle<FrameDisplayController> FrameDisplayController_;
    Handle<View::CollectibleDisplayView> CollectibleDisplayView_;
    Handle<CollectibleInfoPopupController> CollectibleInfoPopupController_;

    Ref<Service::ITextService> TextService_;
    Handle<BaseDisplayController> CurrentDisplayController_;
};

/// The choice between themes, timers and frames, each with a badge for its new items.
class CollectibleSelectorNotificationController : public Component {
    REFLECTED(CollectibleSelectorNotificationController);

public:
    void Init(const Ref<Service::ICollectibleService>& collectibleService,
              Action<Domain::CollectibleType> selectCollectible);
    void OnCollectiblesUpdate();

private:
    void OnDestroy() override;

    Handle<Toggle> SelectThemeButton_;
    Handle<Toggle> SelectTimerButton_;
    Handle<Toggle> SelectFrameButton_;
    Handle<CircleNotificationController> SelectThemeNotification_;
    Handle<CircleNotificationController> SelectTimerNotification_;
    Handle<CircleNotificationController> SelectFrameNotification_;

    Ref<Service::ICollectibleService> CollectibleService_;
};

}  // namespace Velkor::Quillo::Controller
