/*
 * Plays the game from one or more test phones against a server and checks matches, lives, ladders,
 * leagues and saved data. A test registers its players, bends rules or states with Switch, makes
 * the calls a phone would make and compares the answers. What comes due later, such as a bot's
 * turn or a new life, is brought on by advancing clock_, so the order of Switch, Call and Advance
 * is part of what is checked. Where a refusal or a spoiled answer is expected, Try is used, since
 * it hands back the whole envelope with its "Ok" instead of the content.
 */
#include "test_client.h"

#include <algorithm>
#include <string>

#include "server/database.h"
#include "server/word_lists.h"

namespace Velkor::Server {
namespace {

// Mode 1 matches what NewRound makes by default: a search with it joins Ann's open round in
// TwoPeoplePlayEachOther.
const Json RandomClassic = {{"matchConfig", {{"Lang", "en"}, {"Mode", 1}}}};
const Json RandomZen = {{"matchConfig", {{"Lang", "en"}, {"Mode", 2}}}};

// Follows one open match through its states in the list: 3 while the rival has yet to play, 2 once
// the bot has answered and the result waits to be opened, then gone after partida/get has shown
// it.
TEST_F(ServerTest, ABotAnswersARoundAfterAWhile) {
    const Phone phone = Register();
    const Json round = With(phone.NewRound(NoId), {{"Despesas", Json::array({{{"Tipo", 3}, {"Valor", 4}}})}});
    // Spoils the next answer of this route after the server has carried the call out, so the same
    // round sent again below has to count as a retry.
    Switch("garble partida/play");
    EXPECT_TRUE(phone.Try("partida/play", {{"request", round}}).is_discarded());
    const Json waiting = phone.Request("partida/play", round);
    EXPECT_EQ(waiting["RodadaResultado"]["Status"], 1);
    EXPECT_TRUE(waiting["Oponente"].is_null());
    // The round costs 4 gems and is paid once although it was sent twice; a second charge would
    // leave 2 instead of 6.
    EXPECT_EQ(phone.Balance("Gems"), 6);
    const Json listed = phone.Call("partida/list")["Partidas"];
    EXPECT_EQ(listed.size(), 1U) << "A retry must not make a second match.";
    EXPECT_EQ(listed[0]["Status"], 3);
    EXPECT_TRUE(phone.Pushes().empty());

    clock_.Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(phone.Pushes().at(0)["Partida"], waiting["Id"]);
    EXPECT_EQ(phone.Call("partida/list")["Partidas"][0]["Status"], 2);
    const Json finished = phone.Call("partida/get", {{"partida", waiting["Id"]}});
    EXPECT_EQ(finished["Finalizada"], true);
    EXPECT_FALSE(finished["RodadaResultado"]["Respostas"][4]["Oponente"].is_null());
    // Opening the match a second time must not pay again, so the player's state comes back
    // unchanged.
    EXPECT_EQ(phone.Call("partida/get", {{"partida", waiting["Id"]}})["PlayerRefresh"], finished["PlayerRefresh"]);
    EXPECT_TRUE(phone.Call("partida/list")["Partidas"].empty());
}

// An aim is given by its place in the list, and the last one also covers the answers left over:
// with three aims for five answers, the fourth and fifth are "Right" too.
TEST_F(ServerTest, BotsAimAtTheAnswersThatTheRulesGiveThemAndTheLastAtTheRest) {
    const Phone phone = Register();
    int right = 5;
    // Plays one round against a bot under the given aims and returns the bot's points for each
    // answer. The rule has to be set before the round is sent, and the clock moved before the
    // match is opened, or the bot has no answers to read.
    const auto botAnswers = [&](const char* aims) {
        Switch(std::string("rule Classic.BotAnswers ") + aims);
        // Each round differs from the last, which a retry would repeat.
        const Json waiting = phone.Request("partida/play", phone.NewRound(NoId, right--));
        clock_.Advance(TimeSpan::FromSeconds(30));
        const Json result = phone.Call("partida/get", {{"partida", waiting["Id"]}})["RodadaResultado"];
        return ArrayOf(result["Respostas"], [](const Json& answer) { return answer["Oponente"]["Pontuacao"]; });
    };
    // Rare gives 3 points, Wrong 0 and Right 2, so the five answers read 3, 0, 2 and then 2, 2
    // from the repeated last aim.
    EXPECT_EQ(botAnswers(R"(["Rare", "Wrong", "Right"])"), (Json{3, 0, 2, 2, 2}));
    EXPECT_EQ(botAnswers(R"(["Wrong"])"), (Json{0, 0, 0, 0, 0}));
    EXPECT_NE(botAnswers("[]"), (Json{0, 0, 0, 0, 0})) << "Without aims, a bot writes what it finds.";
}

TEST_F(ServerTest, TheTutorPlaysTheFirstMatchLaterAndALevelUpShowsEachLevel) {
    const Phone phone = Register();
    const std::string tutor = phone.Call("config/get")["BotConfig"]["PlayerBot"];
    // With nothing paid per point, the round brings exactly 110 Xp however the answers are judged,
    // which makes the level steps below predictable.
    Switch("rule Classic.PrizePerPoint.Xp 0");
    Switch("rule Classic.RoundPrize.Xp 110");
    const Json first = phone.Request("partida/play", phone.NewRound(tutor));
    const Json result = first["RodadaResultado"];
    EXPECT_EQ(result["Status"], 1) << "The first result shows the rival still to play.";
    EXPECT_TRUE(result["Respostas"][0]["Oponente"].is_null());
    EXPECT_EQ(phone.Call("partida/list")["Partidas"][0]["Status"], 3);
    const Json steps = result["PremiacaoRecebida"]["ProgressaoXp"]["ProgressaoPorLevel"];
    // The 110 Xp are split over the levels they pass: 40 fill level 1, 70 fill level 2, and
    // nothing is left for level 3, which still gets its own step.
    EXPECT_EQ(ArrayOf(steps, [](const Json& step) { return step["XpFinal"]; }), (Json{40, 70, 0}));
    EXPECT_EQ(steps.back()["LevelInicial"], 3);
    // The factor 2 stands for the two levels passed, each adding 30 coins to the 200 that a new
    // player starts with.
    EXPECT_EQ(result["PremiacaoRecebida"]["CalculoMoedas"]["QuantidadeFinal"], 200 + 13 + 2 * 30);

    clock_.Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(phone.Pushes().at(0)["Partida"], first["Id"]);
    const Json finished = phone.Call("partida/get", {{"partida", first["Id"]}});
    EXPECT_EQ(finished["Finalizada"], true);
    EXPECT_FALSE(finished["RodadaResultado"]["Respostas"][0]["Oponente"].is_null());
}

// Pushes go to a phone's push id, which two accounts can come to share; the last one to register
// or sign in with it takes it over from the other.
TEST_F(ServerTest, APhoneHearsOnlyOfTheAccountSignedInOnItLast) {
    const Phone ann = Register();
    const Phone bob = Register();
    // Ann's phone, its data erased, and a new player on it.
    Phone newcomer{this, "en", ann.PushId};
    // Registers by hand instead of through Register, so that the new account gets Ann's push id;
    // the token and id must then be copied over before the phone can make calls as that player.
    const Json account = newcomer.Call("player/register", {{"firebasePushId", newcomer.PushId}});
    newcomer.Token = account.at("Token");
    newcomer.Id = account.at("Id");

    bob.Request("partida/play", bob.NewRound(ann.Id));
    EXPECT_TRUE(newcomer.Pushes().empty()) << "Ann's challenge is not for the one who plays on her phone now.";
    bob.Request("partida/play", bob.NewRound(newcomer.Id));
    EXPECT_EQ(newcomer.Pushes().size(), 1U);

    ann.Refresh();
    bob.Request("partida/play", bob.NewRound(newcomer.Id));
    EXPECT_TRUE(ann.Pushes().empty());
    bob.Request("partida/play", bob.NewRound(ann.Id));
    EXPECT_EQ(ann.Pushes().size(), 1U) << "Signed in again, she hears of her matches.";
}

// Ann's open round is joined by Bob's search, and from then on the match belongs to those two: Eve
// can neither open it nor answer it, even with a well-formed reply.
TEST_F(ServerTest, TwoPeoplePlayEachOther) {
    const Phone ann = Register();
    const Phone bob = Register();
    const Phone eve = Register();
    const Json created = ann.Request("partida/play", With(ann.NewRound(NoId, 2), {{"Tempo", "00:00:08.1"}}));
    const Json joined = bob.Call("partida/random", RandomClassic);
    EXPECT_EQ(joined["Id"], created["Id"]);
    EXPECT_TRUE(joined["RodadaResultado"].is_null());
    // The time Bob may use is not Ann's 8.1 seconds as sent; he is given 10.
    EXPECT_EQ(joined["RodadaJogavel"]["Tempo"], "00:00:10");
    EXPECT_EQ(eve.Try("partida/get", {{"partida", created["Id"]}})["Ok"], false);
    EXPECT_EQ(eve.Try("partida/play", {{"request", eve.ReplyTo(joined)}})["Ok"], false);

    clock_.Advance(TimeSpan::FromMinutes(1));
    ann.Call("partida/nudge", {{"partida", created["Id"]}});
    EXPECT_EQ(bob.Pushes().at(0)["Type"], 1002);
    EXPECT_EQ(ann.Call("partida/list")["Partidas"][0]["NudgeLiberado"], false);
    // Bob's 3 right answers beat Ann's 2. Each player reads the result from their own side: 4 for
    // Bob who won, 2 for Ann who lost, and Versus likewise counts Bob's win as the opponent's.
    EXPECT_EQ(bob.Request("partida/play", bob.ReplyTo(joined, 3))["RodadaResultado"]["Status"], 4);
    const Json seen = ann.Call("partida/get", {{"partida", created["Id"]}});
    EXPECT_EQ(seen["RodadaResultado"]["Status"], 2);
    EXPECT_EQ(seen["Versus"], (Json{{"PlayerVitorias", 0}, {"OponenteVitorias", 1}}));
}

TEST_F(ServerTest, LivesAreSpentAndComeBack) {
    const Phone phone = Register();
    // Makes the search end in a match with a bot at once; with no rival found there would be no
    // match and no life spent.
    Switch("rule Classic.JoinBotPercent 100");
    phone.Call("partida/random", RandomClassic);
    clock_.Advance(TimeSpan::FromMinutes(2));
    const Json bank = phone.Call("partida/random", RandomZen)["PlayerRefresh"]["Bank"];
    EXPECT_EQ(bank["Vidas"], 3);
    // A life takes five minutes to return, counted from the first one spent. Two minutes have
    // passed, so three remain, and spending the second life does not start the count anew.
    EXPECT_EQ(bank["TempoParaProximaVida"], "00:03:00");
    clock_.Advance(TimeSpan::FromMinutes(3));
    EXPECT_EQ(phone.Balance("Vidas"), 4);
    clock_.Advance(TimeSpan::FromDays(3));
    // Three days would bring back far more lives than were spent, but they stop at 5. The two
    // joined matches were never played and have left the list by then.
    EXPECT_EQ(phone.Balance("Vidas"), 5);
    EXPECT_TRUE(phone.Call("partida/list")["Partidas"].empty());
}

TEST_F(ServerTest, BotsChallengeOnlyAPlayerWhoHasPlayed) {
    const Phone phone = Register();
    phone.Call("partida/schedule");
    // Lets ten minutes pass and counts the listed matches, so each call moves the test on and its
    // result depends on how often it was called before.
    const auto wait = [&] {
        clock_.Advance(TimeSpan::FromMinutes(10));
        return phone.Call("partida/list")["Partidas"].size();
    };
    EXPECT_EQ(wait(), 0U);
    const Json first =
        phone.Request("partida/play", phone.NewRound(phone.Call("config/get")["BotConfig"]["PlayerBot"]));
    clock_.Advance(TimeSpan::FromSeconds(30));
    // The finished match has to be opened, or it would stay in the list and be counted as one of
    // the bots' challenges.
    phone.Call("partida/get", {{"partida", first["Id"]}});
    // One challenge comes per wait until two are open; the third wait adds none.
    for (const std::size_t expected : {1U, 2U, 2U}) EXPECT_EQ(wait(), expected);
    EXPECT_EQ(phone.Pushes().back()["Type"], 1000);
}

TEST_F(ServerTest, ALadderIsClimbedByWinningAndStartsAgain) {
    const Phone phone = Register();
    const Json id = phone.Call("ladder/list")["Ladders"][0]["PlayerLadder"];
    // Starts the ladder's next round and answers it with the given number of right answers; the
    // reply is built from the match just started, so the two calls belong together.
    const auto play = [&](int right) {
        const Json match =
            phone.Request("ladder/partida", {{"PlayerLadder", id}, {"CustoRetry", {{"Tipo", 1}, {"Valor", 0}}}});
        return phone.Request("partida/playLadder", With(phone.ReplyTo(match, right), {{"PlayerLadder", id}}));
    };
    while (play(0)["RodadaResultado"]["Status"] != 2) continue;
    EXPECT_EQ(phone.Call("ladder/list")["Ladders"][0]["Cooldown"], "00:03:00");
    Json last;
    for (int round = 0; round < 12; ++round) last = play(5);
    EXPECT_EQ(last["PremiacaoRecebida"]["Collectibles"][0]["Identificador"], "flames");
    const Json summary = phone.Call("ladder/list")["Ladders"][0];
    EXPECT_EQ(summary["Completa"], true);
    // A completed ladder stands one round past its last, so code that looks up the current round
    // by this number must expect it to be missing.
    EXPECT_EQ(summary["Step"]["RodadaAtual"], summary["TotalRodadas"].get<int>() + 1);
    EXPECT_EQ(
        phone.Request("ladder/get", {{"PlayerLadder", id}, {"Recomecar", true}})["Steps"][0]["Rodadas"][0]["Status"],
        1);

    // The scheduled ladder has to be read before the running one is ended, since ending it makes
    // this one current.
    const Json next = phone.Call("ladder/ListAgendadas")["LaddersAgendadas"][0];
    Switch("end ladder");
    EXPECT_EQ(phone.Call("ladder/list")["Ladders"][0]["Id"], next["Id"]);
}

TEST_F(ServerTest, LeaguesPromoteAndRelegate) {
    const Phone phone = Register();
    Switch("level 5");
    // Gives the move between tiers and the tier that results. Asking is not without effect: the
    // first answer after a league ends tells the move, and later ones tell 0 until the next end.
    const auto transfer = [&] {
        const Json result = phone.Call("liga/resultado");
        return Json{result["Transferencia"], result["PlayerRefresh"]["Liga"]["Tier"]};
    };
    Switch("garble liga/resultado");
    EXPECT_TRUE(phone.Try("liga/resultado").is_discarded());
    EXPECT_EQ(transfer(), (Json{1, 1})) << "A retry is given the first answer.";
    EXPECT_EQ(transfer(), (Json{0, 1})) << "Asked again, it tells the standing in the league that it began.";
    Switch("end league");
    EXPECT_EQ(transfer(), (Json{0, 1})) << "Nobody drops out of the lowest tier.";
    Switch("rule League.WinPoints 1000");
    // The 1000 points for a win put the player first. They count as soon as the bot has played,
    // without the match being opened.
    phone.Request("partida/play", phone.NewRound(phone.Call("config/get")["BotConfig"]["PlayerBot"]));
    clock_.Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(phone.Call("liga/ranking")["Players"][0]["Id"], phone.Id);
    EXPECT_EQ(transfer(), (Json{0, 1})) << "Asked while the league runs, it tells the standing.";
    Switch("end league");
    EXPECT_EQ(transfer(), (Json{1, 2}));
    Switch("end league");
    // No match was played in this league, so the player ends too low to stay and drops from tier 2
    // back to 1.
    EXPECT_EQ(transfer(), (Json{-1, 1}));
}

TEST_F(ServerTest, LeagueSwitchesChooseTheTierAndTheFinalPlace) {
    const Phone phone = Register();
    Switch("level 12");
    Switch("league tier 3");
    EXPECT_EQ(phone.Call("liga/ranking")["Tier"], 3);
    // Sets the final place, ends the league and reads the outcome. The tier carries over from call
    // to call: 3 stays 3 at place 8, rises to 4 at place 1, and falls back to 3 at place 20.
    const auto result = [&](int position) {
        Switch("league position " + std::to_string(position));
        Switch("end league");
        const Json answer = phone.Call("liga/resultado");
        return Json{answer["Posicao"], answer["Transferencia"], answer["PlayerRefresh"]["Liga"]["Tier"]};
    };
    EXPECT_EQ(result(8), (Json{8, 0, 3}));
    EXPECT_EQ(result(1), (Json{1, 1, 4}));
    EXPECT_EQ(result(20), (Json{20, -1, 3}));
    // Places end at 20, and a value out of range is refused with an exception instead of being
    // clamped.
    EXPECT_ANY_THROW(Switch("league position 21"));
    EXPECT_ANY_THROW(Switch("league tier 7"));
}

// German once dealt a single category of names; a match saved with it is listed, opened, answered, judged and played
// by bots after the lists split it, and no new round is dealt with it.
TEST_F(ServerTest, AMatchSavedWithARetiredCategoryIsStillPlayed) {
    const Phone ann = Register("de");
    const Phone bob = Register("de");
    const Json offered = ann.Categories();
    const auto isGirls = [](const Json& category) { return category["Nome"] == "Mädchennamen"; };
    // Girls' names go first, so that index 0 is the category replaced below and checked in each
    // later answer; four others fill the round up to five.
    Json dealt = Json::array({*std::ranges::find_if(offered, isGirls)});
    for (const Json& category : offered) {
        if (!isGirls(category) && dealt.size() < 5) dealt.push_back(category);
    }
    const Json challenge = ann.Request("partida/play", With(ann.Round("M", dealt, 5), {{"Oponente", bob.Id}}));
    const Json waiting = ann.Request("partida/play", With(ann.Round("M", dealt, 5), {{"Oponente", NoId}}));

    // The matches as a version that still dealt the old category saved them.
    const std::string retired = StableId("category/de/names").ToString();
    // The server is shut down before its database is edited, and Restart then has it read the
    // changed matches.
    server_.reset();
    {
        Database database(folder_.Path() / "server.db");
        database.Run("UPDATE matches SET document = replace(document, ?1, ?2)", {dealt[0]["Id"], retired});
        const auto saved = database.Run("SELECT count(*) FROM matches WHERE instr(document, ?1) > 0", {retired});
        // Both matches must hold the retired id before going on; if the replacement had missed,
        // the checks below would test ordinary matches.
        ASSERT_EQ(saved.at(0).at(0), "2");
    }
    Restart();

    EXPECT_EQ(ann.Call("partida/list")["Partidas"].size(), 2U);
    const Json opened = bob.Call("partida/get", {{"partida", challenge["Id"]}});
    // This list still holds the retired category, so it serves both for Bob's reply and, at the
    // end, for the new round that must be refused.
    const Json& categories = opened["RodadaJogavel"]["Categorias"];
    EXPECT_EQ(categories[0]["Id"], retired);
    EXPECT_EQ(categories[0]["Nome"], "Vornamen");
    // The old category takes the words of girls' and boys' names together, so a boy's name is right.
    Json reply = With(bob.Round("M", categories, 5), {{"Partida", challenge["Id"]}});
    reply["Respostas"][0]["Resposta"] = "Michael";
    const Json judged = bob.Request("partida/play", reply)["RodadaResultado"]["Respostas"][0];
    EXPECT_EQ(judged["Categoria"]["Nome"], "Vornamen");
    EXPECT_EQ(judged["Player"]["Pontuacao"], PointsOf(Verdict::Right));
    EXPECT_FALSE(judged["Oponente"].is_null());

    clock_.Advance(TimeSpan::FromSeconds(30));
    const Json finished = ann.Call("partida/get", {{"partida", waiting["Id"]}});
    EXPECT_EQ(finished["Finalizada"], true);
    EXPECT_EQ(finished["RodadaResultado"]["Respostas"][0]["Categoria"]["Id"], retired);
    // The bot's turn was due before the restart and still comes, with an answer for the retired
    // category too.
    EXPECT_FALSE(finished["RodadaResultado"]["Respostas"][0]["Oponente"].is_null());

    for (const Json& category : ann.Categories()) EXPECT_NE(category["Id"], retired);
    // A phone that kept the lists from before the split is sent the new ones, or it would go on offering the old one.
    const Json held = Json::array({{{"Language", "de"}, {"Version", 1}}});
    const Json update = ann.Call("categoria/list", {{"categorias", held}, {"ignoreVersion", "False"}});
    EXPECT_EQ(update["ConteudoPorIdioma"].size(), 1U);
    const Json again =
        ann.Try("partida/play", {{"request", With(ann.Round("M", categories, 5), {{"Oponente", NoId}})}});
    EXPECT_EQ(again["Ok"], false) << "A new round is never dealt with a retired category.";
}

}  // namespace
}  // namespace Velkor::Server
