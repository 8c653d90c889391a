/*
 * Plays a new player's session through the server's routes, with the clock moved by hand, and
 * checks that nothing of it is lost when the server restarts. Ordinary rounds raise the level
 * until each mode is open; then every other mode, the shop, a collectible and a mission are used
 * once. A snapshot of what the client can ask for is taken before and after the restart and
 * compared route by route. The steps build on one another: the level opens the modes, and the
 * purchase comes before the item that is paid for with coins.
 */
#include <algorithm>

#include "base/strings.h"
#include "test_client.h"

namespace Velkor::Server {
namespace {

constexpr int OrdinaryRight = 3;  ///< Of five answers: a player who is neither new to words nor an expert.
constexpr TimeSpan RoundLength = TimeSpan::FromMinutes(2);  ///< Playing, waiting and looking at the result.

class FirstSessionTest : public ServerTest {
protected:
    /// A round as a person plays it: never twice the same to the tick, as a retry would be.
    static Json Another(const Json& round, int number) {
        // The seconds run from 10 to 59, so they always have two digits and make a valid time.
        // Number 2 gives 00:00:12, and a time comes back only after 50 rounds.
        return With(round, {{"Tempo", "00:00:" + std::to_string(10 + number % 50)}});
    }

    static int LevelOf(const Phone& phone) { return phone.Refresh()["Level"]["Level"]; }

