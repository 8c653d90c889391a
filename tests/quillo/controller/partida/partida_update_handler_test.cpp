/*
 * Checks that the handler reports completed missions to analytics while it is in use and stops
 * once the player gives up on sending a round. The test completes a mission before and after the
 * failed send and compares the totals in the phone's record.
 */
#include "quillo/controller/partida/partida_update_handler.h"

#include "quillo/domain/mission/mission_resumo.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/ladder/i_ladder_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/player/i_player_service.h"
#include "support/game/game_fixture.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/pellum/i_locale_service.h"

namespace Velkor::Quillo::Controller {
namespace {

using namespace Domain;
using namespace Service;

class PartidaUpdateHandlerTest : public GameFixture {
protected:
    /// A bot's round, played to its end.
    Ref<Partida> FinishedRound() {
        // Makes a bot join for certain, so the round does not depend on chance.
        Switch("rule Classic.JoinBotPercent 100");
        const Ref<Partida> partida =
            Await(App().GetService<IGameplayClassicService>()->IniciarPartidaAleatoria(
                      App().GetService<IPlayerService>()->GastarVida(),
                      App().GetService<Tamsel::Pellum::ILocaleService>()->Locale()->Language, GameMode::Classic,
                      SceneId::ChooseOpponent, TipoPartidaAnalyticsIdentifier::CardHome))
                .Data;
        partida->RodadaAtual->OnTimePassed(RodadaJogavel::MinimumPlayTime);
        partida->RodadaAtual->Duda(GameMode::Classic);
        return partida;
    }

    /// Gives how many completions have been reported so far.
    int CompleteAMission() {
        MissionProgresso::CompleteMission(New<MissionProgresso>());
        Advance(0.2);
        // The count is a running total. An unchanged number after a further completion means that
        // nothing was reported for it.
        return Phone->Record().Count("analytics", {"mission_completed"});
    }
};

TEST_F(PartidaUpdateHandlerTest, GivingUpOnTheSendEndsTheReportOfMissions) {
    Boot(12);
    const auto screen = OpenPlainScreen();
    const auto handler =
        New<PartidaUpdateHandler>(FinishedRound(), App().GetManager<Tamsel::Engine::LoadingManager>(),
                                  App().GetService<IGameplayClassicService>(), App().GetService<ILadderService>(),
                                  App().GetService<IQuilloAnalyticsService>());
    // Proves that the handler does report at first, without which the final check would say
    // nothing.
    EXPECT_EQ(CompleteAMission(), 1);

    // The send has to fail, so the callback for a result must never run, and the Back key then
    // gives up and leads home.
    Switch("fail partida/play");
    bool wentHome = false;
    handler->UpdatePartida(
        screen->GetManager<Tamsel::Engine::AlertManager>(), [] { ADD_FAILURE() << "There is no result to show."; },
        [&] { wentHome = true; });
    Advance(2);
    PressKey(Key::Back);
    Advance(1);
    EXPECT_TRUE(wentHome);
    // The total stays at 1 although a second mission was completed. The handler is still held
    // here, so the silence comes from giving up and not from its destruction.
    EXPECT_EQ(CompleteAMission(), 1);
}

}  // namespace
}  // namespace Velkor::Quillo::Controller
