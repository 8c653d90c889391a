#include <optional>

#include "quillo/controller/shop/purchase_handler.h"
#include "quillo/domain/shop/product.h"
#include "support/game/game_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

class PurchaseHandlerTest : public GameFixture {};

// The store's answer comes while an overlay opened from elsewhere is still loading: the prize waits for that one, and
// the buyer hears of the purchase once the prize has closed.
TEST_F(PurchaseHandlerTest, APrizeDueDuringAnotherScreenChangeComesAfterIt) {
    Boot(8);
    const auto screen = OpenPlainScreen();
    const auto handler = New<PurchaseHandler>(screen, SceneId::Shop, Domain::PurchaseSource::Shop);
    const auto products = Await(handler->GetShopProducts());
    ASSERT_FALSE(products->CoinsProductList.empty());

    Switch("delay shop/purchase 2");
    std::optional<bool> bought;
    handler->RealizaCompra(products->CoinsProductList.front(), [&](bool didBuy) { bought = didBuy; });
    Advance(1);
    const auto release = HoldCover();
    Advance(3);
    EXPECT_FALSE(bought);
    CoverScene::Held->TrySetResult();

    AwaitScreen("Cover")->PopOverlay();
    AwaitScreen("Premio");
    EXPECT_FALSE(bought);
    PressKey(Key::Back);
    EXPECT_EQ(AwaitScreen("Plain"), screen);
    EXPECT_EQ(bought, true);
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
