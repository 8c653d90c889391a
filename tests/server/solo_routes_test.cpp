/*
 * Plays the single-player modes over HTTP as a phone would, and checks scores, positions, payouts
 * and what remains after a lost answer or a restart. A test registers a phone, starts a match or
 * sends a first round, and feeds ids and words from the answers into its next requests. Switch
 * acts on the server directly, to end an event, name the secret, change a rule or garble the
 * answer of a route. Request throws on a refusal, so a step that expects a refusal or an
 * unreadable answer uses Try. Restart replaces the server but keeps the folder and the phones.
 */
#include "test_client.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "base/strings.h"
#include "server/word_lists.h"

namespace Velkor::Server {
namespace {

TEST_F(ServerTest, AMarathonRunKeepsItsClockAndIsPaidWhenTheEventEnds) {
    const Phone phone = Register();
    Switch("level 30");
    EXPECT_EQ(phone.Call("marathon/resumo")["Status"], 1);
    // NewRound asks for the letter C and fills in right answers, so this entry pairs a category
    // with a word that fits the Letra sent below.
    const Json word = phone.NewRound(NoId)["Respostas"][0];
    Json run = {{"Partida", NoId}, {"Despesas", Json::array()}, {"CustoRetry", {{"Tipo", 3}, {"Valor", 4}}}};
    int number = 0;
    // Sends the next round and remembers the run: the first request carries NoId, the later ones
    // the Partida that the server gave back. The round number goes up with each call, so the order
    // of the calls below is part of the test.
    const auto answer = [&](const Json& text, const char* continued = "00:00:00") {
        const Json result = phone.Request("marathon/play", With(run, {{"NumeroRodada", ++number},
                                                                      {"Categoria", word["Categoria"]},
                                                                      {"Letra", "C"},
                                                                      {"Resposta", text},
                                                                      {"TempoGasto", "00:00:10"},
                                                                      {"TempoContinuar", continued}}));
        run["Partida"] = result["Partida"];
        return result;
    };
    EXPECT_EQ(answer(word["Resposta"])["TempoRestante"], "00:00:41");
    EXPECT_EQ(answer(word["Resposta"])["Score"], (Json{{"Pontuacao", 22}, {"PontuacaoAdicional", 2}, {"Streak", 2}}));
    // Dropping one byte is enough because the word begins with a plain C. With Ç in its place the
    // answer earns nothing: the total at the end is still the 22 reached above.
    EXPECT_EQ(answer("Ç" + word["Resposta"].get<std::string>().substr(1))["RodadaResultado"]["Resultado"], 1);
    // The 20 seconds to go on with, less the 10 spent on this round, leave 10.
    EXPECT_EQ(answer("", "00:00:20")["TempoRestante"], "00:00:10");
    // The answer to the next end of the run arrives unreadable, so Try yields a discarded value
    // where Request would throw. Sending the same run again must still give its result.
    Switch("garble marathon/terminarPartida");
    EXPECT_TRUE(phone.Try("marathon/terminarPartida", {{"request", run}}).is_discarded());
    EXPECT_EQ(phone.Request("marathon/terminarPartida", run)["PlayerRanking"]["Pontuacao"], 22) << "the retry";
    // Read after both sends of the end, so a cost charged again by the retry would show here.
    EXPECT_EQ(phone.Balance("Gems"), 6);

    // The run is over but the event is not, and the new server has to learn that from the data
    // folder.
    Restart();
    EXPECT_EQ(phone.Call("marathon/get")["Status"], 2);
    Switch("end marathon");
    EXPECT_EQ(phone.Call("marathon/resumo")["Status"], 3);
    // The first get after the event's end hands over the result and the next one is back at Status
    // 1, so these two calls can't change places.
    EXPECT_EQ(phone.Call("marathon/get")["Resultado"]["Pontuacao"], 22);
    EXPECT_EQ(phone.Call("marathon/get")["Status"], 1);
}

TEST_F(ServerTest, ASecretWordIsFoundByItsPositionAndPaidOncePerMatch) {
    const Phone phone = Register();
    const Json category = phone.Request("palavrasecreta/conteudo", {{"Lang", "en"}})["Categorias"][0];
    // Gives -1 for a text that the category doesn't list, and otherwise a position that can be
    // compared with PosicaoPalavraSecreta.
    const auto guess = [&](const Json& text) {
        return phone.Request("palavrasecreta/play",
                             {{"Categoria", category}, {"Resposta", text}})["Resposta"]["Posicao"];
    };
    for (int played = 0; played < 2; ++played) {
        const Json match = phone.Request("palavrasecreta/partida", {{"Categoria", category}, {"Lang", "en"}});
        EXPECT_EQ(guess("QQQQ"), -1);
        // Switch returns the text of the command, here the secret itself, so the check holds
        // whichever word was drawn.
        EXPECT_EQ(guess(Switch("secret")), match["PosicaoPalavraSecreta"]);
        const Json end = {{"Tentativas", 2}, {"Vitoria", true}, {"Despesas", Json::array()}};
        // The first one's answer is lost, and the player starts another match rather than send it again.
        if (played == 0) Switch("garble palavrasecreta/terminarpartida");
        // Acertos must be 1 after the first pass and 2 after the second: the end whose answer was
        // lost has counted, and starting another match neither drops nor repeats it.
        phone.Try("palavrasecreta/terminarpartida", {{"request", end}});
        EXPECT_EQ(phone.Call("profile/me")["StatsPalavraSecreta"]["Acertos"], played + 1);
    }
    // An end with no match started counts nothing.
    phone.Request("palavrasecreta/terminarpartida",
                  {{"Tentativas", 2}, {"Vitoria", true}, {"Despesas", Json::array()}});
    // Three ends were accepted for two matches, so the stored count has to be 2 and not 3.
    Restart();
    EXPECT_EQ(phone.Call("profile/me")["StatsPalavraSecreta"]["Acertos"], 2);
}

TEST_F(ServerTest, TheRulesCanMakeEverySecretTheLongestWellKnownWord) {
    const Phone phone = Register();
    const Json category = phone.Request("palavrasecreta/conteudo", {{"Lang", "en"}})["Categorias"][0];
    // Each call starts another match without ending the one before.
    const auto secret = [&] {
        return phone.Request("palavrasecreta/partida", {{"Categoria", category}, {"Lang", "en"}})["PalavraSecreta"];
    };
    std::set<std::string> drawn;
    for (int played = 0; played < 8; ++played) drawn.insert(secret().get<std::string>());
    Switch("rule SecretWord.LongestSecrets true");
    const std::string longest = secret();
    // A second match under the rule has the same secret, so the choice no longer varies from match
    // to match.
    EXPECT_EQ(secret(), longest);
    // Sizes are in bytes, and an equal size passes because the longest word may itself have been
    // drawn before.
    for (const std::string& word : drawn) EXPECT_GE(longest.size(), word.size()) << word;
    // Eight equal draws would leave the comparison above with little to prove. The server starts
    // with a fixed seed.
    EXPECT_GT(drawn.size(), 1U) << "Otherwise secrets are drawn.";
}

TEST_F(ServerTest, ShowsTheSecretWordAsItIsWrittenAndKeepsTheLetterItIsListedUnder) {
    // The German letters are all ASCII, while many of its words have umlauts.
    const Phone phone = Register("de");
    const Json content = phone.Request("palavrasecreta/conteudo", {{"Lang", "de"}});
    int accented = 0;
    for (const Json& category : content["Categorias"]) {
        // Secrets are drawn, so several matches in each category give words with umlauts a chance
        // to turn up.
        for (int played = 0; played < 12; ++played) {
            const Json match = phone.Request("palavrasecreta/partida", {{"Categoria", category}, {"Lang", "de"}});
            const std::string shown = match["PalavraSecreta"];
            SCOPED_TRACE(shown);
            // In UTF-8 a letter outside ASCII starts with a byte above 0x7F. The cast matters
            // where char is signed: the first byte of Ä, 0xC3, would read as -61 and pass.
            EXPECT_LT(static_cast<unsigned char>(shown[0]), 0x80);
            // The word exactly as shown, umlauts included, has to be accepted as a guess and lead
            // to the secret's own position.
            const Json guess = phone.Request("palavrasecreta/play", {{"Categoria", category}, {"Resposta", shown}});
            EXPECT_EQ(guess["Resposta"]["Posicao"], match["PosicaoPalavraSecreta"]);
            if (std::ranges::any_of(shown, [](unsigned char c) { return c >= 0x80; })) ++accented;
        }
    }
    // Without a single such word, the loop would have passed without trying a guess with an
    // umlaut.
    EXPECT_GT(accented, 0);
}

TEST_F(ServerTest, ConsensusCountsEachHiddenWordOnce) {
    const Phone phone = Register();
    const Json pair = phone.Request("palavraconsensus/conteudo", {{"Lang", "en"}})["CategoriasHabilitadas"][0];
    const Json match =
        phone.Request("palavraconsensus/partida", {{"Categoria", pair["Categoria"]}, {"Letra", pair["Letras"][0]}});
    const auto guess = [&](const Json& text) {
        return phone.Request("palavraconsensus/play", {{"Partida", match["Partida"]}, {"Resposta", text}})["Resposta"];
    };
    // Its index is 1, which tells the Posicao expected below apart from a default of 0.
    const Json second = match["PalavrasConsensus"][1];
    for (int i = 0; i < 2; ++i) EXPECT_EQ(guess(second["ValorNormalizado"]), (Json{{"Posicao", 1}, {"Resultado", 3}}));
    // The client counts a wrong guess that comes again as one already made, as it is when the answer was lost.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(guess("QQQQ"), (Json{{"Posicao", -1}, {"Resultado", 1}}));
    const Json end =
        phone.Request("palavraconsensus/terminarpartida", {{"Partida", match["Partida"]}, {"Despesas", Json::array()}});
    // Four guesses were sent and two of them were repeats: the word's points count once, and the
    // attempts are one right and one wrong.
    EXPECT_EQ(end["PlayerStatsConsensus"]["Pontuacao"], second["Pontuacao"]);
    EXPECT_EQ(end["PlayerStatsConsensus"]["Tentativas"], 2);
    Restart();
    // A day later the day's best is back at 0, while the week's best still holds the score of this
    // match.
    clock_.Advance(TimeSpan::FromDays(1));
    const Json stats = phone.Call("profile/me")["StatsConsensus"];
    EXPECT_EQ(stats["MaiorPontuacaoDia"], 0);
    EXPECT_EQ(stats["MaiorPontuacaoSemana"], second["Pontuacao"]);
    // One right guess in two attempts is 50 percent. Counting the repeats would give the same, 2
    // of 4, so it is Tentativas above that tells the two apart.
    EXPECT_EQ(stats["PercentualAcertosPorRespostasEnviadas"], 50.0);
}

TEST_F(ServerTest, ConsensusCountsARepeatedWrongGuessOnceWhateverCameBetween) {
    // The first list names the type and the second takes it over. Both hold three guesses with two
    // different texts: a check against just the previous guess would count 2 in the first order
    // but 3 in the second.
    for (const auto& guesses : {std::vector<std::string>{"QQQQ", "QQQQ", "ZZZZ"}, {"QQQQ", "ZZZZ", "QQQQ"}}) {
        SCOPED_TRACE(Strings::Join(guesses, " "));
        // A new player for each order keeps the first match out of the second one's numbers.
        const Phone phone = Register();
        const Json pair = phone.Request("palavraconsensus/conteudo", {{"Lang", "en"}})["CategoriasHabilitadas"][0];
        const Json match =
            phone.Request("palavraconsensus/partida", {{"Categoria", pair["Categoria"]}, {"Letra", pair["Letras"][0]}});
        for (const std::string& guess : guesses) {
            const Json verdict =
                phone.Request("palavraconsensus/play", {{"Partida", match["Partida"]}, {"Resposta", guess}});
            // A repeat gets the same verdict as the first time, so the difference shows in the
            // count at the end.
            EXPECT_EQ(verdict["Resposta"], (Json{{"Posicao", -1}, {"Resultado", 1}})) << guess;
        }
        const Json end = phone.Request("palavraconsensus/terminarpartida",
                                       {{"Partida", match["Partida"]}, {"Despesas", Json::array()}});
        EXPECT_EQ(end["PlayerStatsConsensus"]["Tentativas"], 2);
    }
}

TEST_F(ServerTest, ConsensusShowsItsWordsWithTheirAccentsAndFirstOneThatBeginsWithTheLetter) {
    // The most common French jobs with an E begin with an É.
    const Phone phone = Register("fr");
    const Json match = phone.Request("palavraconsensus/partida",
                                     {{"Categoria", StableId("category/fr/jobs").ToString()}, {"Letra", "E"}});
    std::vector<std::string> words;
    for (const Json& word : match["PalavrasConsensus"]) words.push_back(word["ValorNormalizado"]);
    // Stops the test when words are missing, since the lines below index up to 2.
    ASSERT_GE(words.size(), 3U);
    // front() is a single byte, so a word that starts with É, whose first byte is 0xC3, fails
    // here.
    EXPECT_EQ(words[0].front(), 'E');
    EXPECT_EQ(words[1], "ÉLECTRICIEN");
    EXPECT_EQ(words[2], "ÉBOUEUR");
    const auto guess = [&](const Json& text) {
        return phone.Request("palavraconsensus/play", {{"Partida", match["Partida"]}, {"Resposta", text}})["Resposta"];
    };
    // A guess matches without regard to case or accents, and Posicao is the index in the list as
    // it was shown.
    EXPECT_EQ(guess("eboueur")["Posicao"], 2);
    EXPECT_EQ(guess("Électricien")["Posicao"], 1);
    EXPECT_EQ(guess(words[0])["Posicao"], 0);
}

// The lists of girls' and boys' names replaced German's one category of names, which now only judges what was dealt
// with it before: no new game or round of these modes starts in it, whatever a phone asks for.
TEST_F(ServerTest, NoSoloGameStartsInARetiredCategory) {
    const Phone phone = Register("de");
    const std::string retired = StableId("category/de/names").ToString();
    const std::string dealt = StableId("category/de/girl_names").ToString();
    const std::string unknown = "5d1c8e0a-3f2b-4c6d-9e7f-0a1b2c3d4e5f";
    // Pairs a route with the way to fill its request, because the modes need different fields
    // around the same category.
    struct Start {
        const char* Route;
        std::function<Json(const std::string& category)> Request;
    };
    const Start starts[] = {
        {"palavrasecreta/partida",
         [](const std::string& category) { return Json{{"Categoria", category}, {"Lang", "de"}}; }},
        {"palavraconsensus/partida",
         [](const std::string& category) { return Json{{"Categoria", category}, {"Letra", "M"}}; }},
        {"marathon/play",
         [](const std::string& category) {
             // NoId together with round 1 asks for a new run, not for the next round of one under
             // way.
             return Json{{"Partida", NoId},
                         {"Despesas", Json::array()},
                         {"NumeroRodada", 1},
                         {"Categoria", category},
                         {"Letra", "M"},
                         {"Resposta", "MARIA"},
                         {"TempoGasto", "00:00:05"},
                         {"TempoContinuar", "00:00:00"}};
         }},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.Route);
        const auto ask = [&](const std::string& category) {
            return phone.Try(start.Route, {{"request", start.Request(category)}});
        };
        // The unknown id goes first to obtain the refusal to compare with. Whole envelopes are
        // compared, so a retired category must look just like one that doesn't exist.
        const Json refused = ask(unknown);
        EXPECT_EQ(refused["Ok"], false);
        EXPECT_EQ(ask(retired), refused);
        // The same request goes through with a category still in use, which shows that the
        // refusals come from the category and not from a badly built request.
        EXPECT_EQ(ask(dealt)["Ok"], true);
    }
    // A secret word drawn from the old category before the split is still guessed at.
    const Json guess = phone.Request("palavrasecreta/play", {{"Categoria", retired}, {"Resposta", "MICHAEL"}});
    // A position of 0 or more means that the word was found, so play still answers for a category
    // in which partida starts nothing.
    EXPECT_GE(guess["Resposta"]["Posicao"], 0);
}

}  // namespace
}  // namespace Velkor::Server
