/*
 * Checks how screens and overlays open, close and give way to each other when requests overlap. A
 * bare overlay, the sheet, is stacked over a plain screen, which itself stands over the navigation
 * scene. Some overlays are opened through the screen and others directly through the scene
 * manager, so that a screen meets changes it did not ask for. Notifications and ads then go
 * through the same machinery, and each test ends by asking which screen is in front.
 */
#include "base/console.h"
#include "base/field_table.h"
#include "engine/controls/button.h"
#include "engine/scene/stage.h"
#include "quillo/controller/ads/ads_scene_data.h"
#include "quillo/controller/navigation/navigation_scene.h"
#include "quillo/engine/deeplink/deeplink_manager.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Controller {
namespace {

// The sheet borrows the RateApp id, which is why that id turns up as the origin when a deeplink
// leaves from it.
class SheetData : public NotifiedSceneDataOf<"Sheet", SceneId::RateApp> {};
// Adds nothing to its base, so what the tests see is the behaviour every such overlay gets. The
// asset written in Start names this class.
class SheetScene : public QuilloBaseOverlayScene<SheetData> {
    REFLECTED(SheetScene);
};
FIELD_TABLE(SheetScene, (QuilloOverlayScene));

class ScreenBasesTest : public GameFixture {
protected:
    static constexpr const char* LostPodium = "push 1008";

