#include "test_client.h"

#include <fmt/format.h>

#include <functional>
#include <future>
#include <string>
#include <thread>
#include <tuple>

namespace Velkor::Server {
namespace {

class RetriedCallTest : public ServerTest {
protected:
    /// A call that changes the player's state, whose answer the player never saw and which the client sends again.
    struct RetriedCall {
        const char* Route;
        /// Sets the player up and gives the call's fields.
        std::function<Json(Phone&)> Prepare;
        /// What the call changes.
        std::function<Json(const Phone&)> Measure;
        /// Leads to the same call made again for real, and gives its fields; none when that cannot be.
        std::function<Json(Phone&, const Json& fields)> MakeAgain;
    };

    static Json Coins(const Phone& phone) { return phone.Wallet()["coins"]; }

    /// The text of the call's answer, as it reaches the phone.
    std::string Send(const Phone& phone, const std::string& route, Json fields) const {
        fields.update({{"token", phone.Token}, {"lang", phone.Language}, {"country", "br"}, {"buildNumber", "1"}});
        return Post("/api/" + route, fields.dump()).Body;
    }

    /// The envelope of a call whose answer fares as the switch has it: "garble", "late" or "delay" for that many
    /// seconds, or nothing.
    Json TryFaring(const Phone& phone, const std::string& route, const Json& fields, const std::string& fault = "",
                   double seconds = 0) {
        if (!fault.empty()) Switch(fault + " " + route + (seconds > 0 ? " " + std::to_string(seconds) : ""));
        if (seconds == 0) return phone.Try(route, fields);
        auto answer = std::async(std::launch::async, [&] { return phone.Try(route, fields); });
        while (server_->HeldCalls() == 0) std::this_thread::yield();
        clock_.Advance(TimeSpan::FromSeconds(seconds));
        return answer.get();
    }

