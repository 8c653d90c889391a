/*
 * Checks that the ranking page is built ahead on an inactive shelf, shown when its tab is tapped
 * and replaced by a new one after the tab is left. The tests follow a single page by its handle
 * through those stages.
 */
#include <gtest/gtest.h>

#include "quillo/controller/navigation/navigation_scene.h"
#include "quillo/controller/tab_bar/tab_bar_controller.h"
#include "support/game/game_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

class PreparedPagesTest : public GameFixture {
protected:
    void SetUp() override {
        Boot(12);
        Navigation = AwaitScreen("Navigation").As<NavigationScene>();
    }

    Handle<GameObject> Shelf() const { return Navigation->FindChild("TabPageContainer/PreparedPages"); }

    /// The ranking's page that waits on the shelf, if there is one.
    Handle<GameObject> PreparedRanking() const {
        // The shelf itself may be missing, so it is checked before its child is looked up.
        const auto shelf = Shelf();
        return shelf ? shelf->FindChild("RankingPage") : nullptr;
    }

    // Looks only at active pages directly in the container, so the page waiting on the shelf is
    // not mistaken for the one on show.
    Handle<GameObject> ShownRanking() const {
        for (const auto& page : Navigation->FindChild("TabPageContainer")->Children()) {
            if (page->Name() == "RankingPage" && page->IsActiveInHierarchy()) return page;
        }
        return nullptr;
    }

    Handle<NavigationScene> Navigation;
};

TEST_F(PreparedPagesTest, TheRankingTabTakesAPageMadeAheadAndHasAnotherMadeOnceItIsLeft) {
    Advance(2);
    // This handle is kept to the end: first to prove that the tab shows this very page, then to
    // see it destroyed.
    const auto prepared = PreparedRanking();
    ASSERT_TRUE(prepared);
    // Nothing of it runs before the tap.
    EXPECT_FALSE(Shelf()->IsActiveSelf());
    EXPECT_FALSE(prepared->IsActiveInHierarchy());

    Navigation->TabBarController()->ForceClickTab(NavigationIntent::Ranking);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(ShownRanking()); }));
    EXPECT_EQ(ShownRanking(), prepared);
    EXPECT_TRUE(StepUntil([&] {
        const auto row = prepared->FindChild("LeagueListing/RankingRow");
        return row && row->IsActiveInHierarchy();
    }));
    // The page on show is not made again while it is shown.
    Advance(2);
    EXPECT_FALSE(PreparedRanking());

    Navigation->TabBarController()->ForceClickTab(NavigationIntent::Home);
    Advance(2);
    // The page that was left is destroyed and not put back, so the one now on the shelf is new.
    EXPECT_FALSE(prepared);
    ASSERT_TRUE(PreparedRanking());
    EXPECT_FALSE(PreparedRanking()->IsActiveInHierarchy());
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
