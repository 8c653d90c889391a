#include <functional>
#include <utility>

#include "base/console.h"
#include "quillo/domain/content/language_content.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/liga/liga_resultado.h"
#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/partida/categoria_jogavel.h"
#include "quillo/domain/partida/partida.h"
#include "quillo/domain/partida/rodada_jogavel.h"
#include "quillo/domain/partida/rodada_setup.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_level.h"
#include "quillo/domain/player/player_resumo.h"
#include "quillo/domain/secret_word/secret_word_rodada_setup.h"
#include "quillo/service/consensus/i_consensus_service.h"
#include "quillo/service/content/i_language_content_service.h"
#include "quillo/service/endpoints.h"
#include "quillo/service/liga/i_ranking_service.h"
#include "quillo/service/partida/i_gameplay_classic_service.h"
#include "quillo/service/partida/i_partida_service.h"
#include "quillo/service/player/i_player_service.h"
#include "quillo/service/secret_word/i_secret_word_service.h"
#include "server/json.h"
#include "support/service/game_bench.h"
#include "support/service/rewriting_transport.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Domain;
using namespace testing;

// An answer that decodes but breaks a rule of the game's model fails the service's call, as an answer that cannot be
// read does, and the call goes on once the answers are sound again.
class AnswersThatBreakTheModelTest : public GameBench {
protected:
    AnswersThatBreakTheModelTest() {
        Start(12);
        Switch("rule Classic.JoinBotPercent 100");
    }

    /// Of a language that is not held yet, so that it is asked of the server.
    ServiceResponse<> Content(const std::string& language) {
        return Bench.Await(Get<ILanguageContentService>()->GetOrUpdateContent(Language(language)));
    }

    ServiceResponse<> RandomMatch() {
        const auto life = Get<IPlayerService>()->GastarVida();
        return Bench.Await(
            Get<IGameplayClassicService>()->IniciarPartidaAleatoria(life, Language(), GameMode::Classic, Origin, Kind));
    }

    ServiceResponse<> ConsensusMatch() {
        return Bench.Await(Get<IConsensusService>()->GetPartida(Language(), nullptr, Origin, Kind));
    }

    /// In the first category offered.
    ServiceResponse<> SecretWordMatch() {
        const auto secretWord = Get<ISecretWordService>();
        const auto offer = Data(secretWord->GetSecretWordRodadaSetup(Language()));
        offer->SortearOpcoesDaRodada(3);
        secretWord->SetCategoria(offer->CategoriasSorteadas.at(0));
        return Bench.Await(secretWord->GetPartida(Language(), nullptr, Origin, Kind));
    }

    /// A match against a rival, whose round the player creates, its letter drawn.
    Ref<Partida> CreatingMatch() {
        const auto rival = Data(Get<IPartidaService>()->GetOpponentList(Language())).at(0);
        const auto partida = Data(Get<IGameplayClassicService>()->DesafiarPlayer(
            Get<IPlayerService>()->FazerDespesaFree(), Language(), GameMode::Classic, rival, Origin, Kind));
        partida->RodadaCreator->SetCurrentLetter(partida->RodadaCreator->SortearLetra());
        return partida;
    }

    /// A match of a bot's, whose round the player joins.
    Ref<Partida> JoinedMatch() {
        return Data(Get<IGameplayClassicService>()->IniciarPartidaAleatoria(
            Get<IPlayerService>()->FazerDespesaFree(), Language(), GameMode::Classic, Origin, Kind));
    }

    ServiceResponse<> Prepare(const Ref<Partida>& partida) {
        return Bench.Await(Get<IGameplayClassicService>()->PrepararRodada(partida));
    }
};

TEST_F(AnswersThatBreakTheModelTest, FailTheCallUntilTheyAreSound) {
    const struct {
        std::string Route;
        std::string Breaking;
        std::function<ServiceResponse<>()> Call;
        std::string SupportCode;
    } cases[] = {
        {"categoria/list", "Nome blank", [this] { return Content("pt"); }, "1101-200-1-1"},
        {"categoria/list", "Peso negative", [this] { return Content("pt"); }, "1101-200-1-1"},
        {"partida/random", "Coins negative", [this] { return RandomMatch(); }, "1201-200-1-1"},
        {"partida/random", "GameMode unknown", [this] { return RandomMatch(); }, "1201-200-1-1"},
        // The game tries other matches when the server offers one of a category it does not know, and then gives up.
        {"palavraconsensus/partida", "Categoria empty", [this] { return ConsensusMatch(); }, "3202-N1-N1-N1"},
    };
    const int lives = Player()->Bank->Vidas();
    ConsoleCapture console;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Route + " " + each.Breaking);
        Switch("break " + each.Route + " " + each.Breaking);
        const auto refused = each.Call();
        EXPECT_FALSE(refused.Ok);
        EXPECT_EQ(refused.Status, ServiceResponseStatus::Error);
        EXPECT_EQ(refused.SupportCode->Code(), each.SupportCode);
        EXPECT_EQ(Player()->Bank->Vidas(), lives) << "A start that fails gives its life back.";
    }
    EXPECT_FALSE(Get<ILanguageContentService>()->GetContent(Language("pt")));
    console.TakeErrors();

    for (const auto& each : cases) Switch("break " + each.Route + " off");
    for (const auto& each : cases) EXPECT_TRUE(each.Call().Ok) << each.Route;
    EXPECT_TRUE(Get<ILanguageContentService>()->GetContent(Language("pt")));
}

