/*
 * Plays classic matches through the services against the simulated server, from the life that pays
 * for a match to its result. Most tests get a match from StartRandom or a challenge, pass it to
 * Play for this player's round, and then look at the result, the requests sent and the events
 * tracked. Server behaviour is set with Switch commands, and those that shape the start of a match
 * come before the call they should affect. Several tests end by comparing the wallet with the
 * server's, which shows up a cost or prize that only one side has booked.
 */
#include "quillo/domain/config/config.h"
#include "quillo/domain/content/categoria.h"
#include "quillo/domain/custo/custo.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/ladder/ladder.h"
#include "quillo/domain/ladder/step.h"
#include "quillo/domain/partida/palavra_reportada_type.h"
#include "quillo/domain/partida/partida_resumo.h"
#include "quillo/domain/partida/rodada_resultado.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/player/player_publico.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/partida/i_palavra_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/service/player/i_player_service.h"
#include "support/service/game_bench.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using namespace testing;

class ClassicMatchTest : public GameBench {
protected:
    // Looked up on each call, so that after a Restart no test works with the service of the
    // earlier run.
    Ref<IGameplayClassicService> Classic() const { return Get<IGameplayClassicService>(); }
    Ref<Despesa> SpendLife() const { return Get<IPlayerService>()->GastarVida(); }

    // The life is spent while the arguments are built, before the match is requested. A start that
    // fails has therefore already cost a life, which the service must give back.
    IGameplayClassicService::PartidaTask StartRandom(const std::string& language = "en") {
        return Classic()->IniciarPartidaAleatoria(SpendLife(), Language(language), GameMode::Classic, Origin, Kind);
    }

    // Plays this player's side of the round. The answers are written into the match that was
    // passed in, which is why PrepararRodada has to return that same object and not a copy.
    Ref<Partida> Play(const Ref<Partida>& partida) {
        // Only a match that this player sets up has a RodadaCreator, and then a letter must be
        // drawn before the round is prepared. A joined match brings its round with it and skips
        // this.
        if (const auto setup = partida->RodadaCreator) setup->SetCurrentLetter(setup->SortearLetra());
        EXPECT_EQ(Data(Classic()->PrepararRodada(partida)), partida);
        AnswerRound(*partida);
        return Data(Classic()->TerminarRodada(partida));
    }

    // Takes the first suggestion; at(0) throws if the list is empty, so a test cannot go on
    // without an opponent.
    Ref<PlayerResumo> AnOpponent() { return Data(Get<IPartidaService>()->GetOpponentList(Language())).at(0); }
};

TEST_F(ClassicMatchTest, TheFirstMatchIsMadeOnTheDeviceAndPlayedAgainstTheTutor) {
    Start(1);
    const auto partida = Data(StartRandom());
    // Nothing may have been asked of the server: the tutorial match comes from the device alone.
    EXPECT_FALSE(Called("partida/random"));
    EXPECT_TRUE(partida->RodadaCreator->Tutorial);
    EXPECT_EQ(partida->RodadaCreator->Dificuldade, DificuldadeCategoria::VeryEasy);

    const auto played = Play(partida);
    EXPECT_EQ(played->Oponente->PlayerPublico->Id, Config()->BotConfig->PlayerBot->Id);
    EXPECT_FALSE(played->RodadaResultado->Finalizada()) << "The tutor plays its side later.";
    // The answer entry exists already, but its opponent's half stays null until the tutor has
    // played.
    EXPECT_EQ(played->RodadaResultado->Respostas.at(0)->RespostaOponente, nullptr);
    EXPECT_EQ(played->RodadaResultado->TempoTotal, TimeSpan::FromSeconds(30));
    ExpectWalletInStepWithServer();
}

