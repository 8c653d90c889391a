/*
 * Runs a LocalServer and checks what it sends, what it refuses, which pages it serves and how
 * switches steer it. Decode undoes the cipher and the compression with OpenSSL and zlib directly,
 * so encoded answers are checked from the client's side. The other tests read plain JSON, through
 * a Phone or, where the status or raw body matters, through Post and Get. Several tests replace
 * the fixture's server_ with one of other options, and delays end only when clock_ is moved.
 */
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <future>
#include <thread>

#include "base/errors.h"
#include "base/strings.h"
#include "server/routes/routes.h"
#include "test_client.h"

namespace Velkor::Server {
namespace {

// OpenSSL and zlib want unsigned bytes. The pointer holds only until the string is resized or
// destroyed.
unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Deciphers first and unpacks second, the reverse of how an answer is made. The body is taken by
// value because Bytes needs a string that it may hand out for writing.
std::string Decode(std::string body) {
    const Json settings = Json::parse(Files::Read(AssetRoots().front() / "tamsel/appsettings.json"));
    std::string key = Strings::Replace(
        settings.at("Velkor.Tamsel.Core.Interface.ITamselSettings").at("CipherKey").get<std::string>(), "-", "");
    // The key's characters from the 25th on are appended once more: a key of 32 characters gives
    // 40. A key shorter than 24 would make substr throw.
    std::string digest = key + key.substr(24);
    for (int round = 0; round < 4096; ++round) {
        SHA1(Bytes(digest), digest.size(), Bytes(digest));
        // Cuts the buffer to the 20 bytes of the hash, so the first round hashes the long text and
        // each later one only the hash before it.
        digest.resize(SHA_DIGEST_LENGTH);
    }
    // Deciphering may write up to one block of 16 bytes more than it is given.
    std::string packed(body.size() + 16, '\0');
    int size = 0;
    int rest = 0;
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    // AES-128 uses the first 16 bytes of the digest as its key, and the first 16 characters of the
    // configured key serve as the initialisation vector.
    EVP_DecryptInit_ex(cipher, EVP_aes_128_cbc(), nullptr, Bytes(digest), Bytes(key));
    EVP_DecryptUpdate(cipher, Bytes(packed), &size, Bytes(body), static_cast<int>(body.size()));
    // Writes the last block behind the first size bytes. It returns 1 only if the padding is
    // right, which a wrong key would hardly ever produce.
    EXPECT_EQ(EVP_DecryptFinal_ex(cipher, Bytes(packed) + size, &rest), 1);
    EVP_CIPHER_CTX_free(cipher);
    // Bounds the unpacked answer: above 4096 bytes inflate would not reach the end of the stream
    // and the check below would fail.
    std::string text(4096, '\0');
    // The members not named are null, which makes zlib use its own allocation functions.
    z_stream stream{.next_in = Bytes(packed),
                    .avail_in = static_cast<uInt>(size + rest),
                    .next_out = Bytes(text),
                    .avail_out = 4096};
    // Adding 16 to the window bits makes zlib expect a gzip header instead of its own.
    inflateInit2(&stream, MAX_WBITS + 16);
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    text.resize(stream.total_out);
    inflateEnd(&stream);
    return text;
}

// Walks arrays and objects to any depth and gathers each string value that starts with http.
// Member names are not looked at, and the set drops repeated addresses.
void CollectUrls(const Json& json, std::set<std::string>& urls) {
    if (json.is_string() && json.get<std::string>().starts_with("http")) urls.insert(json.get<std::string>());
    if (!json.is_structured()) return;
    for (const Json& member : json) CollectUrls(member, urls);
}

TEST_F(ServerTest, GzipsAndEnciphersAnswers) {
    Restart(true);
    const Reply reply = Post("/api/language/list", R"({"lang":"en"})");
    EXPECT_EQ(reply.Encoding, "crypto,gzip");
    EXPECT_EQ(Json::parse(Decode(reply.Body))["Record"]["Languages"][0]["Code"], "en");
}

TEST_F(ServerTest, RefusesBadInputAndChangesNothing) {
    const Phone phone = Register();
    // Left open after its comma, so that each body below can go on with its own members.
    const std::string token = R"({"token":")" + phone.Token + "\",";
    // Covers text that is no JSON, a wrong top-level type, a missing token, a member of the wrong
    // type, amounts out of range, very deep nesting and a very large body. Where a valid charge of
    // 10 stands beside something bad, the whole body must be refused and not charged in part.
    const std::string bodies[] = {
        "not json",
        "[]",
        R"({"despesas":[]})",
        token + R"("despesas":7})",
        token + R"("despesas":[{"Tipo":2,"Valor":10},{"Tipo":2,"Valor":-500}]})",
        token + R"("despesas":[{"Tipo":2,"Valor":99999999999}]})",
        token + R"("despesas":[],"x":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}",
        token + R"("despesas":[{"Tipo":2,"Valor":10}],"x":")" + std::string(2'000'000, 'x') + "\"}",
    };
    for (const std::string& body : bodies) {
        const Reply reply = Post("/api/player/cobrar", body);
        // A refusal still has HTTP status 200; the error is in the envelope's own Status.
        ASSERT_EQ(reply.Status, 200) << body.substr(0, 120);
        const Json envelope = Json::parse(reply.Body);
        EXPECT_EQ(envelope["Status"], 4) << body.substr(0, 120);
        EXPECT_TRUE(envelope.at("Record").is_null());
    }
    EXPECT_EQ(phone.Try("no/route")["Ok"], false);
    EXPECT_EQ(phone.Try("partida/get", {{"partida", NoId}})["Status"], 4);
    EXPECT_EQ(phone.Balance("Coins"), 200);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((Phone{.Test = this, .Token = NoId}.Try("player/login")["Status"]), 2);
}

