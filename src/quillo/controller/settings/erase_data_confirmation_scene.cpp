/*
 * Asks for a final confirmation and then has the account service erase the account's data. Close,
 * Cancel and the back action all just close the overlay. Confirm runs EraseData, which waits
 * behind a loading indicator and offers to run itself again when the request fails.
 */
#include "base/field_table.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/settings/settings_scene_data.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

/// The last question before the account is erased, which restarts the game.
class EraseDataConfirmationScene : public QuilloBaseOverlayScene<EraseDataConfirmationSceneData> {
    REFLECTED(EraseDataConfirmationScene);

public:
    Task<> DidLoad() override {
        co_await QuilloOverlayScene::DidLoad();
        const auto audio = GetManager<Engine::IAudioManager>();
        CloseButton_->Init(Bind(this, &EraseDataConfirmationScene::CloseScene), audio);
        CancelButton_->Init(Bind(this, &EraseDataConfirmationScene::CloseScene), audio);
        ConfirmButton_->Init(Bind(this, &EraseDataConfirmationScene::EraseData), audio);
    }

    void OnBackClick() override { CloseScene(); }

private:
    void CloseScene() { PopOverlay(); }

    Task<> EraseData() {
        auto loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped();
        const auto response = co_await GetService<Service::IAccountService>()->EraseAccountData();
        // The indicator goes before the retry offer comes up, so the two don't overlap.
        loading.Release();
        // On success the overlay isn't popped, since the restart clears it. A destroyed scene has
        // nowhere to show the retry offer.
        if (response.Ok || SceneDestroyed()) co_return;

        // While the retry offer is open, a deep link may not close the scene that the offer
        // belongs to.
        CanBeClosedByDeeplink = false;
        co_await Engine::OfferRetry(*this, response, Bind(this, &EraseDataConfirmationScene::EraseData));
        CanBeClosedByDeeplink = true;
    }

    Handle<Engine::ButtonController> CloseButton_;
    Handle<Engine::ButtonController> CancelButton_;
    Handle<Engine::ButtonController> ConfirmButton_;
};

FIELD_TABLE(EraseDataConfirmationScene, (QuilloOverlayScene), CloseButton_, CancelButton_, ConfirmButton_);

}  // namespace Velkor::Quillo::Controller
