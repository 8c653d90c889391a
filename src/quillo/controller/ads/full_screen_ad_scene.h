#pragma once

#include "quillo/controller/ads/ads_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"

namespace Velkor {
class Button;
}

namespace Velkor::Quillo::Controller {

/// Blocks the screen while an interstitial or rewarded ad is up, and tells the opener whether it was watched. Its close
/// button is the way out of an ad that never reports back.
class FullScreenAdScene : public QuilloBaseOverlayScene<FullScreenAdSceneData> {
    REFLECTED(FullScreenAdScene);

public:
    FullScreenAdScene() { CanBeClosedByDeeplink = false; }

    Task<> Load() override;
    Task<> DidAppear() override;

private:
    void ForceClose();
    void CloseScene(bool didWatch);

    Handle<Button> CloseButton_;

    bool Closed_ = false;
};

}  // namespace Velkor::Quillo::Controller