TEST_F(ServerTest, EveryRouteButTheOpenOnesChecksTheToken) {
    const Phone phone = Register();
    const Json before = phone.Refresh();
    const Routes routes = AllRoutes();
    // Without this, an empty table of routes would pass the loop below unchecked.
    EXPECT_GT(routes.size(), 80U);
    for (const Route& route : routes) {
        const bool open = route.Kind == RouteKind::Open;
        // No token, a well-formed one that belongs to nobody, one that is no id at all, and the
        // player's own id, which must not serve as a token.
        for (const char* token : {"", "0f8fad5b-d9cb-469f-a165-70867728950e", "not a token", phone.Id.c_str()}) {
            // Open routes may be called without a token, but a wrong one is refused there too.
            if (open && !*token) continue;
            const Json body = *token ? Json{{"token", token}} : Json::object();
            const Json envelope = Json::parse(Post("/api/" + route.Path, body.dump()).Body);
            EXPECT_EQ(envelope["Ok"], false) << route.Path << " with \"" << token << '"';
            EXPECT_TRUE(envelope.at("Record").is_null()) << route.Path;
            // Only a well-formed token is sure to get status 2; for the others a refusal of any
            // kind will do.
            if (Guid::TryParse(token)) EXPECT_EQ(envelope["Status"], 2) << route.Path << " with \"" << token << '"';
        }
    }
    EXPECT_EQ(phone.Refresh(), before);
}

TEST_F(ServerTest, ServesEverythingThatAnswersPointTo) {
    const Phone phone = Register();
    Switch("level 30");
    std::set<std::string> urls;
    for (const char* route : {"config/get", "consent/get", "avatar/list", "profile/me", "liga/ranking"}) {
        CollectUrls(phone.Call(route), urls);
    }
    // Ending the ladder after each pass lets the second one gather the addresses of the next
    // edition.
    for (int edition = 0; edition < 2; ++edition) {
        const Json id = phone.Call("ladder/list")["Ladders"][0]["PlayerLadder"];
        CollectUrls(phone.Request("ladder/get", {{"PlayerLadder", id}, {"Recomecar", false}}), urls);
        Switch("end ladder");
    }
    for (const Json countries = phone.Call("country/list"); const Json& country : countries["Countries"]) {
        // Flag addresses are put together from the country's code and do not stand in the answers
        // as addresses, so they are added by hand.
        urls.insert("/pictures/flags/" + country["Code"].get<std::string>() + ".svg");
    }
    for (const std::string& url : urls) EXPECT_EQ(Get(url).Status, 200) << url;
    EXPECT_EQ(Get("/generate_204").Status, 204);
    // A path that climbs out of the pages folder must not reach the server's data.
    EXPECT_EQ(Get("/pages/../rules.yaml").Status, 404);
    EXPECT_TRUE(Strings::Contains(Get("/pages/manage_data.txt").Body, server_->BaseUrl()));
}

