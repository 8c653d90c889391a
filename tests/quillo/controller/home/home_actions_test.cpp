#include "engine/controls/button.h"
#include "engine/scene/stage.h"
#include "quillo/controller/header/header_controller.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/engine/scene/scene_manager.h"

namespace Velkor::Quillo::Controller {
namespace {

class HomeActionsTest : public GameFixture {};

TEST_F(HomeActionsTest, AnXpRoadThatTheNavigationLockDropsLeavesNoLoadingBehind) {
    Boot(8);
    Advance(3);
    const auto header = App().GetPersistentObject<HeaderController>();
    const auto road = header->FindChild("XpRoadProfile/XpRoadButton")->GetComponent<Button>();
    // The second request comes while the first is under way, and is dropped.
    road->OnClick.Invoke();
    road->OnClick.Invoke();
    Advance(2);
    const auto scenes = App().GetManager<Tamsel::Engine::SceneManager>();
    ASSERT_EQ(scenes->FrontScene()->GetSceneData()->SceneName(), "XpRoad");

    scenes->PopOverlay();
    AwaitScreen("Navigation");
    Advance(2);
    EXPECT_FALSE(App().GetManager<Tamsel::Engine::LoadingManager>()->IsShowing());
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
