/*
 * Drives the collectibles tab inside a booted game and checks its badges and its one-time
 * explanation. Items are marked as new through the collectible service, the tab is opened through
 * the tab bar, and the results are read back from the service and from the badges. The explanation
 * tests reset its finished flag before they open the tab, then leave the overlay in different ways
 * and ask whether it could be shown again.
 */
#include <gtest/gtest.h>

#include "engine/scene/stage.h"
#include "quillo/controller/navigation/navigation_scene.h"
#include "quillo/controller/tab_bar/tab_bar_controller.h"
#include "quillo/controller/widgets/counter_controllers.h"
#include "quillo/domain/collectibles/collectible.h"
#include "quillo/domain/tutorial/trigger_tutorials.h"
#include "quillo/service/collectibles/i_collectible_service.h"
#include "quillo/service/tutorial/i_tutorial_service.h"
#include "support/game/game_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

using namespace Domain;

class CollectiblesTabTest : public GameFixture {
protected:
    void SetUp() override {
        Boot(12);
        Navigation = AwaitScreen("Navigation").As<NavigationScene>();
    }

    // Looks the navigation screen up again on each call, since a test may open the tab more than
    // once with other screens in between. The content must exist and be active in the hierarchy;
    // if that does not happen in time, the throw ends the test with a clear reason.
    Handle<GameObject> OpenTab() {
        Navigation = AwaitScreen("Navigation").As<NavigationScene>();
        Navigation->TabBarController()->ForceClickTab(NavigationIntent::Collectible);
        Handle<GameObject> content;
        const bool shown = StepUntil([&] {
            content = Navigation->FindChild("CollectiblesPage/Content");
            return content && content->IsActiveInHierarchy();
        });
        if (!shown) throw InvalidOperationError("The collectibles did not load.");
        return content;
    }

    // The identifier also serves as the second text of the summary, and a fresh Guid keeps two
    // items of one kind apart.
    static void MarkNew(const std::string& identificador, CollectibleType type) {
        Collectibles()->SaveNewCollectible(New<CollectibleResumo>(Guid::NewGuid(), identificador, identificador, type),
                                           CollectibleFlag::RecemDesbloqueado);
    }

    static Ref<Service::ICollectibleService> Collectibles() { return App().GetService<Service::ICollectibleService>(); }

    static int BadgeOf(const AnyObject& root, std::string_view path) {
        return root->FindChild(path)->GetComponent<CircleNotificationController>()->CurrentNotificationAmount();
    }

    Handle<NavigationScene> Navigation;
};

TEST_F(CollectiblesTabTest, OpeningAKindForgetsItsNewItemsAndTheBadgesFollow) {
    MarkNew("ocean", CollectibleType::Theme);
    MarkNew("leaves", CollectibleType::Frame);
    MarkNew("stars", CollectibleType::Frame);
    // Gives the tab's badge time to take up the three items before it is read.
    Advance(1);
    EXPECT_EQ(BadgeOf(Navigation, "CollectiblesTab/TabNotification"), 3);

    const auto content = OpenTab();
    Advance(2);

    // The tab opens on the themes, so the one new theme is forgotten while both frames stay new.
    // The total on the tab drops from 3 to 2.
    EXPECT_EQ(Collectibles()->GetNewUnlockedCollectiblesCountByType(CollectibleType::Theme), 0);
    EXPECT_EQ(Collectibles()->GetNewUnlockedCollectiblesCountByType(CollectibleType::Frame), 2);
    EXPECT_EQ(BadgeOf(content, "Selector/ThemeSegment/Badge"), 0);
    EXPECT_EQ(BadgeOf(content, "Selector/FrameSegment/Badge"), 2);
    EXPECT_EQ(BadgeOf(Navigation, "CollectiblesTab/TabNotification"), 2);
}

TEST_F(CollectiblesTabTest, TheExplanationComesOnceAndClosingItAtItsFirstPageIsFinal) {
    const auto tutorials = App().GetService<Service::ITutorialService>()->TriggerTutorials();
    // Without this reset the explanation might count as finished already and not open.
    tutorials->FinishedCollectiblesInfo = false;

    OpenTab();
    const auto overlay = AwaitScreen("CollectibleTutorial");
    Advance(1);
    Tap(overlay->FindChild("CloseButton"));
    AwaitScreen("Navigation");

    EXPECT_FALSE(tutorials->CanShowCollectiblesInfo());
}

TEST_F(CollectiblesTabTest, ANotificationClosesTheExplanationAndOnlyItsLastPageCountsAsSeen) {
    const auto tutorials = App().GetService<Service::ITutorialService>()->TriggerTutorials();
    for (const int page : {2, 3}) {
        tutorials->FinishedCollectiblesInfo = false;
        OpenTab();
        const auto overlay = AwaitScreen("CollectibleTutorial");
        // Page 2 takes one tap on the action button and page 3 takes two. The wait before each tap
        // lets the page settle.
        for (int turn = 1; turn < page; ++turn) {
            Advance(1);
            Tap(overlay->FindChild("ActionButton"));
        }
        Advance(1);

        // The app is paused while the notification comes in and is tapped, so the overlay is left
        // without any of its own buttons being used.
        Stage::Current().SetPaused(true);
        Switch("push 1008");
        Advance(5);
        Phone->Run({"notification", "tap"});
        AwaitScreen("Navigation");

        // Left on page 2 the explanation may come again, left on page 3 it may not. The close
        // button on page 1 differs, as the test above shows.
        EXPECT_EQ(tutorials->CanShowCollectiblesInfo(), page < 3) << "page " << page;
    }
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
