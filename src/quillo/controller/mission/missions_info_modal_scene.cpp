/*
 * Drives the modal that explains the missions and reports when its first showing is over. The
 * scene passes its OnBackClick to the controller as the close action, so the close button and the
 * carousel's end both leave through that method.
 */
#include "quillo/controller/mission/missions_info_modal_scene.h"

#include "base/field_table.h"
#include "engine/controls/button.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/engine/audio/i_audio_manager.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "quillo/view/widgets/popup_view.h"

namespace Velkor::Quillo::Controller {

using Service::TextKey;

FIELD_TABLE(MissionsInfoModalController, (Component), CloseButton_, ActionButton_, ActionButtonText_,
            MissionsPopUpCarrousselView_);

Handle<MissionsInfoModalController> MissionsInfoModalController::Init(
    Action<> onCloseClick, const Handle<Engine::IAudioManager>& audioManager) {
    // Stored first, because the parameter is moved from and the member is used below and again in
    // OnContinueClicked.
    OnCloseClick_ = std::move(onCloseClick);
    AudioManager_ = audioManager;
    CloseButton_->Init(OnCloseClick_, audioManager);
    // Cleared so that a second Init does not leave two listeners, which would turn two pages per
    // click.
    ActionButton_->OnClick.Clear();
    ActionButton_->OnClick.Add(Bind(this, [this] {
        AudioManager_->PlaySound(Engine::SoundEffects::NavegacaoCliqueBotao);
        OnContinueClicked();
    }));
    ActionButtonText_->SetTextKey(TextKey::Missions_carousel_1_Continue_button);
    MissionsPopUpCarrousselView_->ShowPopUp();
    return this;
}

void MissionsInfoModalController::OnContinueClicked() {
    ActionButtonText_->SetTextKey(TextKey::Missions_carousel_2_OK_button);
    // The close action goes along with every step, so the view can run it when no page is left.
    MissionsPopUpCarrousselView_->ShowNextStep(nullptr, OnCloseClick_);
}

FIELD_TABLE(MissionsInfoModalScene, (QuilloOverlayScene), MissionsInfoModalController_);

Task<> MissionsInfoModalScene::DidLoad() {
    co_await QuilloOverlayScene::DidLoad();
    MissionsInfoModalController_->Init(Bind(this, &MissionsInfoModalScene::OnBackClick),
                                       GetManager<Engine::IAudioManager>());
}

void MissionsInfoModalScene::OnBackClick() {
    // The flag comes from the scene data; when the modal was opened from the info button it is
    // false, and the tutorial state stays untouched.
    if (SceneData()->IsFirstTimeShowing)
        GetService<Service::ITutorialService>()->TriggerTutorials()->FinishMissionsInfo();
    PopOverlay();
}

}  // namespace Velkor::Quillo::Controller