TEST_F(ServerTest, ServesItsPagesInThePlayersLanguage) {
    // Gives the pages in a fixed order, because the lists of two players are compared by position.
    const auto pagesOf = [](const Phone& phone) {
        const Json consent = phone.Call("consent/get");
        const Json env = phone.Call("config/get")["Env"];
        std::vector<std::string> pages;
        for (const Json& url : {consent["ConsentUrl"], consent["TermsOfServiceUrl"], consent["PrivacyPolicyUrl"],
                                env["FaqUrl"], env["ManageDataUrl"]}) {
            pages.push_back(url.get<std::string>());
        }
        return pages;
    };
    const std::vector<std::string> english = pagesOf(Register());
    for (const Json languages = Phone{this}.Call("language/list"); const Json& language : languages["Languages"]) {
        SCOPED_TRACE(language.dump());
        const std::vector<std::string> pages = pagesOf(Register(language["Code"]));
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const Reply reply = Get(pages[page]);
            EXPECT_EQ(reply.Status, 200) << pages[page];
            // The address may be fine and the text still English, so the contents are compared.
            if (language["Code"] != "en") EXPECT_NE(reply.Body, Get(english[page]).Body) << pages[page];
        }
    }
    // This phone has not registered; consent/get answers it all the same, and an unknown language
    // falls back to the English page.
    const Phone unknownLanguage{this, "xx"};
    EXPECT_EQ(unknownLanguage.Call("consent/get")["ConsentUrl"], english.front());
}

TEST_F(ServerTest, RefusesAPortThatIsTaken) {
    // The fixture's own server is still listening on that port.
    EXPECT_THROW(LocalServer({.Port = server_->Port()}), IoError);
}

TEST_F(ServerTest, SwitchesSetUpAndBreakCalls) {
    // Switches given before anybody has registered apply to the player who registers next.
    Switch("level 9");
    Switch("wallet gems 77");
    const Phone phone = Register();
    EXPECT_EQ(phone.Refresh()["Level"]["Level"], 9);
    EXPECT_EQ(phone.Balance("Gems"), 77);
    Switch("config Global.Vidas.Cooldown 00:00:09");
    EXPECT_EQ(phone.Call("config/get")["Global"]["Vidas"]["Cooldown"], "00:00:09");

    const Json spending = {{"despesas", Json::array({{{"Tipo", 3}, {"Valor", 7}}})}};
    // A failed call does no work, while a garbled one does the work and spoils only the answer.
    // Both spend 7 gems, and the balance of 70 from 77 shows that one of them was carried out.
    Switch("fail player/cobrar");
    EXPECT_EQ(phone.Try("player/cobrar", spending)["Status"], 1);
    Switch("garble player/cobrar");
    EXPECT_TRUE(phone.Try("player/cobrar", spending).is_discarded());
    EXPECT_EQ(phone.Balance("Gems"), 70);

    const Json event = {{"Name", "opened"}, {"Parameters", {{"tab", "shop"}}}};
    phone.Call("analytics/track", {{"eventos", Json::array({event})}});
    Switch("expect event opened tab=shop");
    Switch("expect request player/cobrar \"Valor\":7");
    // Each line must throw: expectations that were not met, an unknown route, a missing value, an
    // unknown setting and an unknown switch.
    for (const char* line : {"expect event opened tab=home", "expect request shop/list", "fail no/route", "level",
                             "config No.Such 1", "dance"}) {
        EXPECT_ANY_THROW(Switch(line)) << line;
    }
    Switch("forget");
    EXPECT_ANY_THROW(Switch("expect event opened"));

    for (const auto& [line, status] : {std::pair("invalid-player", 2), {"update on", 5}, {"maintenance on", 3}}) {
        // Nothing is turned off between the steps, so the last one also shows that maintenance
        // takes precedence over a pending update.
        Switch(line);
        EXPECT_EQ(phone.Try("player/login")["Status"], status);
    }
}

