/*
 * Shows the paged explanation of a round result as an overlay, and gives the modal the same
 * OnBackClick that the back button uses, so both ways out pop it.
 */
#include "base/field_table.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/engine/general/info_modal_controller.h"

namespace Velkor::Quillo::Controller {

/// Explains the round result, page by page.
class RoundInfoModalScene : public QuilloBaseOverlayScene<RoundInfoModalSceneData> {
    REFLECTED(RoundInfoModalScene);

public:
    Task<> DidLoad() override;
    void OnBackClick() override { PopOverlay(); }

private:
    Handle<Engine::InfoModalController> RoundInfoModalController_;
};

FIELD_TABLE(RoundInfoModalScene, (QuilloOverlayScene), RoundInfoModalController_);

Task<> RoundInfoModalScene::DidLoad() {
    // The base load is awaited first, so the modal opens only when that has finished.
    co_await QuilloBaseOverlayScene::DidLoad();
    RoundInfoModalController_->Open(Bind(this, &RoundInfoModalScene::OnBackClick), GetManager<Engine::IAudioManager>());
}

}  // namespace Velkor::Quillo::Controller
