/*
 * Takes a script straight to a round: it makes a random match, prepares its round, loads the
 * round's scene and then clears the overlays out of its way. One Partida goes through all these
 * steps and into the scene data, so the letter and the time are set on it before the scene is
 * pushed.
 */
#include "driver/game_waits.h"
#include "engine/assets/assets.h"
#include "quillo/controller/header/header_controller.h"
#include "quillo/controller/partida/partida_scene_data.h"
#include "quillo/controller/scene/navigable_base_scene.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/player/i_player_service.h"
#include "tamsel/engine/base_application.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Drive {
namespace {

using namespace Quillo;
using namespace Quillo::Domain;
using Service::IGameplayClassicService;

void OpenRound(Session& session, Arguments& arguments) {
    const GameMode gameMode = arguments.Accept("zen") ? GameMode::Zen : GameMode::Classic;
    const auto app = Tamsel::Engine::BaseApplication::Instance();
    const auto classic = app->GetService<IGameplayClassicService>();
    const auto language = app->GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language;
    const Ref<Partida> partida =
        Await(session, classic->IniciarPartidaAleatoria(app->GetService<Service::IPlayerService>()->GastarVida(),
                                                        language, gameMode, SceneAnalyticsIdentifier::ChooseOpponent,
                                                        TipoPartidaAnalyticsIdentifier::CardHome));
    if (partida->CriandoRodada()) partida->RodadaCreator->SetCurrentLetter(partida->RodadaCreator->SortearLetra());
    Await(session, classic->PrepararRodada(partida));
    // RodadaAtual is touched only once the round is prepared. In "open round zen 45s" the first
    // word is gone by now and 45 seconds are set; without a time the prepared value stays. A
    // malformed time fails only here, with the match already made.
    if (!arguments.IsEmpty()) partida->RodadaAtual->TempoDisponivel = arguments.Duration();
    // Every road of the game to the round builds it in the frames before, while the versus or the countdown shows.
    AwaitEnd(session, Assets::PrepareScene(Controller::RoundSceneData::NameOfScene()));

    // The home may have pop-ups queued.
    auto screen = AwaitScreen(session);
    // Overlays can be stacked, so the screen is asked for again after each pop, until the one on
    // top is no overlay.
    while (screen->GetSceneType() == Tamsel::Engine::SceneType::Overlay) {
        screen->PopOverlay();
        screen = AwaitScreen(session);
    }
    screen->HeaderController()->Hide();
    screen->PushStack(New<Controller::RoundSceneData>(partida));
    // If this wait fails, the report lists it below the line that opened the round.
    session.RunLine("wait scene Round");
}

const bool Registered = RegisterCommands({
    {"open round", "[zen] [TIME]", "go straight to the round of a new random match, whose rival took that long",
     OpenRound},
});

}  // namespace
}  // namespace Velkor::Drive