// The refresh of a league result moves the player into their next league, after which the result is not asked for
// again: a result that cannot be taken must leave the player where they were.
TEST_F(AnswersThatBreakTheModelTest, ALeagueResultThatIsRefusedIsAskedForAgain) {
    const auto ranking = Get<IRankingService>();
    ASSERT_TRUE(ranking->ShouldGetLeagueResult());
    Switch("break liga/resultado Posicao negative");
    {
        ConsoleCapture console;
        EXPECT_TRUE(Fails(ranking->GetLeagueResult()));
        console.TakeErrors();
    }
    EXPECT_FALSE(Player()->Liga->IsRanked());
    EXPECT_FALSE(ranking->TemLigaResultadoPraVer());
    ASSERT_TRUE(ranking->ShouldGetLeagueResult());

    Switch("break liga/resultado off");
    const auto result = Data(ranking->GetLeagueResult());
    EXPECT_TRUE(result->PrimeiraVezNaLiga);
    EXPECT_TRUE(Player()->Liga->IsRanked());
    EXPECT_EQ(result->TierAtual, Player()->Liga->Tier);
    EXPECT_EQ(ranking->LigaResultadoToBeSeen(), result);
}

/// Answers partida/play, while armed, with a playable round in place of the result of the round played: a match that
/// the model takes, though not as the answer to a round sent.
class PlayAnsweredWithARound : public RewritingTransport {
public:
    using RewritingTransport::RewritingTransport;

    bool Armed = false;

protected:
    bool Wants(const std::string& code) const override {
        return Is(code, EndPoints::Partida_Random) || (Armed && Is(code, EndPoints::Partida_Play));
    }
    bool Rewrite(const std::string& code, Server::Json& answer) override {
        if (Is(code, EndPoints::Partida_Random)) {
            Round_ = answer["Record"]["RodadaJogavel"];
            return false;
        }
        answer["Record"]["RodadaJogavel"] = Round_;
        answer["Record"]["RodadaResultado"] = nullptr;
        return true;
    }

private:
    Server::Json Round_;
};

class AnswersThatBreakTheRoundSentTest : public GameBench {
protected:
    AnswersThatBreakTheRoundSentTest() {
        Bench.Transport = Transport;
        Bench.Restart();
        Start(12);
        Switch("rule Classic.JoinBotPercent 100");
    }

    Ref<PlayAnsweredWithARound> Transport = New<PlayAnsweredWithARound>(Bench);
};

// What follows a round sent reads its result, and so an answer without one fails the call before anything is applied.
TEST_F(AnswersThatBreakTheRoundSentTest, APlayedRoundWithoutItsResultFailsTheCall) {
    const auto classic = Get<IGameplayClassicService>();
    const auto life = Get<IPlayerService>()->GastarVida();
    const auto partida = Data(classic->IniciarPartidaAleatoria(life, Language(), GameMode::Classic, Origin, Kind));
    ASSERT_FALSE(partida->RecemCriada());
    Data(classic->PrepararRodada(partida));
    AnswerRound(*partida);

    Transport->Armed = true;
    ConsoleCapture console;
    const auto sent = Bench.Await(classic->TerminarRodada(partida));
    EXPECT_FALSE(sent.Ok);
    EXPECT_EQ(sent.SupportCode->Code(), "1202-200-1-1");
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("rodadaResultado")));
    EXPECT_THAT(Get<IPartidaService>()->PartidasTerminadas(), IsEmpty());
}

