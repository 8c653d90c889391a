#include <memory>
#include <optional>

#include "base/console.h"
#include "engine/controls/button.h"
#include "engine/scene/stage.h"
#include "engine/text/text_label.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/home/base_home_tab_page_controller.h"
#include "quillo/controller/home/match_cards_holder_controller.h"
#include "quillo/controller/home/tutorial/home_onboarding_tutorial_controllers.h"
#include "quillo/controller/home/tutorial/home_trigger_tutorial_controller.h"
#include "quillo/controller/navigation/navigation_scene.h"
#include "quillo/controller/navigation/task_handler.h"
#include "quillo/controller/tab_bar/tab_bar_controller.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "support/game/game_fixture.h"
#include "tamsel/corvex/bag.h"
#include "tamsel/engine/back_manager.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Controller {
namespace {

using Tamsel::Engine::LoadingManager;

class HomeActionsTest : public GameFixture {
protected:
    Handle<Button> XpRoadButton() const {
        const auto header = App().GetPersistentObject<HeaderController>();
        return header->FindChild("XpRoadProfile/XpRoadButton")->GetComponent<Button>();
    }
    static bool Showing() { return App().GetManager<LoadingManager>()->IsShowing(); }
    static int Lives() { return App().GetService<Service::IAccountService>()->PlayerLocal()->Bank->Vidas(); }

