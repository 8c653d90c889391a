#include "quillo/controller/partida/partida_scene_data.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/load/loading_manager.h"
#include "tamsel/engine/scene/scene_manager.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {
namespace {

using ChooseOpponentTest = GameFixture;

TEST_F(ChooseOpponentTest, AScreenGoneDuringTheMatchRequestReleasesTheOverlayAndDropsTheMatch) {
    Boot(8);
    const auto language = App().GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
    AwaitScreen("Navigation")->Push(New<ChooseOpponentSceneData>(language, Domain::GameMode::Classic));
    const auto screen = AwaitScreen("ChooseOpponent");
    const auto loading = App().GetManager<Tamsel::Engine::LoadingManager>();
    ASSERT_TRUE(StepUntil([&] { return !loading->IsShowing() && screen->FindChild("Rivals/RandomMatchCard"); }));
    Advance(1);

    Switch("delay partida/random 2");
    Tap(screen->FindChild("Rivals/RandomMatchCard"));
    Advance(0.3);
    ASSERT_TRUE(loading->IsShowing());
    App().GetManager<Tamsel::Engine::SceneManager>()->Pop();

    AwaitScreen("Navigation");
    Advance(3);
    EXPECT_FALSE(loading->IsShowing());
    EXPECT_EQ(AwaitScreen("Navigation")->GetSceneData()->SceneName(), "Navigation") << "The match opened nothing.";
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
