/*
 * Boots the home with an ad load that fails, so the banner's room is taken while nothing fills it,
 * then lets the load succeed and over half a minute of game time pass for the next try. The
 * outcome is read from the header's offset, the close button and the phone's record of banners
 * shown.
 */
#include "quillo/controller/home/banner_controller.h"

#include "engine/scene/rect_transform.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/navigation/navigation_scene.h"
#include "support/game/game_fixture.h"

namespace Velkor::Quillo::Controller {
namespace {

// 50 dp on the reference screen, whose density is two pixels a dp.
constexpr float BannerHeight = 100;

class BannerControllerTest : public GameFixture {
protected:
    /// The home of a player whose first banner does not come.
    void StartWithoutFill() {
        // Set before the boot, so that the first load already meets the failure.
        Phone->SetSwitch("ad-load", "fail");
        Boot(5);
        Banner = AwaitScreen("Navigation")->GetComponentInChildren<BannerController>();
        ASSERT_TRUE(Banner);
        Advance(2);
    }

    // Zero when no room is taken, and -100 when the banner pushes the header down by its height.
    static float HeaderY() {
        return App().GetPersistentObject<HeaderController>()->GetTransform()->AnchoredPosition().y;
    }
    bool ButtonShows() const { return Banner->FindChild("CloseButton")->IsActiveInHierarchy(); }
    int BannersShown() const { return Phone->Record().Count("ads", {"show Banner"}); }

    Handle<BannerController> Banner;
};

TEST_F(BannerControllerTest, TheRoomIsKeptWhileTheBannerIsAwaitedAndTheButtonComesWithIt) {
    StartWithoutFill();
    EXPECT_FLOAT_EQ(HeaderY(), -BannerHeight);
    EXPECT_FLOAT_EQ(Banner->GetTransform()->Size().y, BannerHeight);
    EXPECT_FALSE(ButtonShows());
    EXPECT_EQ(BannersShown(), 0);

    Phone->SetSwitch("ad-load", "succeed");
    Advance(31);  // The service tries again on its own.
    EXPECT_EQ(BannersShown(), 1);
    EXPECT_TRUE(ButtonShows());

    Banner->HideBanner();
    EXPECT_FLOAT_EQ(HeaderY(), 0);
    EXPECT_FALSE(Banner->IsActiveInHierarchy());
}

TEST_F(BannerControllerTest, ABannerReadyOnlyAfterTheScreenWentIsNeverShown) {
    StartWithoutFill();
    Banner->WillDestroy();
    EXPECT_FLOAT_EQ(HeaderY(), 0);

    // Starting again after the teardown, with a load that can now succeed, must still leave the
    // record empty and the button hidden.
    Banner->StartBanner();
    Phone->SetSwitch("ad-load", "succeed");
    Advance(31);
    EXPECT_EQ(BannersShown(), 0);
    EXPECT_FALSE(ButtonShows());
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
