/*
 * Taps the buttons of real alerts and counts which callbacks run, then checks which picture a
 * pending purchase gets. The alert tests create each alert through the manager of a plain screen,
 * show it, and let Answer tap a button and wait until the alert is gone. The purchase test needs
 * no game, since LayoutFor is called on the class itself.
 */
#include "quillo/controller/alert/confirm_swap_alert_controller.h"
#include "quillo/controller/alert/pending_purchase_alert_controller.h"
#include "quillo/controller/alert/quit_confirmation_alert_controller.h"
#include "quillo/domain/shop/product.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/alert/alert_manager.h"

namespace Velkor::Quillo::Controller {
namespace {

class AlertsTest : public GameFixture {
protected:
    template <class T>
    Handle<T> Create() {
        return AwaitScreen("Plain")->GetManager<Tamsel::Engine::AlertManager>()->Create<T>();
    }
    // The pauses let the alert come in before the tap and go out after it. The handle turns false
    // once its object is gone, which is how the closing is checked.
    void Answer(const AnyObject& alert, std::string_view button) {
        Advance(0.5);
        Tap(alert->FindChild(button));
        Advance(0.5);
        EXPECT_FALSE(alert);
    }
};

TEST_F(AlertsTest, OnlyAConfirmationRunsTheAction) {
    Boot(1);
    OpenPlainScreen();
    int confirmed = 0;
    int closed = 0;
    for (const char* button : {"CancelButton", "ConfirmButton"}) {
        const auto quit = Create<QuitConfirmationAlertController>();
        const Task<bool> answered = quit->ShowCloseApp([&] { ++confirmed; });
        Answer(quit, button);
        // The task gives true for both buttons, so it only tells that the alert was answered;
        // whether to quit is told by the callback.
        EXPECT_TRUE(Await(answered));

        const auto leave = Create<QuitConfirmationAlertController>();
        leave->ShowQuitGameplay([&] { ++confirmed; }, [&] { ++closed; });
        Answer(leave, button);
    }
    for (const char* button : {"CancelSwapButton", "ConfirmSwapButton"}) {
        const auto swap = Create<ConfirmSwapAlertController>();
        swap->Show(25, [&] { ++confirmed; });
        Answer(swap, button);
    }
    // Confirming runs the action once each for the app, the gameplay and the swap, which makes 3.
    // Only cancelling the gameplay alert runs the closing callback.
    EXPECT_EQ(confirmed, 3);
    EXPECT_EQ(closed, 1);
}

TEST(PendingPurchaseAlertTest, PicturesAPackByTheNumberInItsId) {
    using enum View::PendingPurchaseAlertView::Product;
    const auto layoutOf = [](std::string id, Domain::ProductContents contents) {
        return PendingPurchaseAlertController::LayoutFor(Domain::Product({.Id = std::move(id)}, contents));
    };
    EXPECT_EQ(layoutOf("quillo.gems.pack2", {.Gemas = 5}), GemsPack2);
    EXPECT_EQ(layoutOf("quillo2.coins.pack6", {.Coins = 5}), CoinsPack6);
    // Pack 7 has no picture of its own and falls back to NoAds, as the zen product does.
    EXPECT_EQ(layoutOf("quillo.coins.pack7", {.Coins = 5}), NoAds);
    EXPECT_EQ(layoutOf("quillo.lives", {.VidasInfinitas = true}), InfiniteLives);
    EXPECT_EQ(layoutOf("quillo.zen", {.Zen = true}), NoAds);
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
