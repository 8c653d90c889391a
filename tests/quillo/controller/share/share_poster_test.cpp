/*
 * Shares a poster as a picture, first with a write that fails and then with one that works. Share
 * shows the poster's canvas and the loading cover, takes the picture, writes it to the path the
 * share service gives, and hands it to the phone. Both must be put away again whichever way it
 * ends.
 */
#include <filesystem>

#include "base/console.h"
#include "base/field_table.h"
#include "quillo/controller/share/mode_share_screen_controller.h"
#include "quillo/service/share/i_share_service.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {
namespace {

/// The plainest poster: the player in their skins.
class PlayerPoster : public ModeShareScreenController {
    REFLECTED(PlayerPoster);

public:
    // Makes the base class's set-up with a player callable from the test.
    void Init(const Tamsel::Engine::BaseScene& scene) { InitWithPlayer(scene); }
};
FIELD_TABLE(PlayerPoster, (ModeShareScreenController));

class SharePosterTest : public GameFixture {
protected:
    Handle<PlayerPoster> Start() {
        Boot(8);
        const auto screen = OpenPlainScreen();
        const auto poster = Spawn<PlayerPoster>(
            "{use: templates/share/mode_poster, PlayerPoster: {Canvas: '@Poster', SkinSetup: '@self', ScreenCapture: "
            "'@Camera', QuilloLogo: '@QuilloLogo', PlayerProfile: '@PlayerProfile'}}");
        poster->Init(*screen);
        return poster;
    }
    static bool Loading() { return App().GetManager<Tamsel::Engine::LoadingManager>()->IsShowing(); }
    // Counts what reached the phone, so a share that stopped earlier leaves it unchanged.
    int Shares() const { return Phone->Record().Count("share", {"Share.png"}); }
};

TEST_F(SharePosterTest, AShareThatCannotWriteItsPictureReleasesTheScreenAndSharesNothing) {
    const auto poster = Start();
    const auto canvas = poster->FindChild("Poster");
    const auto path = App().GetService<Service::IShareService>()->GetFilePath("Share.png");
    // A folder in the picture's place makes the write fail.
    std::filesystem::create_directories(path);

    ConsoleCapture console;
    poster->Share();
    // Checked before any frame has passed: the cover is up and the canvas is shown as soon as
    // Share returns.
    EXPECT_TRUE(Loading());
    EXPECT_TRUE(canvas->IsActiveInHierarchy());
    ASSERT_TRUE(StepUntil([] { return !Loading(); }));
    EXPECT_FALSE(canvas->IsActiveInHierarchy());
    EXPECT_EQ(Shares(), 0);
    EXPECT_EQ(console.TakeErrors().size(), 1u);

    // With the folder gone the path can be written again. The same poster is used, so the failure
    // must not have left it unable to share.
    std::filesystem::remove(path);
    poster->Share();
    ASSERT_TRUE(StepUntil([&] { return Shares() == 1; }));
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(canvas->IsActiveInHierarchy());
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