TEST_F(ClassicMatchTest, ACreatorPaysForPowerUpsWithTheRoundAndSeesTheResultLater) {
    Start(3);
    const auto opponent = AnOpponent();
    const auto partida =
        Data(Classic()->DesafiarPlayer(SpendLife(), Language(), GameMode::Classic, opponent, Origin, Kind));
    // The power-up is paid on the device at once and attached to the round. The server first hears
    // of it in the request that carries the answers, as the seven coins checked below.
    partida->RodadaCreator->AdicionarDespesa(Get<IPlayerService>()->FazerDespesa(New<Custo>(CustoType::Coins, 7)));
    const auto sent = Play(partida);
    EXPECT_TRUE(Called("partida/play", {R"("Despesas":[{"Tipo":2,"Valor":7}])", opponent->Id.ToString()}));
    EXPECT_FALSE(sent->RodadaResultado->Finalizada());
    EXPECT_THAT(Tracked(), Contains("match_created"));
    // A match counts as finished only when both sides have played, so sending the first half adds
    // nothing here.
    EXPECT_THAT(Get<IPartidaService>()->PartidasTerminadas(), IsEmpty());

    // Lets the opponent play. The device learns of it only by opening the match again, which
    // returns it with a finished result.
    Switch("bots move");
    const auto opened = Data(Classic()->AbrirPartida(sent, Origin, Kind));
    EXPECT_TRUE(opened->RodadaResultado->Finalizada());
    EXPECT_THAT(Data(Get<IPartidaService>()->RevelaRespostas(opened)), SizeIs(5));
    ExpectWalletInStepWithServer();
}

TEST_F(ClassicMatchTest, ASecondPlayerJoinsAWaitingRoundAndMayLevelUp) {
    // With 100 a random match joins a round that is already waiting; a later test uses 0 to get
    // the opposite case.
    Switch("rule Classic.JoinBotPercent 100");
    Start(3);
    // Leaves the player one point short of the next level, so whatever experience the match brings
    // is enough to level up.
    Switch("xp " + std::to_string(Player()->Level->XpNextLevel - 1));
    int unlocks = 0;
    Get<IFeatureService>()->OnFeatureUnlockedEvent.Add([&] { ++unlocks; });

    const auto partida = Data(StartRandom());
    EXPECT_FALSE(partida->CriandoRodada());
    EXPECT_THAT(Tracked(), Contains("match_accepted"));

    const auto played = Play(partida);
    // The other side had played before this player joined, so the result is final at once, unlike
    // in the two tests above.
    EXPECT_TRUE(played->RodadaResultado->Finalizada());
    EXPECT_THAT(Get<IPartidaService>()->PartidasTerminadas(), ElementsAre(partida->Id));
    EXPECT_THAT(Tracked(), Contains("level_up"));
    EXPECT_EQ(unlocks, 1);
    ExpectWalletInStepWithServer();
}

TEST_F(ClassicMatchTest, WithNobodyWaitingARandomMatchIsSetUpOnTheDevice) {
    Switch("rule Classic.JoinBotPercent 0");
    Start(3);
    const auto partida = Data(StartRandom());
    EXPECT_TRUE(partida->CriandoRodada());
    EXPECT_FALSE(partida->Oponente);
    // Once its round is played, the match no longer counts as newly created.
    EXPECT_FALSE(Play(partida)->RecemCriada());
    ExpectWalletInStepWithServer();
}

TEST_F(ClassicMatchTest, AMatchThatCannotStartGivesTheLifeBack) {
    Start(3);
    const auto opponent = AnOpponent();
    // Read before any life is spent. Each failed start below has to return to this number, so a
    // life lost in one round of the loop would also show in the next.
    const int lives = Player()->Bank->Vidas();
    for (const std::string route : {"categoria/list", "partida/random"}) {
        Switch("fail " + route);
        // The language decides where the start breaks: "pt" makes it fail while the categories are
        // loaded, "en" gets past them and fails at the match request.
        EXPECT_TRUE(Fails(StartRandom(route == "partida/random" ? "en" : "pt"))) << route;
        EXPECT_EQ(Player()->Bank->Vidas(), lives) << route;
    }
    // A challenge also needs the opponent's public profile, so its start can break at a different
    // place from a random one.
    for (const std::string route : {"player/publico", "categoria/list"}) {
        Switch("fail " + route);
        EXPECT_TRUE(
            Fails(Classic()->DesafiarPlayer(SpendLife(), Language("pt"), GameMode::Classic, opponent, Origin, Kind)))
            << route;
        EXPECT_EQ(Player()->Bank->Vidas(), lives) << route;
    }
}

