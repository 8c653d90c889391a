#pragma once

#include "quillo/controller/mission/mission_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"

namespace Velkor {
class Button;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class PopUpCarrousselView;
}

namespace Velkor::Quillo::Controller {

/// Turns the two pages that explain the missions; continuing from the last one closes them.
class MissionsInfoModalController : public Component {
    REFLECTED(MissionsInfoModalController);

public:
    Handle<MissionsInfoModalController> Init(Action<> onCloseClick, const Handle<Engine::IAudioManager>& audioManager);
    void OnContinueClicked();

private:
    Handle<Engine::ButtonController> CloseButton_;
    Handle<Button> ActionButton_;
    Handle<Engine::TextController> ActionButtonText_;
    Handle<View::PopUpCarrousselView> MissionsPopUpCarrousselView_;

    Action<> OnCloseClick_;
    Handle<Engine::IAudioManager> AudioManager_;
};

/// Explains the missions. Its first showing, which the missions open by themselves, counts as seen however it closes.
class MissionsInfoModalScene : public QuilloBaseOverlayScene<MissionsInfoModalSceneData> {
    REFLECTED(MissionsInfoModalScene);

public:
    Task<> DidLoad() override;
    void OnBackClick() override;

private:
    Handle<MissionsInfoModalController> MissionsInfoModalController_;
};

}  // namespace Velkor::Quillo::Controller
