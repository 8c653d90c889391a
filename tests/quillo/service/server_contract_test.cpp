/*
 * Checks that what the local server answers can be read by the models the client uses. Every test
 * registers an account on its own server and posts requests over HTTP; Call sends them and unwraps
 * the envelope, Read also converts the record to the model named in angle brackets, and Ask does
 * the same for routes that take their fields inside "request". The raw JSON is handed back, so ids
 * and whole objects from one answer feed the next request. The server keeps state between calls,
 * so their order within a test matters.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include "base/clock.h"
#include "base/strings.h"
#include "quillo/service/model/ads/reward_collect.h"
#include "quillo/service/model/avatar/avatar.h"
#include "quillo/service/model/collectibles/collectible_list.h"
#include "quillo/service/model/config/config.h"
#include "quillo/service/model/consensus/consensus.h"
#include "quillo/service/model/content/conteudo.h"
#include "quillo/service/model/daily/daily_goal.h"
#include "quillo/service/model/ladder/ladder.h"
#include "quillo/service/model/ladder/partida_ladder.h"
#include "quillo/service/model/liga/liga_prizes.h"
#include "quillo/service/model/liga/liga_ranking.h"
#include "quillo/service/model/marathon/marathon.h"
#include "quillo/service/model/marathon/marathon_partida.h"
#include "quillo/service/model/mission/missao_list.h"
#include "quillo/service/model/mission/missao_resumo.h"
#include "quillo/service/model/partida/partida.h"
#include "quillo/service/model/partida/partida_resumo.h"
#include "quillo/service/model/player/player.h"
#include "quillo/service/model/profile/profile.h"
#include "quillo/service/model/secret_word/palavra_secreta.h"
#include "quillo/service/model/settings/consent.h"
#include "quillo/service/model/shop/product.h"
#include "quillo/service/model/shop/quillo_purchase.h"
#include "quillo/service/model/social/invite_friends_redeem.h"
#include "server/json.h"
#include "server/local_server.h"
#include "tamsel/jalvo/jalvo_converter.h"

// The server and the client's models share no code. Here each answer of the one is read, strictly, by the other.

namespace Velkor::Quillo::Service::Model::Response {
namespace {

using Server::Json;
using Server::With;

// Sent where a request has a field for a match or an opponent but there is none to name.
const std::string NoId = Guid().ToString();
// A price of zero, so that swapping a mission does not depend on the account's balance.
const Json Free = {{"Tipo", 1}, {"Valor", 0}};

class ServerContractTest : public testing::Test {
protected:
    ServerContractTest() {
        // The level is set before registering, so that the account starts with it. The token from
        // the registration then goes with every later request.
        Switch("level 20");
        token_ = Read<PlayerRegister>("player/register")["Token"];
    }

    // ASSERT_TRUE needs a function returning void and leaves only that function. After a refused
    // command the test itself runs on.
    void Switch(const std::string& line) { ASSERT_TRUE(server_.Command(Strings::Split(line, " ")).Ok) << line; }

    // Takes the fields by value because the common ones are added to them, which must not alter
    // the caller's object. On equal names the common ones win.
    Json Call(const std::string& route, Json fields = Json::object()) {
        fields.update({{"token", token_}, {"lang", "en"}, {"country", ""}});
        const auto reply = httplib::Client(server_.BaseUrl()).Post("/api/" + route, fields.dump(), "application/json");
        // When no reply comes, "{}" stands in for the body, and at("Ok") then throws. The test
        // ends there with an error and does not read a missing record.
        const Json envelope = Json::parse(reply ? reply->body : "{}");
        EXPECT_EQ(envelope.at("Ok"), true) << route << ": " << envelope.at("Msg");
        return envelope.at("Record");
    }

    /// Also converts the models that need nothing else to become domain objects.
    template <class Model>
    static void Check(const Json& record) {
        const Tamsel::Jalvo::JalvoConverter converter(Tamsel::Jalvo::JalvoSettings::ModelSettings());
        // A record that does not fit the model makes this throw. Read catches that and reports it
        // together with the route.
        const auto model = converter.ToObject<Ref<Model>>(record.dump());
        ASSERT_TRUE(model);
        if constexpr (requires { model->ToDomain(); }) model->ToDomain();
    }

    // Returns the server's own JSON and not the model, so the next request uses the field names
    // the server wrote.
    template <class Model>
    Json Read(const std::string& route, const Json& fields = Json::object()) {
        const Json record = Call(route, fields);
        EXPECT_NO_THROW(Check<Model>(record)) << route;
        return record;
    }

    template <class Model>
    Json Ask(const std::string& route, const Json& request) {
        return Read<Model>(route, {{"request", request}});
    }

    /// A round of right answers to the match's playable round.
    Json ReplyTo(const Json& match) {
        // Needs a match with a playable round; matches and ladder matches both have one under this
        // name.
        const Json& round = match.at("RodadaJogavel");
        const Json asked =
            Server::ArrayOf(round["Categorias"], [](const Json& c) { return Json{{"Categoria", c["Id"]}}; });
        // Asks for hints on the round's letter and categories. The full text of each hint serves
        // as the answer, so no word list is needed and the answers fit whichever letter was drawn.
        const Json hints =
            Ask<CategoriaComHintList>("palavra/hint", {{"Letra", round["Letra"]}, {"Categorias", asked}});
        const Json answers = Server::ArrayOf(hints["Hints"], [](const Json& hint) {
            return Json{{"Categoria", hint["Categoria"]}, {"Resposta", hint["TextoCompleto"]}};
        });
        return {{"GameMode", 1},        {"Letra", round["Letra"]},  {"Tempo", "00:00:30"},
                {"Respostas", answers}, {"Partida", match["Id"]},   {"Oponente", NoId},
                {"Lang", "en"},         {"Despesas", Json::array()}};
    }

    // Declared before the server, so it is built first and destroyed last, and the server never
    // runs without it.
    VirtualClock clock_;
    // The fixed seed makes runs repeatable. The answers stay unencoded because Call parses the
    // body as it arrives.
    Server::LocalServer server_{{.Seed = 1, .EncodeAnswers = false}};
    Json token_;
};

TEST_F(ServerContractTest, AccountsAndProfiles) {
    Read<PlayerRefresh>("player/login");
    Read<Consent>("consent/get");
    Read<PlayerSocialConnect>("social/linkapple", {{"identityToken", "simulated:apple:veteran"}});
    Read<PlayerSocialConnect>("social/linkfacebook", {{"facebookAccessToken", "simulated:facebook:ann"}});
    // The bot found here is the other person in the requests below, from following and reporting
    // to redeeming its invitation code. With no match, at(0) throws and ends the test.
    const Json bot = Read<PlayerResumoList>("player/search", {{"texto", "mia"}, {"limit", "10"}})["Players"].at(0);
    Read<PlayerPublico>("player/publico", {{"oponente", bot["Id"]}});
    Read<PlayerFollow>("player/follow", {{"player", bot["Id"]}});
    Read<PlayerResumoList>("player/following");
    Ask<PlayerFollow>("player/report", {{"Reason", 1}, {"PlayerId", bot["Id"]}});
    Read<InviteFriendsRedeem>("invitefriends/redeem", {{"code", bot["Profile"]["Codigo"]}});
    Read<Profile>("profile/me");
    Read<ProfileOponente>("profile/other", {{"player", bot["Id"]}});
    const Json avatar = Read<AvatarList>("avatar/list")["Avatares"].back();
    Ask<ProfileUpdate>("profile/update", {{"Username", "Ann"}, {"AvatarId", avatar["Id"]}});
}

TEST_F(ServerContractTest, ConfigurationShopAndRewards) {
    Read<Config>("config/get");
    Read<TimedRewardConfigCollect>("timedreward/collect", {{"name", "play_lives"}});
    Read<RewardConfigCollect>("reward/collect", {{"name", "category_coins"}});
    Read<CollectibleList>("collectible/list");
    // The loop's initializer keeps the shop alive while its products are visited. Looping straight
    // over Call("shop/list")["Products"] could leave a reference into a destroyed temporary.
    for (const Json shop = Call("shop/list"); const Json& product : shop["Products"]) Check<Product>(product);
    Read<QuilloPurchase>("shop/purchase", {{"productId", "quillo.noads"}, {"transactionId", "1"}, {"receipt", "r"}});
    Read<MissaoResumo>("missao/resumo");
    const Json missions = Read<MissaoList>("missao/list")["Diario"]["Missoes"];
    // Sends the mission back as the server described it, with period and price added. Slot 0 is
    // swapped and slot 1 collected, because this JSON is older than the swap and no longer
    // describes slot 0.
    const auto key = [&](int slot) { return With(missions[slot], {{"Periodo", 10}, {"CustoTroca", Free}}); };
    Read<MissaoProgressoTroca>("missao/troca", {{"missaoTrocaRequest", key(0)}});
    // A prize can be collected only for a finished mission, so this has to come before the
    // collection.
    Switch("missions complete");
    Read<MissaoProgressoPremiacao>("missao/coleta", {{"missaoPremiacaoRequest", key(1)}});
    Read<PlayerDailyGoal>("dailygoal/get");
    Read<PlayerDailyGoalCollect>("dailygoal/collect");
}

TEST_F(ServerContractTest, MatchesLaddersAndLeagues) {
    const Json held = Json::array({{{"Language", "en"}, {"Version", 0}}});
    Read<ConteudoPorIdiomaList>("categoria/list", {{"categorias", held}, {"ignoreVersion", "True"}});
    // Makes the random match join a waiting round. ReplyTo needs a round that can be played at
    // once.
    Switch("rule Classic.JoinBotPercent 100");
    const Json round = ReplyTo(Read<Partida>("partida/random", {{"matchConfig", {{"Lang", "en"}, {"Mode", 2}}}}));
    // The same answers are sent twice: first as a round that names no match, then below under the
    // id of the match that was joined.
    Ask<Partida>("partida/play", With(round, {{"Partida", NoId}}));
    Read<PartidaResumoList>("partida/list");
    Read<SugestaoPartida>("partida/sugestoes", {{"facebookFriends", Json::array()}});
    Ask<Partida>("partida/play", round);
    Read<DesafioList>("partida/desafios");
    Read<PlayerResumoList>("partida/oponentes", {{"langPartida", "en"}});

    Read<LadderAgendadaList>("ladder/ListAgendadas");
    const Json climb = {{"PlayerLadder", Read<LadderResumoList>("ladder/list")["Ladders"][0]["PlayerLadder"]}};
    Ask<Ladder>("ladder/get", With(climb, {{"Recomecar", false}}));
    // Read from the inside out: start a ladder match, answer its round, and add the ladder's own
    // key to the reply.
    Ask<PartidaLadder>("partida/playLadder", With(climb, ReplyTo(Ask<PartidaLadder>("ladder/partida", climb))));

    Read<TierList>("liga/tiers");
    Read<LigaResultado>("liga/resultado");
    Read<LigaRanking>("liga/ranking");
    Read<LigaRankingAmigos>("liga/rankingamigos", {{"facebookFriends", Json::array()}});
}

TEST_F(ServerContractTest, SoloModes) {
    Read<MarathonResumo>("marathon/resumo");
    const Json category = Read<MarathonConteudo>("marathon/conteudo")["CategoriasFaceis"].at(0);
    // One body serves all the solo modes. It carries the fields that any of them needs, and each
    // request adds or replaces what differs.
    const Json move = {{"Partida", NoId},
                       {"Categoria", category},
                       {"Letra", "C"},
                       {"Resposta", "CAT"},
                       {"Lang", "en"},
                       {"TempoGasto", "00:00:03"},
                       {"TempoContinuar", "00:00:00"},
                       {"Despesas", Json::array()}};
    // Puts in the id of the match just started, so that the move counts for that match and not for
    // none.
    const auto within = [&](const Json& match) { return With(move, {{"Partida", match["Partida"]}}); };
    Ask<MarathonPartidaResult>("marathon/terminarPartida", within(Ask<MarathonPartida>("marathon/play", move)));
    Read<Marathon>("marathon/get");
    // The marathon is read once running and once ended, since the same model has to take both
    // answers.
    Switch("end marathon");
    Read<Marathon>("marathon/get");

    Ask<PalavraSecretaConteudo>("palavrasecreta/conteudo", move);
    Ask<PalavraSecretaPartida>("palavrasecreta/partida", move);
    Ask<PalavraSecretaTentativa>("palavrasecreta/play", move);
    Ask<PalavraSecretaPartidaResultado>("palavrasecreta/terminarpartida",
                                        With(move, {{"Tentativas", 1}, {"Vitoria", true}}));

    Ask<ConsensusConteudo>("palavraconsensus/conteudo", move);
    // The consensus match is started first, and its id is used for both the guess and the end of
    // the match.
    const Json guess = within(Ask<ConsensusPartida>("palavraconsensus/partida", move));
    Ask<ConsensusRespostaRodada>("palavraconsensus/play", guess);
    Ask<ConsensusPartidaResultado>("palavraconsensus/terminarpartida", guess);
}

}  // namespace
}  // namespace Velkor::Quillo::Service::Model::Response
