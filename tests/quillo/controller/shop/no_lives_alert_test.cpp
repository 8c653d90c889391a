#include "quillo/controller/shop/no_lifes_alert_controller.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {
namespace {

class NoLivesAlertTest : public GameFixture {};

// The ad cannot open while an overlay opened from elsewhere is still loading: that tap chooses nothing, so closing
// the alert afterwards is told as a plain close, and the ad is still there to watch once the overlay has gone.
TEST_F(NoLivesAlertTest, AnAdTapDuringAnotherScreenChangeChoosesNothing) {
    Switch("wallet lives 0");
    Boot(12);
    const auto screen = OpenPlainScreen();
    const auto alert = screen->GetManager<Tamsel::Engine::AlertManager>()->Create<NoCurrencyLifesAlertController>();
    alert->ShowFromHeader(SceneId::Home, [] {});
    Advance(2);
    const auto adButton = alert->FindChild("AdButton");
    ASSERT_TRUE(adButton);

    const auto release = HoldCover();
    Advance(1);
    Tap(adButton);
    Advance(1);
    CoverScene::Held->TrySetResult();
    AwaitScreen("Cover")->PopOverlay();
    EXPECT_EQ(AwaitScreen("Plain"), screen);
    EXPECT_FALSE(Switch("expect event modal_empty_lives modal_options=Ad"));

    Tap(adButton);
    AwaitScreen("FullScreenAd");
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