    /// The ledger's sum, or why it fails.
    std::string Ledger() {
        try {
            return Switch("ledger");
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    /// The record of a call whose answer comes past the game's time-out, so that the game has given up on it and
    /// sends it again.
    Json CallTooLate(const Phone& phone, const std::string& route, const Json& fields) {
        const Json envelope = TryFaring(phone, route, fields, "late", 8);
        EXPECT_EQ(envelope["Ok"], true) << route;
        return envelope["Record"];
    }
};

const Json Reshuffles = {{"despesas", Json::array({{{"Tipo", 2}, {"Valor", 10}}, {{"Tipo", 2}, {"Valor", 10}}})}};
const Json CategoryCoins = {{"name", "category_coins"}};
Json CoinPack(const char* transaction) {
    return {{"productId", "quillo.coins.pack2"}, {"transactionId", transaction}, {"receipt", "r"}};
}
const Json RandomClassic = {{"matchConfig", {{"Lang", "en"}, {"Mode", 1}}}};

TEST_F(RetriedCallTest, ARetryIsGivenTheFirstAnswerAndARealSecondCallIsCarriedOut) {
    const RetriedCall calls[] = {
        {"player/cobrar", [](Phone&) { return Reshuffles; }, Coins,
         [](Phone& phone, const Json& fields) {
             // The coins of the ad that the reshuffles were paid for come between.
             phone.Call("reward/collect", CategoryCoins);
             return fields;
         }},
        {"player/cobrar", [](Phone&) { return Reshuffles; }, Coins,
         [](Phone& phone, const Json& fields) {
             // Coins bought between, as the alert for too few coins does before it sends the next payment.
             phone.Call("shop/purchase", CoinPack("t-1"));
             return fields;
         }},
        {"shop/purchase", [](Phone&) { return CoinPack("t-1"); }, Coins,
         [](Phone&, const Json&) { return CoinPack("t-2"); }},
        {"reward/collect", [](Phone&) { return CategoryCoins; }, Coins,
         [](Phone& phone, const Json& fields) {
             phone.Call("player/cobrar", {{"despesas", Json::array()}});
             return fields;
         }},
        {"timedreward/collect", [](Phone&) { return Json{{"name", "no_coins"}}; }, Coins,
         [this](Phone&, const Json& fields) {
             clock_.Advance(TimeSpan::FromMinutes(5));
             return fields;
         }},
        {"partida/random",
         [this](Phone&) {
             Switch("rule Classic.JoinBotPercent 100");
             return RandomClassic;
         },
         [](const Phone& phone) {
             return Json{phone.Wallet()["lives"], phone.Call("partida/list")["Partidas"].size()};
         },
         [](Phone& phone, const Json& fields) {
             // A retry gives the match that it joined, and the player plays it.
             phone.Request("partida/play", phone.ReplyTo(phone.Call("partida/random", fields), 0));
             return fields;
         }},
        // Claims that only pay once: the retry shows the prize again.
        {"partida/get",
         [this](Phone& phone) {
             const Json match = phone.Request("partida/play", phone.NewRound(NoId));
             clock_.Advance(TimeSpan::FromSeconds(30));
             return Json{{"partida", match["Id"]}};
         },
         Coins, nullptr},
        {"missao/coleta",
         [this](Phone& phone) {
             Switch("level 30");
             Switch("missions complete");
             const Json mission = phone.Call("missao/list")["Diario"]["Missoes"][0];
             return Json{{"missaoPremiacaoRequest",
                          {{"Periodo", 10}, {"Pool", mission["Pool"]}, {"Numero", mission["Numero"]}}}};
         },
         Coins, nullptr},
        {"dailygoal/collect",
         [this](Phone&) {
             Switch("level 30");
             Switch("missions complete");
             return Json::object();
         },
         [](const Phone& phone) { return phone.Wallet(); }, nullptr},
        {"invitefriends/redeem", [this](Phone&) { return Json{{"code", Register().Refresh()["Profile"]["Codigo"]}}; },
         Coins, nullptr},
        {"collectible/unlock",
         [this](Phone& phone) {
             Switch("level 3");
             Switch("wallet coins 500");
             return Json{{"id", phone.Call("collectible/list")["Themes"][1]["Id"]}};
         },
         [](const Phone& phone) { return Json{Coins(phone), phone.Call("collectible/list")}; }, nullptr},
        {"partida/nudge",
         [](Phone& phone) {
             const Json tutor = phone.Call("config/get")["BotConfig"]["PlayerBot"];
             return Json{{"partida", phone.Request("partida/play", phone.NewRound(tutor))["Id"]}};
         },
         [](const Phone& phone) { return phone.Call("partida/list")["Partidas"][0]["NudgeLiberado"]; }, nullptr},
    };
    for (const RetriedCall& retried : calls) {
        SCOPED_TRACE(retried.Route);
        Phone phone = Register();
        const Json fields = retried.Prepare(phone);
        const Json before = retried.Measure(phone);
        Switch(std::string("garble ") + retried.Route);
        const std::string spoiled = Send(phone, retried.Route, fields);
        const Json after = retried.Measure(phone);
        EXPECT_NE(after, before);
        EXPECT_TRUE(Send(phone, retried.Route, fields).starts_with(spoiled)) << "A retry is given the first answer.";
        EXPECT_EQ(retried.Measure(phone), after) << "A retry changes nothing.";
        if (!retried.MakeAgain) continue;

        const Json again = retried.MakeAgain(phone, fields);
        const Json between = retried.Measure(phone);
        phone.Call(retried.Route, again);
        EXPECT_NE(retried.Measure(phone), between) << "The call made again for real is carried out.";
    }
}

TEST_F(RetriedCallTest, ARetryAfterALostAnswerGetsItHoweverLateItComesAndWhateverHasComeDueSince) {
    const Json Redraw = {{"despesas", Json::array({{{"Tipo", 2}, {"Valor", 10}}})}};
    struct LateRetry {
        const char* Route;
        Json Fields;
        const char* Setting;  ///< How the player stands before the call, if not as they start.
        TimeSpan Later;       ///< Until the player taps "Try again".
        bool Restarted;       ///< Whether the server is started again meanwhile.
        const char* Then;     ///< What the game calls after the retry, if anything.
        const char* Currency;
        int Left;  ///< What one claim or payment leaves.
    };
    const LateRetry retries[] = {
        // The reward has come due again by then.
        {"timedreward/collect",
         {{"name", "no_coins"}},
         "wallet coins 190",
         TimeSpan::FromMinutes(6),
         false,
         nullptr,
         "coins",
         230},
        {"timedreward/collect",
         {{"name", "play_lives"}},
         "wallet lives 2",
         TimeSpan::FromMinutes(4),
         false,
         nullptr,
         "lives",
         3},
        {"timedreward/collect",
         {{"name", "shop_coins"}},
         nullptr,
         TimeSpan::FromMinutes(31),
         false,
         nullptr,
         "coins",
         260},
        {"timedreward/collect",
         {{"name", "no_coins"}},
         "wallet coins 190",
         TimeSpan::FromMinutes(6),
         true,
         nullptr,
         "coins",
         230},
        // A re-draw paid as the coins of an ad are collected.
        {"player/cobrar", Redraw, nullptr, TimeSpan::FromMinutes(31), false, "reward/collect", "coins", 215},
        {"player/cobrar", Redraw, nullptr, TimeSpan::FromHours(5), true, "reward/collect", "coins", 215},
        {"reward/collect", CategoryCoins, nullptr, TimeSpan::FromMinutes(31), false, nullptr, "coins", 225},
    };
    for (const LateRetry& retry : retries) {
        SCOPED_TRACE(fmt::format("{} {} later{}", retry.Route, retry.Later.ToString(),
                                 retry.Restarted ? ", the server started again" : ""));
        const Phone phone = Register();
        if (retry.Setting) Switch(retry.Setting);
        TryFaring(phone, retry.Route, retry.Fields, "garble");
        clock_.Advance(retry.Later);
        if (retry.Restarted) Restart();
        const Json retried = phone.Call(retry.Route, retry.Fields);
        if (retry.Then) phone.Call(retry.Then, CategoryCoins);
        EXPECT_EQ(phone.Wallet()[retry.Currency], retry.Left);
        // Its countdowns run from now.
        if (retried.contains("NoCoins")) {
            const Json timers = phone.Call("config/get")["TimedReward"];
            for (const char* timer : {"ShopCoins", "PlayVidas", "NoCoins"})
                EXPECT_EQ(retried[timer]["Remaining"], timers[timer]["Remaining"]) << timer;
        }
        EXPECT_EQ(Ledger(), Switch("balance"));
        EXPECT_EQ(Switch("ledger lost"), "1");
    }
}

TEST_F(RetriedCallTest, ACallWhoseAnswerArrivedIsNeverARetry) {
    Switch("rule Classic.JoinBotPercent 100");
    struct Repeated {
        const char* Route;
        Json Fields;
        TimeSpan Between;  ///< Before the claim can pay again.
        const char* Currency;
        int Left;
    };
    const Repeated repeats[] = {
        {"player/cobrar", {{"despesas", Json::array({{{"Tipo", 2}, {"Valor", 10}}})}}, TimeSpan::Zero(), "coins", 180},
        {"reward/collect", CategoryCoins, TimeSpan::Zero(), "coins", 250},
        {"timedreward/collect", {{"name", "no_coins"}}, TimeSpan::FromMinutes(5), "coins", 280},
        {"partida/random", RandomClassic, TimeSpan::Zero(), "lives", 3},
    };
    for (const Repeated& repeat : repeats) {
        SCOPED_TRACE(repeat.Route);
        const Phone phone = Register();
        phone.Call(repeat.Route, repeat.Fields);
        clock_.Advance(repeat.Between);
        phone.Call(repeat.Route, repeat.Fields);
        EXPECT_EQ(phone.Wallet()[repeat.Currency], repeat.Left);
        EXPECT_EQ(Ledger(), Switch("balance"));
    }
}

TEST_F(RetriedCallTest, ASearchThatFoundNoRivalIsMadeAgainForReal) {
    Switch("rule Classic.JoinBotPercent 0");
    const Json redraw = {{"despesas", Json::array({{{"Tipo", 2}, {"Valor", 10}}})}};
    // Whether the answer that found no rival was lost, which a search that changed nothing does not make a retry of.
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "lost" : "arrived");
        const Phone ann = Register();
        const Phone bob = Register();
        TryFaring(ann, "player/cobrar", redraw, "garble");
        const Json found = TryFaring(ann, "partida/random", RandomClassic, lost ? "garble" : "");
        if (!lost) EXPECT_TRUE(found["Record"].is_null());
        ann.Call("player/cobrar", redraw);
        EXPECT_EQ(Coins(ann), 190) << "The search changed nothing, so the re-draw's retry is still given its answer.";
        const Json waiting = bob.Request("partida/play", bob.NewRound(NoId));
        EXPECT_EQ(ann.Call("partida/random", RandomClassic)["Id"], waiting["Id"]);
        EXPECT_EQ(ann.Wallet()["lives"], 4);
        EXPECT_EQ(Ledger(), Switch("balance"));
    }
}

TEST_F(RetriedCallTest, ALoginEndsTheWaitForARetry) {
    const Json redraw = {{"despesas", Json::array({{{"Tipo", 2}, {"Valor", 10}}})}};
    const Phone phone = Register();
    TryFaring(phone, "player/cobrar", redraw, "garble");
    // The game was closed before it could try again, and the player re-draws as it comes back.
    phone.Refresh();
    phone.Call("player/cobrar", redraw);
    EXPECT_EQ(Coins(phone), 180);
    EXPECT_EQ(Ledger(), Switch("balance"));
}

TEST_F(RetriedCallTest, ARetryTellsTheWalletAsItStandsNow) {
    const Phone phone = Register();
    Switch("rule Classic.JoinBotPercent 100");
    int coins = 200;
    for (const auto& [route, fields, mode, earned] :
         {std::tuple{"player/cobrar", Reshuffles, 1, -20}, std::tuple{"reward/collect", CategoryCoins, 2, 25}}) {
        SCOPED_TRACE(route);
        phone.Call("partida/random", {{"matchConfig", {{"Lang", "en"}, {"Mode", mode}}}});
        const auto bank = [](const Json& answer) {
            return (answer.contains("PlayerRefresh") ? answer["PlayerRefresh"] : answer)["Bank"];
        };
        EXPECT_EQ(bank(CallTooLate(phone, route, fields))["Vidas"], 4);
        coins += earned;
        // A life comes back before the answer that was lost is asked for again.
        clock_.Advance(TimeSpan::FromMinutes(5));
        const Json again = bank(phone.Call(route, fields));
        EXPECT_EQ(again["Vidas"], 5);
        EXPECT_EQ(again["Coins"], coins);
    }
}

TEST_F(RetriedCallTest, ARedrawIsTakenForARetryOnlyWhenTheServerKnowsThatItsAnswerWasLost) {
    // Each re-draw of the secret word's categories sends a list of that one spending, with nothing between.
    const Json redraw = {{"despesas", Json::array({{{"Tipo", 2}, {"Valor", 20}}})}};
    // How the answer of the second of three re-draws fares, and whether the game then sends it again.
    for (const auto& [fault, seconds, lost] : {std::tuple{"", 0.0, false},
                                               {"garble", 0.0, true},
                                               {"late", 8.0, true},
                                               {"late", 7.9, false},
                                               {"delay", 8.0, true},
                                               {"delay", 7.9, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", fault, seconds));
        const Phone phone = Register();
        phone.Call("player/cobrar", redraw);
        TryFaring(phone, "player/cobrar", redraw, fault, seconds);
        // The game offers to try again when the answer did not reach it.
        if (lost) phone.Call("player/cobrar", redraw);
        phone.Call("player/cobrar", redraw);
        EXPECT_EQ(Coins(phone), 140);
        EXPECT_EQ(Switch("ledger"), Switch("balance"));
        EXPECT_EQ(Switch("ledger lost"), lost ? "1" : "0");
    }
}

TEST_F(RetriedCallTest, AServerStartedAgainKnowsWhichAnswerWasLost) {
    const Json redraw = {{"despesas", Json::array({{{"Tipo", 2}, {"Valor", 20}}})}};
    for (const auto& [fault, seconds] : {std::tuple{"garble", 0.0}, {"late", 8.0}}) {
        SCOPED_TRACE(fault);
        const Phone phone = Register();
        TryFaring(phone, "player/cobrar", redraw, fault, seconds);
        Restart();
        phone.Call("player/cobrar", redraw);
        EXPECT_EQ(Coins(phone), 180) << "The retry is not charged.";
        Restart();
        phone.Call("player/cobrar", redraw);
        EXPECT_EQ(Coins(phone), 160) << "The re-draw after the retry's answer is.";
        EXPECT_EQ(Switch("ledger"), Switch("balance"));
    }

    const Phone phone = Register();
    const Json match = phone.Request("partida/play", phone.NewRound(NoId));
    clock_.Advance(TimeSpan::FromSeconds(30));
    const Json fields = {{"partida", match["Id"]}};
    const auto shown = [](const Json& opened) { return opened["RodadaResultado"]["PremiacaoRecebida"]["Premios"]; };
    const Json first = shown(CallTooLate(phone, "partida/get", fields));
    EXPECT_NE(first, Json::array());
    Restart();
    EXPECT_EQ(shown(phone.Call("partida/get", fields)), first);
    EXPECT_EQ(shown(phone.Call("partida/get", fields)), Json::array());
}

TEST_F(RetriedCallTest, AFinishedMatchOpenedAgainShowsItsPrizeOnlyToTheRetryOfALostOpening) {
    const Phone phone = Register();
    const Json match = phone.Request("partida/play", phone.NewRound(NoId));
    clock_.Advance(TimeSpan::FromSeconds(30));
    const Json fields = {{"partida", match["Id"]}};
    const auto shown = [](const Json& opened) { return opened["RodadaResultado"]["PremiacaoRecebida"]["Premios"]; };
    const int coins = Coins(phone);

    const Json first = shown(CallTooLate(phone, "partida/get", fields));
    const int paid = Coins(phone);
    EXPECT_GT(paid, coins);
    EXPECT_NE(first, Json::array());
    EXPECT_EQ(shown(phone.Call("partida/get", fields)), first);
    // Opened again for real, with nothing between.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_EQ(shown(phone.Call("partida/get", fields)), Json::array()) << opening;
    }
    EXPECT_EQ(Coins(phone), paid);
}

}  // namespace
}  // namespace Velkor::Server
