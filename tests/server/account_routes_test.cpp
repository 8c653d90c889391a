/*
 * Plays whole stories against the server through simulated phones: accounts, friends, languages,
 * rewards, purchases and missions. Call and Request return a route's answer, while Try is used
 * where a refusal is expected and its Ok flag is read. State builds up within a test, so the order
 * of calls matters: many checks repeat a call to show that it pays once. Time moves through
 * clock_, and Switch sets up levels and missions that would take long to play for.
 */
#include "test_client.h"

namespace Velkor::Server {
namespace {

TEST_F(ServerTest, RemembersConsentAndRecoversOrErasesAccounts) {
    // This phone has not registered, so it stands for a new device with no account of its own.
    const Phone stranger{this};
    const Phone phone = Register();
    phone.Call("consent/accept");
    EXPECT_EQ(stranger.Call("consent/get")["Show"], true);
    EXPECT_EQ(phone.Call("consent/get")["Show"], false);

    // The same request is sent three times: before the account is linked, while it is, and after
    // the erasure. Only the middle one finds an account.
    const Json byCode = {{"recoveryToken", NoId}, {"gpgAuthCode", "simulated:google:ann"}};
    EXPECT_TRUE(stranger.Call("player/recover", byCode).is_null());
    phone.Call("social/linkgoogle", {{"authCode", "simulated:google:ann"}});
    EXPECT_EQ(stranger.Call("player/recover", byCode)["Token"], phone.Token);
    EXPECT_EQ(stranger.Call("player/recover", {{"recoveryToken", phone.Token}})["Id"], phone.Id);

    // Gives the account a played round, so there is more than a bare profile to erase.
    phone.Request("partida/play", phone.NewRound(NoId));
    phone.Call("player/erasedata");
    // The erasure is checked a minute after the request, by the server's clock.
    clock_.Advance(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(stranger.Call("player/recover", byCode).is_null());
    EXPECT_EQ(phone.Try("player/login")["Status"], 2);
}

TEST_F(ServerTest, LinksOnlyValidCredentialsAndReportsConflicts) {
    const Phone phone = Register();
    const auto link = [&](const char* credential) {
        return phone.Try("social/linkapple", {{"identityToken", credential}});
    };
    // Refused for lacking the expected form, and the next one for belonging to another provider.
    EXPECT_EQ(link("veteran")["Ok"], false);
    EXPECT_EQ(link("simulated:google:veteran")["Ok"], false);
    // A valid credential that already belongs to another account is not an error: the answer
    // carries that account's token, with which its profile can be opened.
    const Json conflict = link("simulated:apple:veteran")["Record"]["Conflict"];
    EXPECT_EQ((Phone{.Test = this, .Token = conflict["Token"]}.Refresh()["Profile"]["Username"]), "Veteran");
    // The conflict above linked nothing, so this still counts as the first connection. Repeating
    // it succeeds without being first.
    EXPECT_EQ(link("simulated:apple:ann")["Record"], (Json{{"FirstConnected", true}, {"Conflict", nullptr}}));
    EXPECT_EQ(link("simulated:apple:ann")["Record"], (Json{{"FirstConnected", false}, {"Conflict", nullptr}}));
}

TEST_F(ServerTest, FindsFollowsBlocksAndInvites) {
    const Phone ann = Register();
    const Phone bob = Register();
    const auto rename = [&](const char* name) {
        return bob.Try("profile/update", {{"request", {{"Username", name}, {"AvatarId", NoId}}}})["Ok"];
    };
    // Too little remains once the spaces are gone; the next name is refused for its markup.
    EXPECT_EQ(rename(" b "), false);
    EXPECT_EQ(rename("<size=900>Bob"), false);
    // Quotes and dashes are plain text in a name. The search below includes the quote and ignores
    // case.
    EXPECT_EQ(rename(" Bobby' -- "), true);
    const Json search = {{"texto", "BOBBY'"}, {"limit", "10"}};
    EXPECT_EQ(ann.Call("player/search", search)["Players"][0]["Id"], bob.Id);
    // A search leaves out the player who makes it.
    EXPECT_TRUE(bob.Call("player/search", search)["Players"].empty());
    // Unknown and empty ids are skipped without failing the request.
    EXPECT_EQ(ann.Call("player/list", {{"facebookIds", {"friend-1", "nobody", ""}}})["Players"].size(), 1U);

    const Json invitation = {{"code", bob.Refresh()["Profile"]["Codigo"]}};
    ann.Call("invitefriends/redeem", invitation);
    // The second redemption changes nothing: a new account's 200 coins become 300, not 400, and
    // the inviter hears of it once.
    ann.Call("invitefriends/redeem", invitation);
    EXPECT_EQ(ann.Balance("Coins"), 300);
    EXPECT_EQ(bob.Pushes().size(), 1U);
    // Redeeming the code also made ann follow bob.
    EXPECT_EQ(ann.Call("profile/other", {{"player", bob.Id}})["Follow"]["Status"], 1);
    // The ranking holds the friend and ann herself.
    EXPECT_EQ(ann.Call("liga/rankingamigos", {{"facebookFriends", Json::array({bob.Id})}})["Players"].size(), 2U);
    EXPECT_EQ(ann.Call("player/block", {{"player", bob.Id}})["Status"], 2);
    bob.Request("partida/play", bob.NewRound(ann.Id));
    // The blocked player's challenge reaches ann without a push.
    EXPECT_TRUE(ann.Pushes().empty());
    // Blocking ended the follow, and unblocking does not restore it: the status goes from 2 to 0,
    // not back to 1.
    EXPECT_EQ(ann.Call("player/unblock", {{"player", bob.Id}})["Status"], 0);
    EXPECT_TRUE(ann.Call("player/following")["Players"].empty());
}

TEST_F(ServerTest, EveryLanguageCanBePlayed) {
    // The list is held by the loop's own variable, since the loop refers into it until the last
    // pass.
    for (const Json languages = Phone{this}.Call("language/list"); const Json& language : languages["Languages"]) {
        SCOPED_TRACE(language.dump());
        const Phone phone = Register(language["Code"]);
        // Claims a version newer than any the server has, so no categories need sending.
        const Json held = Json::array({{{"Language", phone.Language}, {"Version", 1'000'000}}});
        EXPECT_TRUE(phone.Call("categoria/list", {{"categorias", held}, {"ignoreVersion", "False"}}).front().empty());
        const Json categories = phone.Categories();
        EXPECT_GE(std::ranges::count(categories, 1, [](const Json& c) { return c["LevelUnlock"].get<int>(); }), 8);
        const Json marathon = phone.Call("marathon/conteudo");
        EXPECT_GE(marathon["Letras"].size(), 5U);
        for (const Json& letter : marathon["Letras"]) {
            const Json round = phone.Round(letter, categories, 1000);
            for (const Json& answer : round["Respostas"]) {
                // Compares bytes, so an answer must begin with the letter in the same case and
                // with the same accent.
                EXPECT_TRUE(answer["Resposta"].get<std::string>().starts_with(letter.get<std::string>()))
                    << letter << answer;
            }
        }
        EXPECT_GE(phone.Request("palavraconsensus/conteudo", {{"Lang", phone.Language}}).front().size(), 3U);
    }
}

TEST_F(ServerTest, PaysEachAdRewardOnce) {
    const Phone phone = Register();
    // The second collection pays nothing: 200 + 60 stays 260.
    for (int i = 0; i < 2; ++i) phone.Call("timedreward/collect", {{"name", "shop_coins"}});
    EXPECT_EQ(phone.Balance("Coins"), 260);
    EXPECT_EQ(phone.Call("config/get")["TimedReward"]["ShopCoins"]["Remaining"], "00:30:00");

    Switch("level 20");
    const int xp = phone.Request("partida/play", phone.NewRound(NoId))["RewardDoubleXpInfo"]["Xp"];
    // The sum sent by the phone is ignored. If the round gave 50, the level shows 100: 50 for
    // playing and 50 for the reward, with nothing for the repeat.
    for (int i = 0; i < 2; ++i) phone.Call("reward/collectdoublexp", {{"name", "double_xp"}, {"xp", "9999"}});
    EXPECT_EQ(phone.Refresh()["Level"]["Xp"], 2 * xp);
}

TEST_F(ServerTest, PutsAMissionsCountBeforeItsNounInTheFormThatRussianGivesThatCount) {
    const Phone phone = Register("ru");
    Switch("level 12");
    int checked = 0;
    const Json list = phone.Call("missao/list");
    for (const auto& [period, board] : list.items()) {
        // The answer holds other members beside the boards; those have no missions to read.
        if (!board.is_object() || !board.contains("Missoes")) continue;
        for (const Json& mission : board["Missoes"]) {
            const std::string title = mission["Titulo"];
            const int total = mission["Total"];
            SCOPED_TRACE(title);
            EXPECT_NE(title.find(std::to_string(total) + " "), std::string::npos);
            EXPECT_EQ(title.find(':'), std::string::npos);
            // 2 to 4 take the genitive singular, 5 to 20 the genitive plural.
            const bool few = total % 10 >= 2 && total % 10 <= 4 && (total % 100 < 12 || total % 100 > 14);
            // These are the genitive singular forms. The plural ones, such as "слов", do not
            // contain them.
            const bool saysFew = title.find("матча") != std::string::npos ||
                                 title.find("раунда") != std::string::npos || title.find("слова") != std::string::npos;
            EXPECT_EQ(saysFew, few);
            ++checked;
        }
    }
    // Keeps the test from passing on an empty list.
    EXPECT_GE(checked, 3);
}

TEST_F(ServerTest, KeepsPurchasesCollectiblesAndMissionsOverARestart) {
    const Phone phone = Register();
    Switch("level 3");
    const Json ocean = {{"id", phone.Call("collectible/list")["Themes"][1]["Id"]}};
    EXPECT_EQ(phone.Try("collectible/equip", ocean)["Ok"], false);
    // The theme costs 300 and a new account has 200, so it can be neither equipped nor bought yet.
    EXPECT_EQ(phone.Try("collectible/unlock", ocean)["Ok"], false);
    const auto buy = [&](const char* product, const char* transaction) {
        return phone.Call("shop/purchase", {{"productId", product}, {"transactionId", transaction}, {"receipt", "r"}});
    };
    buy("quillo.noads", "1");
    buy("quillo.unlocked.zen", "2");
    // The answer to a coin purchase still reports the earlier removal of ads.
    EXPECT_EQ(buy("quillo.coins.pack1", "3")["NoAds"]["Active"], true);
    for (int i = 0; i < 2; ++i) phone.Call("collectible/unlock", ocean);
    phone.Call("collectible/equip", ocean);
    // The theme is charged once, though unlocked twice.
    EXPECT_EQ(phone.Balance("Coins"), 200 + 250 - 300);

    const Json mission = phone.Call("missao/list")["Diario"]["Missoes"][0];
    const Json claim = {
        {"missaoPremiacaoRequest", {{"Periodo", 10}, {"Pool", mission["Pool"]}, {"Numero", mission["Numero"]}}}};
    // Refused while the mission is unfinished; the two rounds that follow complete it.
    EXPECT_EQ(phone.Try("missao/coleta", claim)["Ok"], false);
    for (const int right : {5, 4}) phone.Request("partida/play", phone.NewRound(NoId, right));
    // Read after the rounds, so that coins they may bring do not count towards the mission's
    // prize.
    const int before = phone.Balance("Coins");
    // Each route pays one share and ignores its repeat. A prize of 20 gives 40 in all, not 80.
    for (const char* route : {"missao/coleta", "missao/coleta", "missao/coletadobrada", "missao/coletadobrada"}) {
        phone.Call(route, claim);
    }
    EXPECT_EQ(phone.Balance("Coins"), before + 2 * mission["Premio"]["Quantidade"].get<int>());

    const Json refresh = phone.Refresh();
    Restart();
    // The transaction was used before the restart. Bank must equal the earlier snapshot, which
    // shows that used transactions are kept too.
    buy("quillo.coins.pack1", "3");
    for (const char* part : {"Level", "Bank", "Collectibles"}) EXPECT_EQ(phone.Refresh()[part], refresh[part]);
    EXPECT_EQ(refresh["Collectibles"]["Theme"], "ocean");
    EXPECT_EQ(phone.Call("missao/list")["Diario"]["Missoes"][0]["PremiacaoRetirada"], true);
    EXPECT_EQ(phone.Call("partida/list")["Partidas"].size(), 2U);
    const Json config = phone.Call("config/get");
    EXPECT_EQ(config["NoAds"]["Active"], true);
    EXPECT_EQ(config["XpRoad"]["FeatureState"]["Zen"], true);
}

TEST_F(ServerTest, SwapsMissionsReachesMilestonesAndRenewsTheDay) {
    // A mission dealt before anybody has registered goes to the first player's board.
    Switch("missions deal daily 1 2");
    const Phone phone = Register();
    Switch("level 30");
    // Builds the key that names a daily mission in swaps and claims.
    const auto key = [](const Json& mission) {
        return Json{{"Periodo", 10}, {"Pool", mission["Pool"]}, {"Numero", mission["Numero"]}};
    };
    const Json first = phone.Call("missao/list")["Diario"]["Missoes"][0];
    EXPECT_EQ(first["Numero"], 2);
    // The request carries the price along with the mission: 20 coins, taking 200 down to 180.
    const Json swap = With(key(first), {{"CustoTroca", {{"Tipo", 2}, {"Valor", 20}}}});
    EXPECT_EQ(phone.Call("missao/troca", {{"missaoTrocaRequest", swap}})["MissaoProgresso"]["Numero"], 1)
        << "The first pool holds two missions.";
    EXPECT_EQ(phone.Balance("Coins"), 180);
    // The daily goal cannot be collected before the missions are done.
    EXPECT_EQ(phone.Try("dailygoal/collect")["Ok"], false);

    // A dealt mission takes its slot unplayed.
    Switch("missions deal daily 1 2");
    const Json dealt = phone.Call("missao/list")["Diario"]["Missoes"][0];
    EXPECT_EQ(dealt["Numero"], 2);
    EXPECT_EQ(dealt["Progresso"], 0);
    // An unknown mission, an unknown pool, a period that cannot be dealt and a missing number must
    // each fail loudly instead of leaving the board as it was.
    for (const char* line : {"missions deal daily 1 9", "missions deal weekly 9 1", "missions deal monthly 1 1",
                             "missions deal daily 1"}) {
        EXPECT_ANY_THROW(Switch(line)) << line;
    }

    Switch("missions complete");
    std::vector<bool> milestones;
    for (const Json list = phone.Call("missao/list"); const Json& mission : list["Diario"]["Missoes"]) {
        // Claiming the third mission of the day brings the milestone prize; the first two bring
        // none.
        milestones.push_back(
            !phone.Call("missao/coleta", {{"missaoPremiacaoRequest", key(mission)}})["PremiacaoPorMarco"].is_null());
    }
    EXPECT_EQ(milestones, (std::vector{false, false, true}));
    EXPECT_EQ(phone.Call("dailygoal/collect")["Status"], 3);

    // Takes the clock past the end of the day but not of the week. With 3 days 23 hours left
    // afterwards, the week had 4 days 12 hours before.
    clock_.Advance(TimeSpan::FromHours(13));
    const Json list = phone.Call("missao/list");
    EXPECT_EQ(list["Diario"]["Missoes"][0]["Progresso"], 0);
    EXPECT_EQ(list["Semanal"]["TempoRestante"], "3.23:00:00");
    // Milestone progress outlasts the day, while the daily missions and the daily goal start
    // afresh.
    EXPECT_EQ(list["Marco"]["Progresso"], 3);
    EXPECT_EQ(phone.Call("dailygoal/get")["Status"], 1);
}

}  // namespace
}  // namespace Velkor::Server
