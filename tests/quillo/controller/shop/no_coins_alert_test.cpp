/*
 * Runs the alert that follows a refused coin spending, against a shop set up to sell no coin
 * packs. One refusal links the steps: the player's failed spending produces it, the shop service
 * answers it with an empty product list, and the alert is then opened on it. The checks after that
 * read which of the alert's child objects are active.
 */
#include "quillo/controller/shop/no_currency_alert_controllers.h"
#include "quillo/domain/config/ads_config.h"
#include "quillo/domain/config/config.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/shop/i_quillo_shop_service.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {
namespace {

using namespace Domain;

class NoCoinsAlertTest : public GameFixture {};

// A shop that sells no coins answers a refused spending with no packs; the alert then offers only its rewarded ad.
TEST_F(NoCoinsAlertTest, WithNoCoinPacksItHidesBothCardsAndStillOffersTheAd) {
    Switch("coin-packs none");
    Boot(12);
    const auto player = App().GetService<Service::IAccountService>()->PlayerLocal();
    // Asking for 500 more than the bank holds gets a refusal whatever the starting balance: with
    // 200 coins the cost would be 700.
    const Ref<Despesa> refused = player->FazerDespesa(New<Custo>(CustoType::Coins, player->Bank->Coins() + 500));
    ASSERT_TRUE(refused->NaoRealizada());

    const auto shop = App().GetService<Service::IQuilloShopService>();
    const auto products = Await(shop->GetProductsForDespesa(refused));
    ASSERT_TRUE(products.Ok);
    EXPECT_TRUE(products.Data.empty());

    const auto alert =
        OpenPlainScreen()->GetManager<Tamsel::Engine::AlertManager>()->Create<NoCurrencyCoinsAlertController>();
    alert->ShowWithRewarded(refused, SceneId::Home, [] {});
    Advance(2);
    // The products area stays active with both cards off, so an empty offer shows in the cards'
    // own flags and not in the area's.
    EXPECT_TRUE(alert->FindChild("ProductsArea")->IsActiveSelf());
    EXPECT_FALSE(alert->FindChild("LeftShopCardController")->IsActiveSelf());
    EXPECT_FALSE(alert->FindChild("RightShopCardController")->IsActiveSelf());
    EXPECT_TRUE(alert->FindChild("RewardedOffer")->IsActiveSelf());
    EXPECT_TRUE(alert->FindChild("AdButton")->GetComponent<Engine::ButtonController>()->Interactable());
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
