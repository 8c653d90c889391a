/*
 * Shows a current value beside the one that would replace it and asks the player to confirm. All
 * texts and the action itself come from the scene data, so the modal knows nothing about what is
 * being changed.
 */
#include "base/field_table.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

/// Confirms a change that restarts the game. It stays open after that, until the restart takes it away.
class ResetAppModalScene : public QuilloBaseOverlayScene<ResetAppModalSceneData> {
    REFLECTED(ResetAppModalScene);

public:
    Task<> DidLoad() override {
        co_await QuilloOverlayScene::DidLoad();
        // The title goes in as a variable of the label's text, while the two values below replace
        // their labels' text outright.
        Tittle_->SetVariables({SceneData()->Tittle});
        Current_->SetText(SceneData()->Current);
        Next_->SetText(SceneData()->Next);

        const auto audio = GetManager<Engine::IAudioManager>();
        CloseButton_->Init(Bind(this, &ResetAppModalScene::OnBackClick), audio);
        CancelButton_->Init(Bind(this, &ResetAppModalScene::OnBackClick), audio);
        ConfirmButton_->Init(Bind(this, &ResetAppModalScene::ConfirmChange), audio);
    }

    // Back, Close and Cancel share this way out, and none of them runs the confirm action.
    void OnBackClick() override { PopOverlay(); }

private:
    // The action belongs to whoever opened the modal, and it is that action which brings about the
    // restart.
    void ConfirmChange() { SceneData()->OnConfirmAction(); }

    Handle<Engine::TextController> Tittle_;
    Handle<Engine::TextController> Current_;
    Handle<Engine::TextController> Next_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<Engine::ButtonController> CancelButton_;
    Handle<Engine::ButtonController> ConfirmButton_;
};

FIELD_TABLE(ResetAppModalScene, (QuilloOverlayScene), Tittle_, Current_, Next_, CloseButton_, CancelButton_,
            ConfirmButton_);

}  // namespace Velkor::Quillo::Controller
