#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace Velkor {
class Canvas;
}

namespace Velkor::Quillo::Service {
class IQuilloBaseBannerService;
}

namespace Velkor::Quillo::Engine {
class IAudioManager;
class SmallButtonController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::Controller {

class HeaderController;

/// Makes room for an ad banner at the top of a screen, by pushing the header and the content down, and has the banner
/// shown once one is ready.
class BannerController : public Component {
    REFLECTED(BannerController);

public:
    /// With `noAdsActivated` it takes no room and shows nothing.
    Handle<BannerController> Init(const Handle<Canvas>& canvas, const Handle<HeaderController>& headerController,
                                  bool noAdsActivated, const Ref<Service::IQuilloBaseBannerService>& bannerService);
    /// The button appears with the banner.
    void SetupNoAdsButton(const Handle<Engine::IAudioManager>& audioManager, Action<> openNoAdsModal);
    /// Throws InvalidOperationError before Init.
    void StartBanner();
    /// The header goes back to the top; the content stays where it is.
    void HideBanner();
    /// Hides the banner until the next Init.
    void WillDestroy();
    void ChangeBackgroundSize(float height);

    /// Carries how far whatever hangs from the top of the screen should move down.
    Event<float> OnBannerShowEvent;

private:
    void OnUpdate() override;
    void ShowBanner();

    Handle<RectTransform> BannerContent_;
    Handle<RectTransform> HomeContent_;
    Handle<Engine::SmallButtonController> CloseButton_;
    float BannerPixelSize_ = 0;

    Ref<Service::IQuilloBaseBannerService> BannerService_;
    Handle<HeaderController> HeaderController_;
    bool Initialized_ = false;
    bool NoAdsActivated_ = false;
    bool ShouldShowButton_ = false;
    bool WillBeDestroyed_ = false;
    bool AwaitsBanner_ = false;
};

}  // namespace Velkor::Quillo::Controller
