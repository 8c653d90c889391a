/*
 * Checks that a match fetch which fails during the countdown leaves the player only a retry. The
 * fetch is made to fail twice, each failure is answered with a retry, and the test ends on the
 * plain screen.
 */
#include "quillo/controller/game_mode/game_mode_scene_data.h"
#include "quillo/service/consensus/i_consensus_service.h"
#include "support/game/game_fixture.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {
namespace {

using GameModeCountdownTest = GameFixture;

// Searches every root of the active scene, because the alert need not lie under the countdown
// screen. Gives null when nothing has that name.
Handle<GameObject> FindOnStage(std::string_view name) {
    for (const auto& root : Stage::Current().ActiveScene()->Roots()) {
        if (const auto found = root->FindChild(name)) return found;
    }
    return nullptr;
}

TEST_F(GameModeCountdownTest, AFailedFetchCanOnlyBeRetried) {
    Boot(20);
    const auto screen = OpenPlainScreen();
    Switch("fail palavraconsensus/partida 2");
    screen->Push(New<GameModeCountdownSceneData>(
        screen->GetSceneData().Cast<IQuilloSceneData>(),
        App().GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language, SceneId::GameInit,
        Domain::TipoPartidaAnalyticsIdentifier::TelaDeModosDeJogo, App().GetService<Service::IConsensusService>()));
    AwaitScreen("GameModeCountdown");
    Advance(2.5);
    EXPECT_FALSE(FindOnStage("RetryButton"));

    // Runs as often as the fetch was told to fail, so the second retry is the one that gets
    // through.
    for (int failure = 0; failure < 2; ++failure) {
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(FindOnStage("RetryButton")); }));
        Advance(0.5);
        // The back key must not dismiss the alert: the retry button is still there to be tapped
        // afterwards.
        PressKey(Key::Back);
        Advance(0.5);
        EXPECT_FALSE(FindOnStage("CancelButton")->IsActiveInHierarchy());
        Tap(FindOnStage("RetryButton"));
        // Lets the answered alert go, so the next pass waits for a new one.
        Advance(0.5);
    }
    EXPECT_TRUE(AwaitScreen("Plain"));
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
