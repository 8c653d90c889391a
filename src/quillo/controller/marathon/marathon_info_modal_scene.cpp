/*
 * Opens the explanation over the current scene and settles when it may be dismissed: the scene
 * hands its controller the action that closes it and a callback that lets a deeplink do so.
 */
#include "quillo/controller/marathon/marathon_info_modal_scene.h"

#include "base/field_table.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(MarathonInfoModalController, (Engine::InfoModalController));

void MarathonInfoModalController::Init(Action<> closeModal, bool isFirstTimeShowing, Action<> onCanBeClosed,
                                       const Handle<Engine::IAudioManager>& audioManager) {
    Open(std::move(closeModal), audioManager, onCanBeClosed);
    CloseButton_->SetActive(!isFirstTimeShowing);
    // A repeat showing may be closed at once; on a first showing the base controller, given the
    // same callback in Open, decides when.
    if (!isFirstTimeShowing) onCanBeClosed();
}

FIELD_TABLE(MarathonInfoModalScene, (QuilloOverlayScene), MarathonInfoModalController_);

Task<> MarathonInfoModalScene::DidLoad() {
    co_await QuilloOverlayScene::DidLoad();
    MarathonInfoModalController_->Init(
        Bind(this, &MarathonInfoModalScene::OnBackClick), SceneData()->IsFirstTimeShowing,
        Bind(this, [this] { CanBeClosedByDeeplink = true; }), GetManager<Engine::IAudioManager>());
}

}  // namespace Velkor::Quillo::Controller