TEST_F(ServerTest, ABreakGivesTheFirstMemberOfThatNameABadValueUntilItIsOff) {
    const Phone phone = Register();
    const Json sound = phone.Categories();
    for (const auto& [kind, value] : {std::pair<std::string, Json>("blank", ""),
                                      {"negative", -1},
                                      {"empty", "00000000-0000-0000-0000-000000000000"},
                                      {"unknown", 0}}) {
        Switch("break categoria/list Nome " + kind);
        Json broken = phone.Categories();
        EXPECT_EQ(broken[0]["Nome"], value) << kind;
        // With the first name put back, everything must equal the sound answer, which proves that
        // no other member was touched.
        broken[0]["Nome"] = sound[0]["Nome"];
        EXPECT_EQ(broken, sound) << kind;
        // The break lasts beyond one call, so the second answer is spoiled as well.
        EXPECT_EQ(phone.Categories()[0]["Nome"], value) << kind;
    }
    // In place of an id, unknown gives an id that names nothing: here the theme's, which comes first.
    const auto themeId = [&] {
        const Json held = Json::array({{{"Language", phone.Language}, {"Version", 0}}});
        const Json record = phone.Call("categoria/list", {{"categorias", held}, {"ignoreVersion", "False"}});
        return record.at("/ConteudoPorIdioma/0/Temas/0/Id"_json_pointer).get<std::string>();
    };
    const std::string soundTheme = themeId();
    Switch("break categoria/list Id unknown");
    const std::string unknownTheme = themeId();
    EXPECT_TRUE(Guid::TryParse(unknownTheme)) << unknownTheme;
    EXPECT_NE(unknownTheme, soundTheme);
    // The categories are sound again, so the new break has replaced the one on Nome, and only the
    // theme's id is affected.
    EXPECT_EQ(phone.Categories(), sound);
    Switch("break categoria/list off");
    EXPECT_EQ(phone.Categories(), sound);

    // A member that the answer does not have leaves the call working.
    Switch("break player/cobrar Nothing blank");
    EXPECT_TRUE(phone.Try("player/cobrar", {{"despesas", Json::array()}})["Ok"]);
    for (const char* line : {"break categoria/list Nome", "break categoria/list Nome wrong", "break no/route off"}) {
        EXPECT_ANY_THROW(Switch(line)) << line;
    }
}

TEST_F(ServerTest, SwitchesGoOnWithThePlayerOfTheServerBeforeUntilSomebodyCalls) {
    const Phone phone = Register();
    const Guid player = server_->Player();
    EXPECT_EQ(player.ToString(), phone.Id);
    const auto startOn = [&](const std::filesystem::path& folder) {
        // The old server has to be gone before the new one opens the same data folder.
        server_.reset();
        server_ = std::make_unique<LocalServer>(
            ServerOptions{.DataFolder = folder, .Seed = 7, .EncodeAnswers = false, .Player = player});
    };
    startOn(folder_.Path());
    EXPECT_EQ(server_->Player(), player);
    Switch("wallet coins 300");
    EXPECT_TRUE(Switch("balance").starts_with("300 coins")) << "before the player has called";
    EXPECT_EQ(phone.Balance("Coins"), 300);

    // On other data that account is nobody, and the switches wait for the first one.
    const TemporaryFolder other;
    startOn(other.Path());
    // The given id is dropped when the data has no such account.
    EXPECT_TRUE(server_->Player().IsEmpty());
    EXPECT_ANY_THROW(Switch("balance"));
    Switch("wallet coins 400");
    EXPECT_EQ(Register().Balance("Coins"), 400);
    // The server must let go of the folder first: other is destroyed at the end of this test,
    // before the fixture's members.
    server_.reset();
}

TEST_F(ServerTest, TakesSwitchesOverHttpOnlyWhenAsked) {
    EXPECT_EQ(Post("/switch", R"(["wallet", "gems", "5"])").Status, 404);
    // The new server is started before the assignment destroys the old one, so for a moment both
    // run.
    server_ = std::make_unique<LocalServer>(ServerOptions{.EncodeAnswers = false, .ServesSwitches = true});
    const Phone phone = Register();
    EXPECT_EQ(Post("/switch", R"(["wallet", "gems", "5"])").Status, 200);
    EXPECT_EQ(Post("/switch", R"(["balance"])").Body, "200 coins, 5 gems, 5 lives");
    // An unknown switch, JSON that is not an array, an element that is not a string, and broken
    // JSON.
    for (const char* body : {R"(["dance"])", R"("balance")", "[1]", "["}) {
        EXPECT_EQ(Post("/switch", body).Status, 400) << body;
    }
}

TEST_F(ServerTest, HoldsADelayedCallUntilTheClockHasMoved) {
    const Phone phone = Register();
    Switch("delay shop/list 5");
    // The call blocks until the clock moves, so it runs on another thread, and the loop below
    // waits until the server really holds it.
    auto answer = std::async(std::launch::async, [&] { return phone.Call("shop/list"); });
    while (server_->HeldCalls() == 0) std::this_thread::yield();
    // Other calls are answered while one is held.
    EXPECT_EQ(phone.Balance("Coins"), 200);
    clock_.Advance(TimeSpan::FromSeconds(5));
    // The call is let go by the time Advance returns, after exactly the 5 seconds of the switch.
    EXPECT_EQ(server_->HeldCalls(), 0);
    EXPECT_FALSE(answer.get()["Products"].empty());
}

}  // namespace
}  // namespace Velkor::Server
