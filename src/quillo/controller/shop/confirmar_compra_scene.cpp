/*
 * Shows one collectible with its price and, on confirmation, takes the price through the player
 * service before asking the server to unlock the item. DidLoad() fills the widgets from the scene
 * data, and the main button leads to ConfirmarCompra(). A refused unlock undoes the spending and
 * offers a retry that runs ConfirmarCompra() again from the start. A successful one plays a sound,
 * reports to analytics and pops the overlay.
 */
#include "base/field_table.h"
#include "quillo/controller/collectibles/collectible_item_controllers.h"
#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/shop/shop_scene_data.h"
#include "quillo/domain/collectibles/collectible_list.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/feature/feature.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/collectibles/i_collectible_service.h"
#include "quillo/service/player/i_player_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

using namespace Domain;
using namespace Service;

/// Asks before a collectible is bought, and buys it. The opener has found the wallet able to pay.
class ConfirmarCompraScene : public QuilloBaseOverlayScene<ConfirmarCompraSceneData> {
    REFLECTED(ConfirmarCompraScene);

public:
    Task<> DidLoad() override {
        co_await QuilloOverlayScene::DidLoad();
        const auto audio = GetManager<Engine::IAudioManager>();
        const CollectibleRef collectible = SceneData()->Collectible;
        // Precondition: the collectible has an unlock method, which both this method and
        // ConfirmarCompra() dereference.
        const auto& method = *collectible->UnlockMethod;

        CloseButton_->Init(Bind(this, [this] { PopOverlay(); }), audio);
        CollectibleTittle_->SetText(collectible->Nome);
        // Without a price the button gets no click handler here, though its style and caption are
        // still set.
        if (method.Valor) {
            MainButtonController_->Init(Bind(this, [this] { ConfirmarCompra(); }), *method.Valor, audio);
        }

        using Style = Engine::MainButtonController::ButtonName;
        // An unlock type other than coins or gems falls back to the plain style.
        MainButtonController_->SetStyle(method.UnlockType == CollectibleUnlockType::Coins  ? Style::PrimaryCostCoins
                                        : method.UnlockType == CollectibleUnlockType::Gems ? Style::PrimaryCostGem
                                                                                           : Style::Primary);
        // Frames and timers have their own wording; whatever other type comes gets the theme
        // wording, so a new type needs a case here.
        const TextKey caption =
            collectible->Tipo == CollectibleType::Frame   ? TextKey::collectible_action_button_acquire_frame
            : collectible->Tipo == CollectibleType::Timer ? TextKey::collectible_action_button_acquire_timer
                                                          : TextKey::collectible_action_button_acquire_theme;
        MainButtonController_->SetTextKey(caption);
        HeaderText_->SetTextKey(caption);
        CollectibleItemController_->Init(collectible, nullptr, audio, /*showStatus=*/false, /*purchase=*/true);
    }

    /// The back button leaves the decision to the buttons.
    void OnBackClick() override {}

    Task<> ConfirmarCompra() {
        const CollectibleRef collectible = SceneData()->Collectible;
        ScopeGuard loading = GetManager<Tamsel::Engine::LoadingManager>()->ShowScoped();
        // Spends before the server answers, which is why a refusal has to undo it. With 500 in the
        // wallet and a price of 200, the balance is 300 during the request, 500 after a refusal
        // and 300 again on a retry.
        const auto despesa = GetService<IPlayerService>()->FazerDespesa(collectible->UnlockMethod->CriarCusto());
        const auto response = co_await GetService<ICollectibleService>()->UnlockCollectible(collectible);
        // Released by hand, since the guard would otherwise hold the overlay until the coroutine
        // ends, over the retry alert too.
        loading.Release();
        if (SceneDestroyed()) co_return;

        if (!response.Ok) {
            // Keeps a deeplink from closing the scene while the retry is being decided. Success
            // sets the flag back below, and so does the last callback given to OfferRetry().
            CanBeClosedByDeeplink = false;
            // What was taken from the wallet goes back, so that a retry pays once.
            if (despesa->Realizada) despesa->Desfazer();
            co_return co_await Engine::OfferRetry(*this, response, Bind(this, &ConfirmarCompraScene::ConfirmarCompra),
                                                  Bind(this, [this] { CanBeClosedByDeeplink = true; }));
        }

        CanBeClosedByDeeplink = true;
        GetManager<Engine::IAudioManager>()->PlaySound(Engine::SoundEffects::RecebimentoCollectibleA);
        const auto tracker = GetService<IQuilloAnalyticsService>();
        tracker->collectible_unlocked(despesa, collectible, response.Data->CollectibleList);
        tracker->item_unlocked(SceneData()->Origin, GetService<IAccountService>()->PlayerLocal(), GameMode::Unknown,
                               FeatureType::Unknown, nullptr, collectible, nullptr);
        PopOverlay();
    }

private:
    Handle<Engine::ButtonController> CloseButton_;
    Handle<CollectibleItemController> CollectibleItemController_;
    Handle<Engine::TextController> CollectibleTittle_;
    Handle<Engine::TextController> HeaderText_;
    Handle<Engine::MainButtonController> MainButtonController_;
};

FIELD_TABLE(ConfirmarCompraScene, (QuilloOverlayScene), CloseButton_, CollectibleItemController_, CollectibleTittle_,
            HeaderText_, MainButtonController_);

}  // namespace Velkor::Quillo::Controller