    /// Up to a full screen over the navigation scene.
    Handle<NavigableScene> Start(int level = 8) {
        WriteAsset("scenes/sheet", "{name: Sheet, use: templates/kit/canvas, SheetScene: }");
        Boot(level);
        return OpenPlainScreen();
    }
    // Returns the new sheet, so calls can be nested to stack one sheet on another.
    Handle<SheetScene> OpenSheet(const Handle<NavigableScene>& over) {
        over->PushOverlay(New<SheetData>(), true);
        return AwaitScreen("Sheet").As<SheetScene>();
    }
    // The stage is paused first, so the push arrives while the game is not running and opens only
    // through the tap on its notification.
    void TapPush() {
        Stage::Current().SetPaused(true);
        Switch(LostPodium);
        Advance(5);
        Phone->Run({"notification", "tap"});
        Advance(1);
    }
    Ref<NavigationSceneData> AwaitNavigation() { return AwaitScreen("Navigation").As<NavigationScene>()->SceneData(); }
};

TEST_F(ScreenBasesTest, TakesOneRequestUntilItsOverlayHasClosed) {
    const auto screen = Start();
    int loaded = 0;
    EXPECT_TRUE(screen->PushOverlay(New<SheetData>(), true, nullptr, [&] { ++loaded; }));
    // The push has been accepted but its overlay is not there yet, so the screen refuses a second
    // request.
    EXPECT_FALSE(screen->Pop());

    AwaitScreen("Sheet")->PopOverlay();
    // With the sheet closed the screen takes requests again, and the result passed to Pop decides
    // the intent of the navigation scene.
    EXPECT_TRUE(AwaitScreen("Plain")->Pop(New<NavigationSceneDataResult>(NavigationIntent::Shop, SceneId::Settings)));
    EXPECT_EQ(AwaitNavigation()->CurrentIntent, NavigationIntent::Shop);
    EXPECT_EQ(loaded, 1);
}

TEST_F(ScreenBasesTest, AnOverlaysCloseDuringAnotherScreenChangeIsNotLost) {
    const auto plain = Start();
    const auto scenes = App().GetManager<Tamsel::Engine::SceneManager>();
    // Another overlay opens above it, from elsewhere, as it closes.
    const auto lower = OpenSheet(plain);
    // Goes straight to the scene manager, so the lower sheet has not been told that something is
    // opening above it.
    const auto opening = scenes->LoadOverlay(New<SheetData>(), true);
    // Accepted although it cannot happen yet. Once the upper sheet has closed, the lower one must
    // go without being asked again.
    EXPECT_TRUE(lower->PopOverlay());
    Await(opening);
    AwaitScreen("Sheet")->PopOverlay();
    EXPECT_EQ(AwaitScreen("Plain"), plain);
    EXPECT_FALSE(lower);

    // The overlay above it closes in the same frame.
    const auto under = OpenSheet(plain);
    scenes->LoadOverlay(New<SheetData>(), true);
    EXPECT_TRUE(AwaitScreen("Sheet")->PopOverlay());
    EXPECT_TRUE(under->PopOverlay());
    EXPECT_EQ(AwaitScreen("Plain"), plain);
}

TEST_F(ScreenBasesTest, AnOpenDueDuringAnotherScreenChangeComesOnceTheScreenIsInFrontAgain) {
    const auto plain = Start();
    const auto scenes = App().GetManager<Tamsel::Engine::SceneManager>();
    // An answer asks for a modal while an overlay opened from elsewhere is still loading.
    const auto release = HoldCover();
    int loaded = 0;
    // Accepted while the cover is still loading. The sheet must wait until the cover has loaded
    // and closed, and then open once.
    EXPECT_TRUE(plain->PushOverlay(New<SheetData>(), true, nullptr, [&] { ++loaded; }));
    Advance(1);
    // Lets the cover finish loading, which was held back until now.
    CoverScene::Held->TrySetResult();
    AwaitScreen("Cover")->PopOverlay();
    AwaitScreen("Sheet")->PopOverlay();
    EXPECT_EQ(AwaitScreen("Plain"), plain);
    EXPECT_EQ(loaded, 1);

    // A change of screen that comes while an overlay opened from elsewhere closes is dropped, as the scene manager
    // drops it, but the screen can be left once the overlay has gone.
    scenes->LoadOverlay(New<CoverData>(), true);
    AwaitScreen("Cover")->PopOverlay();
    // True only means that the request was taken. The screen is still in front afterwards, and it
    // is the second Pop that leaves it.
    EXPECT_TRUE(plain->Pop());
    EXPECT_EQ(AwaitScreen("Plain"), plain);
    EXPECT_TRUE(plain->Pop());
    AwaitNavigation();
}

TEST_F(ScreenBasesTest, ATappedNotificationUnwindsTheOverlaysAndALaterPushLeadsNowhere) {
    // Two sheets lie over the plain screen, and the tapped push has to close both before the
    // navigation scene can take its intent.
    OpenSheet(OpenSheet(Start()));
    TapPush();
    EXPECT_EQ(AwaitNavigation()->CurrentIntent, NavigationIntent::Ranking);
    EXPECT_EQ(AwaitNavigation()->Origin, SceneId::RateApp);

    const auto screen = OpenPlainScreen();
    // The same push again, but with the game running and nobody tapping, so the screen must stay
    // where it is.
    Switch(LostPodium);
    Advance(5);
    EXPECT_EQ(AwaitScreen("Plain"), screen);
}

TEST_F(ScreenBasesTest, AnOverlayThatMayNotCloseEndsTheUnwinding) {
    const auto lower = OpenSheet(Start());
    // The upper sheet may still close, so the unwinding gets as far as this one and stops, and the
    // navigation scene is not reached.
    lower->CanBeClosedByDeeplink = false;
    OpenSheet(lower);
    TapPush();
    EXPECT_EQ(AwaitScreen("Sheet"), lower);
}

TEST_F(ScreenBasesTest, ADeeplinkToALockedTabOpensTheHome) {
    // The push that opens the ranking for a player of level 8 has to fall back to the home at
    // level 1.
    Start(1);
    TapPush();
    EXPECT_EQ(AwaitNavigation()->CurrentIntent, NavigationIntent::Home);
}

TEST_F(ScreenBasesTest, ADeeplinkThatFailsLeavesTheScreenUsable) {
    const auto sheet = OpenSheet(Start());
    // A notification about a turn that names no match, marked as opened so that it is taken for a
    // deeplink.
    const auto withoutMatch = New<Domain::QuilloNotification>();
    withoutMatch->Type = Domain::NotificationType::PartidaTurno;
    withoutMatch->NotificationOpened = true;
    App().GetManager<Engine::IDeeplinkManager>()->OnNotificationReceived(withoutMatch);

    ConsoleCapture console;
    // Closing with this result makes the screen below follow the pending deeplink, which then
    // fails.
    sheet->PopOverlay(New<DeeplinkOverlaySceneDataResult>(SceneId::RateApp));
    Advance(1);
    // The failure is logged once, and it must neither leave the loading cover up nor keep the
    // screen from being left.
    EXPECT_EQ(console.TakeErrors().size(), 1u);
    EXPECT_FALSE(App().GetManager<Tamsel::Engine::LoadingManager>()->IsShowing());
    EXPECT_TRUE(AwaitScreen("Plain")->Pop());
}

TEST_F(ScreenBasesTest, AnAdTellsItsOpenerOnceThatMayNavigateAgain) {
    const auto screen = Start();
    Advance(3);
    const auto placement =
        App().GetService<Service::IQuilloAdService>()->GetPlacementService<Service::IDoubleXpRewardedService>();
    // Gives what the ad reported, or an empty value if no answer came, which matches neither true
    // nor false below. Running it twice on one screen also shows that the first ad left the screen
    // free.
    const auto watch = [&] {
        std::optional<bool> watched;
        screen->PushOverlay(New<FullScreenAdSceneData>(placement, placement->GetParams(),
                                                       [&](bool didWatch) {
                                                           // Checked inside the callback, because the opener
                                                           // may want to go elsewhere as soon as it hears the
                                                           // answer.
                                                           EXPECT_TRUE(screen->CanNavigate());
                                                           watched = didWatch;
                                                       }),
                            false);
        StepUntil([&] { return watched.has_value(); });
        Advance(3);
        return watched;
    };
    EXPECT_EQ(watch(), true);
    Phone->Run({"set", "ad-show", "cancel"});
    EXPECT_EQ(watch(), false);
}

TEST_F(ScreenBasesTest, AnAdClosedWhileAnotherOverlayOpensGoesOnceThatOneHasClosed) {
    const auto screen = Start();
    Advance(3);
    // An ad that gives no answer, so that only the player's own close can end it.
    Phone->Run({"set", "ad-show", "silent"});
    const auto placement =
        App().GetService<Service::IQuilloAdService>()->GetPlacementService<Service::IDoubleXpRewardedService>();
    std::optional<bool> watched;
    screen->PushOverlay(
        New<FullScreenAdSceneData>(placement, placement->GetParams(), [&](bool didWatch) { watched = didWatch; }),
        false);
    const auto ad = AwaitScreen("FullScreenAd");

    // The player gives up on the ad as another overlay opens from elsewhere.
    const auto opening = App().GetManager<Tamsel::Engine::SceneManager>()->LoadOverlay(New<SheetData>(), true);
    // The click comes while the sheet is loading, so the ad cannot close at once. It has to be
    // gone by the time the sheet has closed.
    ad->FindChild("Exit/CloseButton")->GetComponent<Button>()->OnClick.Invoke();
    Await(opening);
    AwaitScreen("Sheet")->PopOverlay();
    EXPECT_EQ(AwaitScreen("Plain"), screen);
    // Giving up on an ad that never answered still counts as having watched it.
    EXPECT_EQ(watched, true);
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