    /// A player of level 8 on a home that has done its queue, past the ranking balloon that greets the level.
    Handle<NavigationScene> QuietHomeAtLevelEight() {
        Boot(8);
        Advance(3);
        PressKey(Key::Back);
        const auto navigation = AwaitScreen("Navigation").As<NavigationScene>();
        const auto tutorials = navigation->GetComponentInChildren<HomeTriggerTutorialController>();
        EXPECT_TRUE(StepUntil([&] { return !navigation->TaskHandler()->Executing() && !tutorials->IsOpen(); }));
        return navigation;
    }
};

TEST_F(HomeActionsTest, AnXpRoadThatTheNavigationLockDropsLeavesNoLoadingBehind) {
    Boot(8);
    Advance(3);
    const auto road = XpRoadButton();
    // The second request comes while the first is under way, and is dropped.
    road->OnClick.Invoke();
    road->OnClick.Invoke();
    Advance(2);
    const auto scenes = App().GetManager<Tamsel::Engine::SceneManager>();
    ASSERT_EQ(scenes->FrontScene()->GetSceneData()->SceneName(), "XpRoad");

    scenes->PopOverlay();
    AwaitScreen("Navigation");
    Advance(2);
    EXPECT_FALSE(Showing());
}

TEST_F(HomeActionsTest, AnXpRoadDroppedWhileAnotherOverlayOpensLeavesTheTabBarUsable) {
    Boot(8);
    Advance(3);
    const auto navigation = AwaitScreen("Navigation").As<NavigationScene>();
    // The opening overlay holds the lock, so the road's request is dropped; nothing reopens the tab bar after it.
    ASSERT_TRUE(navigation->PushOverlay(New<CoverData>(), true));
    XpRoadButton()->OnClick.Invoke();

    AwaitScreen("Cover")->PopOverlay();
    AwaitScreen("Navigation");
    Advance(2);
    EXPECT_FALSE(Showing());
    for (const auto& item : navigation->TabBarController()->GetComponentsInChildren<Tamsel::Corvex::BagItem>())
        EXPECT_EQ(item->Status(), Tamsel::Corvex::BagItem::status::Active) << item->Id;
}

TEST_F(HomeActionsTest, AMatchRebuildThatThrowsIsLoggedHidesItsSpinnerAndFails) {
    Boot(8);
    const auto screen = OpenPlainScreen();
    const auto holder = Instantiate<MatchCardsHolderController>("templates/home/match_strip", screen);
    holder->Init(
        screen, SceneId::Home, [] { throw InvalidOperationError("the page has no room for the cards"); },
        [](const Ref<Domain::PartidaResumo>&) {}, [](Domain::GameMode) {});

    ConsoleCapture console;
    const Task<bool> built = holder->MontarScrollPartidas();
    ASSERT_TRUE(StepUntil([&] { return built.IsCompleted(); }));
    EXPECT_FALSE(built.Result());
    EXPECT_EQ(console.TakeErrors().size(), 1u);
    EXPECT_FALSE(holder->FindChild("ContainerLoadingController")->IsActiveSelf());
}

TEST_F(HomeActionsTest, TheOnboardingUncoversTheScreenWhenThePageGoesBeforeItsStep) {
    Switch("delay partida/list 4");
    Boot(1);
    // The onboarding covers the home until the matches have come and its step shows.
    ASSERT_TRUE(Showing());
    AwaitScreen("Navigation")->Replace(New<NavigationSceneData>(NavigationIntent::Shop, SceneId::Settings));
    AwaitScreen("Navigation");
    Advance(4);
    EXPECT_FALSE(Showing());
}

TEST_F(HomeActionsTest, AFinishedOnboardingHearsNoBackPressOnTheWayToTheMatch) {
    Boot(1);
    const auto navigation = AwaitScreen("Navigation").As<NavigationScene>();
    const auto onboarding = navigation->GetTutorial<HomeOnboardingTutorialController>();
    ASSERT_TRUE(StepUntil([&] { return onboarding->ShowingStep(); }));
    const int lives = Lives();
    Tap(navigation->GetComponentsInChildren<MatchCardsHolderController>().at(0)->GetFirstCard());
    const auto back = App().GetManager<Tamsel::Engine::BackManager>();
    for (int frame = 0; frame < 60; ++frame) {
        Advance(1.0 / 30);
        back->TriggerBack();
    }
    AwaitScreen("RoundSetup");
    EXPECT_EQ(Lives(), lives - 1);
}

TEST_F(HomeActionsTest, AHomeTutorialDueWhileAnotherOverlayOpensWaitsForTheHomeToShowAgain) {
    const auto navigation = QuietHomeAtLevelEight();
    const auto page = navigation->GetComponentInChildren<BaseHomeTabPageController>();
    const auto tutorials = navigation->GetComponentInChildren<HomeTriggerTutorialController>();

    // The home's queue comes to its tutorials while an overlay opened from elsewhere is still loading, and the one
    // due (a feature unlocked at this level) has an overlay of its own.
    const auto scenes = App().GetManager<Tamsel::Engine::SceneManager>();
    const auto release = HoldCover();
    page->WillShow();
    Advance(3);
    EXPECT_TRUE(navigation->TaskHandler()->Executing());
    EXPECT_FALSE(tutorials->IsOpen());
    CoverScene::Held->TrySetResult();
    AwaitScreen("Cover");
    Advance(2);
    EXPECT_EQ(scenes->FrontScene()->GetSceneData()->SceneName(), "Cover");
    EXPECT_FALSE(tutorials->IsOpen());

    // One that is due during another screen change all the same gives way, and is still due.
    scenes->PopOverlay();
    AwaitScreen("Navigation");
    CoverScene::Held.emplace();
    scenes->LoadOverlay(New<CoverData>(), true);
    const auto finished = std::make_shared<bool>(false);
    tutorials->OnTutorialFinished.Add([finished](bool) { *finished = true; });
    EXPECT_TRUE(tutorials->Show());
    EXPECT_TRUE(*finished);
    EXPECT_FALSE(tutorials->IsOpen());
    CoverScene::Held->TrySetResult();
    AwaitScreen("Cover")->PopOverlay();
    AwaitScreen("Navigation");
    page->WillShow();
    AwaitScreen("FeatureUnlockedTutorial");
}

// Its picture stands on a stage of its own, above the title, which has the dialog's whole width.
TEST_F(HomeActionsTest, AFeatureUnlockedKeepsItsTitleOnOneLineWhereItFits) {
    const auto navigation = QuietHomeAtLevelEight();
    navigation->GetComponentInChildren<BaseHomeTabPageController>()->WillShow();
    const auto title = AwaitScreen("FeatureUnlockedTutorial")->FindChild("Title")->GetComponent<TextLabel>();
    title->SetText("Secret Word is open!");
    Advance(1);
    EXPECT_EQ(title->Layout().Lines.size(), 1u);
}

TEST_F(HomeActionsTest, AReloadOfTheHomeUnderAnOverlayWaitsForItToClose) {
    Boot(8);
    Advance(3);
    const auto navigation = AwaitScreen("Navigation").As<NavigationScene>();
    // A countdown on the home ends while an overlay covers it.
    const auto scenes = App().GetManager<Tamsel::Engine::SceneManager>();
    scenes->LoadOverlay(New<CoverData>(), true);
    AwaitScreen("Cover");
    navigation->GetComponentInChildren<BaseHomeTabPageController>()->ReloadHomePage();
    Advance(1);
    EXPECT_EQ(scenes->FrontScene()->GetSceneData()->SceneName(), "Cover");

    AwaitScreen("Cover")->PopOverlay();
    ASSERT_TRUE(StepUntil([&] { return !navigation; }));
    AwaitScreen("Navigation");
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
