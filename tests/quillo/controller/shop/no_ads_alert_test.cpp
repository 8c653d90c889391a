#include "quillo/controller/shop/no_ads_alert_controller.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {
namespace {

class NoAdsAlertTest : public GameFixture {};

// The store answers only after the alert has gone: the products are dropped, and nothing of the alert is touched.
TEST_F(NoAdsAlertTest, ClosedWhileTheProductsLoadItLeavesThemAlone) {
    Phone->Run({"set", "store", "silent"});
    Boot(1);
    const auto alert = OpenPlainScreen()->GetManager<Tamsel::Engine::AlertManager>()->Create<NoAdsAlertController>();
    int shopsOpened = 0;
    const Task<> closed = alert->Show(SceneId::Home, [&] { ++shopsOpened; });
    Advance(1);
    EXPECT_FALSE(closed.IsCompleted());

    alert->Close();
    Await(closed);
    Advance(1);
    EXPECT_FALSE(alert);
    Phone->Run({"store", "wake"});
    Advance(2);
    EXPECT_EQ(shopsOpened, 0);
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