// An answer that names a category by an id that the content does not hold, or by the empty id, where the game must
// find that category, fails the call; a round is prepared only with a hint for each of its categories.
TEST_F(AnswersThatBreakTheModelTest, AnIdThatNamesNoCategoryFailsTheCall) {
    const auto creating = CreatingMatch();
    const auto joined = JoinedMatch();
    ASSERT_FALSE(joined->CriandoRodada());
    const struct {
        std::string Route;
        std::string Breaking;
        std::function<ServiceResponse<>()> Call;
        std::string SupportCode;
    } cases[] = {
        {"palavrasecreta/partida", "Categoria empty", [this] { return SecretWordMatch(); }, "3101-200-1-1"},
        {"palavrasecreta/partida", "Categoria unknown", [this] { return SecretWordMatch(); }, "3101-200-1-1"},
        {"palavra/hint", "Categoria empty", [&] { return Prepare(creating); }, "2302-200-1-1"},
        {"palavra/hint", "Categoria unknown", [&] { return Prepare(creating); }, "2302-200-1-1"},
        {"palavra/hint", "Categoria unknown", [&] { return Prepare(joined); }, "2302-200-1-1"},
        {"palavraconsensus/partida", "Categoria unknown", [this] { return ConsensusMatch(); }, "3202-N1-N1-N1"},
    };
    ConsoleCapture console;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Route + " " + each.Breaking);
        Switch("break " + each.Route + " " + each.Breaking);
        const auto refused = each.Call();
        EXPECT_FALSE(refused.Ok);
        EXPECT_EQ(refused.Status, ServiceResponseStatus::Error);
        EXPECT_EQ(refused.SupportCode->Code(), each.SupportCode);
        Switch("break " + each.Route + " off");
    }
    console.TakeErrors();
    EXPECT_TRUE(creating->CriandoRodada()) << "A round is not made of an answer that failed.";

    for (const auto& each : cases) EXPECT_TRUE(each.Call().Ok) << each.Route;
    for (const auto& partida : {creating, joined}) {
        ASSERT_TRUE(partida->RodadaAtual);
        for (const auto& categoria : partida->RodadaAtual->Categorias) EXPECT_TRUE(categoria->Hint) << categoria->Nome;
    }
}

class AnswersWithARefreshOfAnotherPlayerTest : public GameBench {
protected:
    AnswersWithARefreshOfAnotherPlayerTest() {
        Bench.Transport = Transport;
        Bench.Restart();
        Start(12);
        Switch("rule Classic.JoinBotPercent 100");
    }

    Ref<SpoilingTransport> Transport = New<SpoilingTransport>(Bench);
};

// The player takes no refresh of another player, and so an answer that carries one fails its call as one that breaks
// a rule of the model, before any of it is applied: the life spent, the match played, the league and the wallet stay
// as they were, and the call goes on once the answers are sound again.
TEST_F(AnswersWithARefreshOfAnotherPlayerTest, FailsTheCallBeforeAnyOfItIsApplied) {
    const auto classic = Get<IGameplayClassicService>();
    const auto player = Get<IPlayerService>();
    const auto ranking = Get<IRankingService>();
    Ref<Partida> played;
    const auto playRound = [&] {
        played = Data(
            classic->IniciarPartidaAleatoria(player->FazerDespesaFree(), Language(), GameMode::Classic, Origin, Kind));
        Data(classic->PrepararRodada(played));
        AnswerRound(*played);
    };
    const struct {
        Tamsel::Service::ServiceEndPointCode EndPoint;
        std::string RefreshId;  ///< Where the answer's record holds it.
        std::function<void()> Before;
        std::function<ServiceResponse<>()> Call;
    } cases[] = {
        {EndPoints::Partida_Random, "/PlayerRefresh/Id", [] {},
         [&] {
             return Bench.Await(
                 classic->IniciarPartidaAleatoria(player->GastarVida(), Language(), GameMode::Classic, Origin, Kind));
         }},
        {EndPoints::Partida_Play, "/PlayerRefresh/Id", playRound,
         [&] { return Bench.Await(classic->TerminarRodada(played)); }},
        {EndPoints::Player_Cobrar, "/Id", [] {}, [&] { return Bench.Await(player->SincronizarDespesas({})); }},
        {EndPoints::Liga_Resultado, "/PlayerRefresh/Id", [] {},
         [&] { return Bench.Await(ranking->GetLeagueResult()); }},
    };
    ConsoleCapture console;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.EndPoint.Code());
        each.Before();
        const int lives = Player()->Bank->Vidas();
        const int coins = Player()->Bank->Coins();
        const int xp = Player()->Level->Xp;
        Transport->Spoil(each.EndPoint, [&](Server::Json& record) {
            record[Server::Json::json_pointer(each.RefreshId)] = Guid::NewGuid().ToString();
        });
        const auto refused = each.Call();
        Transport->Stop();
        EXPECT_FALSE(refused.Ok);
        EXPECT_EQ(refused.Status, ServiceResponseStatus::Error);
        EXPECT_EQ(refused.SupportCode->Code(), each.EndPoint.Code() + "-200-1-1");
        EXPECT_EQ(Player()->Bank->Coins(), coins);
        EXPECT_EQ(Player()->Level->Xp, xp);
        EXPECT_EQ(Player()->Bank->Vidas(), lives) << "A start that fails gives its life back.";
    }
    EXPECT_THAT(console.TakeErrors(), Each(HasSubstr("Trying to update different players")));
    EXPECT_THAT(Get<IPartidaService>()->PartidasTerminadas(), IsEmpty());
    EXPECT_FALSE(Player()->Liga->IsRanked());
    EXPECT_TRUE(ranking->ShouldGetLeagueResult());

    for (const auto& each : cases) {
        each.Before();
        EXPECT_TRUE(each.Call().Ok) << each.EndPoint.Code();
    }
    EXPECT_THAT(Get<IPartidaService>()->PartidasTerminadas(), ElementsAre(played->Id));
    EXPECT_TRUE(Player()->Liga->IsRanked());
}

}  // namespace
}  // namespace Velkor::Quillo::Service
