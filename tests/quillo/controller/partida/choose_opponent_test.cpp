/*
 * Opens the opponent choice from the navigation scene in a booted game. One test leaves the screen
 * while a match request is still pending and checks that the late answer has no effect, and the
 * other compares the layout of two cards in the friends' grid.
 */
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
    // The overlay shown while the screen loads has to be gone first. Otherwise the later check
    // that it is showing could pass without any match request.
    ASSERT_TRUE(StepUntil([&] { return !loading->IsShowing() && screen->FindChild("Rivals/RandomMatchCard"); }));
    Advance(1);

    // The delay of 2 keeps the request pending when the screen is popped after 0.3. The later
    // advance of 3 outlasts it, so the answer has come by the time of the last checks.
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

// The network card stands in the friends' grid beside the invitation card, which is made for the strip of matches: the
// two read as one row when their discs and pills lie level.
TEST_F(ChooseOpponentTest, TheFriendsCardsLieLevel) {
    Boot(8);
    const auto language = App().GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
    AwaitScreen("Navigation")->Push(New<ChooseOpponentSceneData>(language, Domain::GameMode::Classic));
    const auto screen = AwaitScreen("ChooseOpponent");
    ASSERT_TRUE(StepUntil([&] { return screen->FindChild("Friends/InviteCard") != nullptr; }));
    Advance(1);

    // Throws with the path when an object is missing, so a renamed child is reported by name.
    const auto bounds = [&](std::string_view path) {
        const auto found = screen->FindChild(path);
        if (!found) throw InvalidOperationError("No " + std::string(path));
        return found->GetTransform()->WorldBounds();
    };
    const Rect network = bounds("Friends/FacebookCard");
    const Rect invitation = bounds("Friends/InviteCard");
    // The parts are compared in world coordinates, which is only meaningful once the cards
    // themselves share their top and height.
    ASSERT_FLOAT_EQ(network.Y, invitation.Y);
    ASSERT_FLOAT_EQ(network.Height, invitation.Height);
    // Within a point or two of the cards' 332.
    const float tolerance = invitation.Height / 200;
    for (const auto& [ours, theirs] : {std::pair{"Friends/FacebookCard/Art/Disc", "Friends/InviteCard/Disc"},
                                       {"Friends/FacebookCard/Foot", "Friends/InviteCard/ActionPill"}}) {
        SCOPED_TRACE(ours);
        // At a card height of 332 the tolerance is 332 / 200 = 1.66.
        EXPECT_NEAR(bounds(ours).Y, bounds(theirs).Y, tolerance);
        EXPECT_NEAR(bounds(ours).Height, bounds(theirs).Height, tolerance);
    }
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