    /// Everything that shows what the player has done, as the client would ask for it, with the server's address
    /// left out, since a restarted server listens on another port.
    Json Snapshot(const Phone& phone) const {
        Json seen;
        for (const char* route :
             {"player/login", "profile/me", "partida/list", "ladder/list", "marathon/get", "marathon/resumo",
              "missao/list", "collectible/list", "avatar/list", "shop/list", "dailygoal/get", "config/get"}) {
            // The same arguments go to every route, in the same order for both snapshots, so a
            // difference between snapshots does not come from the requests.
            seen[route] = phone.Call(route, {{"firebasePushId", phone.PushId}});
        }
        // Replacing in the dumped text reaches the address wherever it is nested, without a walk
        // through the tree.
        return Json::parse(Strings::Replace(seen.dump(), server_->BaseUrl(), "{base}"));
    }
};

TEST_F(FirstSessionTest, ANewPlayersFirstHalfHourIsKeptOverARestart) {
    const Phone phone = Register();
    const Json config = phone.Call("config/get");
    // The unlock levels below are worth waiting for only if levels are in force, so the test stops
    // here if they are not.
    ASSERT_EQ(config["XpRoad"]["Active"], true);
    // The highest of the unlock levels: once it is reached, each of these modes is open. It is
    // read from the configuration, so the test follows when a level there is changed.
    const int lastUnlock = std::max({config["Global"]["ZenMode"]["LevelDesbloqueio"].get<int>(),
                                     config["XpRoad"]["LevelDesbloqueioArcade"].get<int>(),
                                     config["XpRoad"]["LevelDesbloqueioMarathon"].get<int>(),
                                     config["XpRoad"]["LevelDesbloqueioMissoes"].get<int>(),
                                     config["PalavraSecretaConfig"]["LevelDesbloqueio"].get<int>(),
                                     config["PalavraConsensus"]["LevelDesbloqueio"].get<int>()});

    // The first match is against the tutorial's bot; then ordinary rounds against whoever comes, with the clock
    // moving as a person plays, until the last mode opens.
    const std::string tutor = config["BotConfig"]["PlayerBot"];
    EXPECT_EQ(phone.Request("partida/play", phone.NewRound(tutor, OrdinaryRight))["RodadaResultado"]["Status"], 1);
    int rounds = 1;
    // The limit of 30 only keeps the loop from running for ever when the level stops rising; the
    // check after it is stricter.
    while (LevelOf(phone) < lastUnlock && rounds < 30) {
        clock_.Advance(RoundLength);
        // Looks after the clock has moved, so a life that came back in the meantime counts.
        ASSERT_GT(phone.Refresh()["Bank"]["Vidas"], 0) << "Out of lives after " << rounds << " rounds.";
        // The count goes up before it is passed on, so the first round of this loop is number 2,
        // after the tutorial's.
        phone.Request("partida/play", Another(phone.NewRound(NoId, OrdinaryRight), ++rounds));
    }
    // At two minutes a round, 15 rounds make exactly 30 minutes and pass, and 16 make 32 and fail.
    EXPECT_LE(RoundLength * rounds, TimeSpan::FromMinutes(30)) << rounds << " rounds to reach level " << lastUnlock;
    // Gives the bots time to answer the last round as well, before the pushes and the matches are
    // read.
    clock_.Advance(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(phone.Pushes().empty()) << "The bots answer the rounds and say so.";
    const Json matches = phone.Call("partida/list")["Partidas"];
    EXPECT_TRUE(std::ranges::any_of(matches, [](const Json& match) { return match["Status"] == 2; }));

    // Each of the other modes once.
    phone.Request("partida/play", With(phone.NewRound(NoId, OrdinaryRight), {{"GameMode", 2}, {"Tempo", "00:01:00"}}));

    const Json ladder = phone.Call("ladder/list")["Ladders"][0]["PlayerLadder"];
    const Json climb =
        phone.Request("ladder/partida", {{"PlayerLadder", ladder}, {"CustoRetry", {{"Tipo", 1}, {"Valor", 0}}}});
    // The answers are made from the reply to ladder/partida, so that call has to come first.
    phone.Request("partida/playLadder", With(phone.ReplyTo(climb, 5), {{"PlayerLadder", ladder}}));

    // This round is never sent. It only supplies a category together with an answer for it, which
    // the marathon then plays.
    const Json word = phone.NewRound(NoId)["Respostas"][0];
    const Json run = phone.Request("marathon/play", {{"Partida", NoId},
                                                     {"NumeroRodada", 1},
                                                     {"Categoria", word["Categoria"]},
                                                     {"Letra", "C"},
                                                     {"Resposta", word["Resposta"]},
                                                     {"TempoGasto", "00:00:10"},
                                                     {"TempoContinuar", "00:00:00"},
                                                     {"Despesas", Json::array()},
                                                     {"CustoRetry", {{"Tipo", 1}, {"Valor", 0}}}});
    phone.Request(
        "marathon/terminarPartida",
        {{"Partida", run["Partida"]}, {"Despesas", Json::array()}, {"CustoRetry", {{"Tipo", 1}, {"Valor", 0}}}});

    const Json secretCategory = phone.Request("palavrasecreta/conteudo", {{"Lang", "en"}})["Categorias"][0];
    phone.Request("palavrasecreta/partida", {{"Categoria", secretCategory}, {"Lang", "en"}});
    // The switch tells the word to send, so the guess is right without the test knowing the word.
    // It is asked once the game has begun.
    phone.Request("palavrasecreta/play", {{"Categoria", secretCategory}, {"Resposta", Switch("secret")}});
    phone.Request("palavrasecreta/terminarpartida",
                  {{"Tentativas", 1}, {"Vitoria", true}, {"Despesas", Json::array()}});

    const Json pair = phone.Request("palavraconsensus/conteudo", {{"Lang", "en"}})["CategoriasHabilitadas"][0];
    const Json guessing =
        phone.Request("palavraconsensus/partida", {{"Categoria", pair["Categoria"]}, {"Letra", pair["Letras"][0]}});
    // The guess is one of the words that the reply to palavraconsensus/partida brought along.
    phone.Request("palavraconsensus/play", {{"Partida", guessing["Partida"]},
                                            {"Resposta", guessing["PalavrasConsensus"][0]["ValorNormalizado"]}});
    phone.Request("palavraconsensus/terminarpartida", {{"Partida", guessing["Partida"]}, {"Despesas", Json::array()}});

    // A purchase, an item bought with its coins and worn, and a mission's prize.
    phone.Call("shop/purchase", {{"productId", "quillo.coins.pack2"}, {"transactionId", "t-1"}, {"receipt", "r"}});
    const Json themes = phone.Call("collectible/list")["Themes"];
    const auto buyable = std::ranges::find_if(themes, [](const Json& item) { return item["Status"] == 1; });
    // Without an item to buy, the next line would follow the end iterator.
    ASSERT_NE(buyable, themes.end());
    const Json item = {{"id", (*buyable)["Id"]}};
    phone.Call("collectible/unlock", item);
    phone.Call("collectible/equip", item);

    // Kept from before the rounds, because its Pool and Numero name the mission when the prize is
    // collected.
    const Json mission = phone.Call("missao/list")["Diario"]["Missoes"][0];
    // Asks the server again before each round and stops as soon as the mission is done, after five
    // rounds at most.
    for (int round = 0; round < 5 && phone.Call("missao/list")["Diario"]["Missoes"][0]["Concluida"] != true; ++round) {
        clock_.Advance(RoundLength);
        phone.Request("partida/play", Another(phone.NewRound(NoId, 5), ++rounds));
    }
    phone.Call("missao/coleta", {{"missaoPremiacaoRequest",
                                  {{"Periodo", 10}, {"Pool", mission["Pool"]}, {"Numero", mission["Numero"]}}}});

    const Json before = Snapshot(phone);
    const Json profile = before["profile/me"];
    // Each mode must have left a count above zero. Otherwise the comparison after the restart
    // could pass with statistics that were never written.
    for (const char* stats : {"Stats", "StatsZen", "StatsArcade", "StatsMarathon"}) {
        EXPECT_GT(profile[stats]["PalavrasCorretas"], 0) << stats;
    }
    EXPECT_EQ(profile["StatsPalavraSecreta"]["Acertos"], 1);
    EXPECT_EQ(profile["StatsConsensus"]["PartidasJogadas"], 1);
    EXPECT_EQ(before["player/login"]["Collectibles"]["Theme"], (*buyable)["Identificador"]);
    EXPECT_EQ(before["missao/list"]["Diario"]["Missoes"][0]["PremiacaoRetirada"], true);

    // The clock is not moved between the two snapshots, so values that depend on time have no
    // reason to differ.
    Restart();
    const Json after = Snapshot(phone);
    // Compares one route at a time, so a failure names the route whose answer changed.
    for (const auto& [route, answer] : before.items()) EXPECT_EQ(after[route], answer) << route;
    const int coins = phone.Balance("Coins");
    // Sends the transaction id of the earlier purchase again. It comes after the comparison, so it
    // cannot disturb the snapshots.
    phone.Call("shop/purchase", {{"productId", "quillo.coins.pack2"}, {"transactionId", "t-1"}, {"receipt", "r"}});
    EXPECT_EQ(phone.Balance("Coins"), coins) << "A purchase is paid once, also after a restart.";
}

}  // namespace
}  // namespace Velkor::Server