TEST_F(ClassicMatchTest, ThePendingCountIsAnnouncedOnlyWhenItChanges) {
    Start(3);
    const auto matches = Get<IPartidaService>();
    std::vector<int> counts;
    matches->OnPartidasPendentesChanged.Add([&](int count) { counts.push_back(count); });
    Data(matches->UpdateResumos());
    Switch("bots challenge");
    Data(matches->UpdateResumos());
    const auto challenge = Data(matches->UpdateResumos()).at(0);
    // Three updates, one announcement: the first finds nothing pending and stays silent, the
    // second goes from 0 to 1, and the third finds 1 again.
    EXPECT_THAT(counts, ElementsAre(1));

    // It is this player's turn, so there is nobody to nudge. The call is refused on the device,
    // before a request goes out.
    EXPECT_THROW(Bench.Await(matches->Cutucar(challenge)), InvalidOperationError);
    EXPECT_FALSE(Called("partida/nudge"));
    EXPECT_TRUE(Data(Classic()->AbrirPartida(challenge, Origin, Kind))->PodeJogar());
    EXPECT_THAT(Tracked(), Contains("match_accepted"));
}

TEST_F(ClassicMatchTest, ChallengesAreKeptForThreeMinutes) {
    Start(3);
    const auto matches = Get<IPartidaService>();
    const auto first = Data(matches->GetDesafios());
    Bench.Step(TimeSpan::FromSeconds(170));
    EXPECT_EQ(Data(matches->GetDesafios()), first);
    // 170 + 10 seconds make the full three minutes, and the list is then fetched anew. At 170 it
    // was still the kept one.
    Bench.Step(TimeSpan::FromSeconds(10));
    EXPECT_NE(Data(matches->GetDesafios()), first);

    // A missing friends list has to reach the server as an empty array, not as null.
    Data(matches->GetSuggestionList({nullptr}));
    EXPECT_TRUE(Called("partida/sugestoes", {R"("facebookFriends":[])"}));
}

TEST_F(ClassicMatchTest, BotsAreScheduledUntilTheServerHasAgreed) {
    Start(3);
    // Clears the record of calls first, so the answer is about this attempt alone and not about an
    // earlier one.
    const auto asksTheServer = [&] {
        Switch("forget");
        Bench.Await(Get<IPartidaService>()->AgendarPartidasComBots());
        return Called("partida/schedule");
    };
    Switch("fail partida/schedule");
    // The request fails, yet the await does not throw. The failure shows only in the next attempt,
    // which asks again.
    asksTheServer();
    EXPECT_TRUE(asksTheServer());
    // The server's consent outlasts the run: after a restart the device does not ask again until
    // the schedule has been cancelled.
    Restart();
    EXPECT_FALSE(asksTheServer());
    Data(Get<IPartidaService>()->DesagendarPartidasComBots());
    EXPECT_TRUE(asksTheServer());
}

TEST_F(ClassicMatchTest, AWordIsReportedInTheFormOfItsMode) {
    Start(3);
    const auto category = Get<ILanguageContentService>()->GetContent(Language())->GetAllCategories().at(0);
    // The mode picks the route and the form of the body. The ladder and the secret word send only
    // the first of the two words, consensus sends both.
    const auto report = [&](GameMode mode, PalavraReportadaType reason) {
        Data(Get<IPalavraService>()->ReportarPalavra(mode, category, {"ant", "ants"}, reason));
    };
    report(GameMode::Ladder, PalavraReportadaType::Valido);
    EXPECT_TRUE(Called("palavra/report", {R"("tipo":1,"palavra":"ant")"}));
    report(GameMode::SecretWord, PalavraReportadaType::Ofensivo);
    EXPECT_TRUE(Called("palavra/reportsecreta", {R"("Palavra":"ant","Tipo":3)"}));
    // Duplicado travels as 3 here, while Ofensivo was 3 for the secret word. The numbers belong to
    // the route, so one table for all modes would mix up the reasons.
    report(GameMode::Consensus, PalavraReportadaType::Duplicado);
    EXPECT_TRUE(Called("palavra/reportconsensus", {R"("Valores":["ant","ants"],"Tipo":3)"}));
}

}  // namespace
}  // namespace Velkor::Quillo::Service
