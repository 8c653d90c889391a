#pragma once

#include "quillo/controller/marathon/marathon_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/engine/general/info_modal_controller.h"

namespace Velkor::Quillo::Controller {

/// Turns the pages that explain the marathon.
class MarathonInfoModalController : public Engine::InfoModalController {
    REFLECTED(MarathonInfoModalController);

public:
    /// The first showing has no close button, and calls `onCanBeClosed` only on its last page.
    void Init(Action<> closeModal, bool isFirstTimeShowing, Action<> onCanBeClosed,
              const Handle<Engine::IAudioManager>& audioManager);
};

/// Explains the marathon.
class MarathonInfoModalScene : public QuilloBaseOverlayScene<MarathonInfoModalSceneData> {
    REFLECTED(MarathonInfoModalScene);

public:
    MarathonInfoModalScene() { CanBeClosedByDeeplink = false; }

    Task<> DidLoad() override;
    void OnBackClick() override { PopOverlay(New<MarathonInfoModalSceneDataResult>()); }

private:
    Handle<MarathonInfoModalController> MarathonInfoModalController_;
};

}  // namespace Velkor::Quillo::Controller
