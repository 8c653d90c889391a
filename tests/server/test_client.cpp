/*
 * Turns the steps of a test into HTTP requests to a local server and unwraps the answers. The
 * phone's methods build on one another: Try posts the fields along with the phone's identity, Call
 * checks the envelope and takes out the record, and the round builders use Call to look up
 * categories and hints. Switch goes past HTTP to the server object. The address is read from
 * server_ for each request, so a phone keeps working after Restart.
 */
#include "test_client.h"

#include <httplib.h>

#include <chrono>

#include "base/lists.h"
#include "base/strings.h"

namespace Velkor::Server {
namespace {

/// A client that waits as long as a slow build on a busy machine may take: the first request in a language reads its
/// categories, which takes seconds under the sanitizers, past the library's usual five.
httplib::Client ClientOf(const std::string& url) {
    httplib::Client client(url);
    client.set_read_timeout(std::chrono::seconds(60));
    return client;
}

}  // namespace

// Takes the fields by value because it adds to them. Status 200 is expected even when Ok is false.
// A body that isn't JSON gives a discarded value instead of an exception; so does a failed
// connection, whose status 0 also fails the test.
Json ServerTest::Phone::Try(const std::string& route, Json fields) const {
    if (!Token.empty()) fields["token"] = Token;
    // update overwrites, so a lang, country or buildNumber passed in by a test is lost.
    fields.update({{"lang", Language}, {"country", "br"}, {"buildNumber", "1"}});
    const Reply reply = Test->Post("/api/" + route, fields.dump());
    EXPECT_EQ(reply.Status, 200) << route;
    return Json::parse(reply.Body, nullptr, false);
}

Json ServerTest::Phone::Call(const std::string& route, const Json& fields) const {
    const Json envelope = Try(route, fields);
    // at throws on a discarded value too, so an unreadable answer doesn't get past this line
    // either.
    if (envelope.at("Ok") != true) throw std::runtime_error(route + ": " + envelope.dump());
    return envelope.at("Record");
}

Json ServerTest::Phone::Wallet() const {
    // A call that changes nothing makes this phone's player the one whom the switches tell of.
    Call("consent/get");
    // A text such as "12 A, 3 B" becomes an object with A at 12 and B at 3.
    const std::vector<std::string> amounts = Strings::Split(Test->Switch("balance"), ", ");
    Json wallet;
    for (const std::string& amount : amounts) {
        const std::vector<std::string> words = Strings::Split(amount, " ");
        wallet[words.at(1)] = std::stoi(words.at(0));
    }
    return wallet;
}

Json ServerTest::Phone::Categories() const {
    // One language is asked for, hence index 0 in the pointer below, which also takes just the
    // first theme.
    const Json held = Json::array({{{"Language", Language}, {"Version", 0}}});
    return Call("categoria/list", {{"categorias", held}, {"ignoreVersion", "False"}})
        .at("/ConteudoPorIdioma/0/Temas/0/Categorias"_json_pointer);
}

Json ServerTest::Phone::Round(const std::string& letter, const Json& categories, int right) const {
    const Json asked = ArrayOf(categories, [](const Json& category) { return Json{{"Categoria", category["Id"]}}; });
    const Json hints = Request("palavra/hint", {{"Letra", letter}, {"Categorias", asked}})["Hints"];
    // right counts down as hints become answers: with right at 2 and five hints, the first two get
    // their full text and the other three stay empty.
    const Json answers = ArrayOf(hints, [&](const Json& hint) {
        return Json{{"Categoria", hint["Categoria"]}, {"Resposta", right-- > 0 ? hint["TextoCompleto"] : Json("")}};
    });
    // NoId fills both ids until NewRound or ReplyTo lays a real one over it.
    return {{"GameMode", 1},        {"Letra", letter},          {"Tempo", "00:00:31.5000000"},
            {"Respostas", answers}, {"Partida", NoId},          {"Oponente", NoId},
            {"Lang", Language},     {"Despesas", Json::array()}};
}

Json ServerTest::Phone::NewRound(const std::string& opponent, int right) const {
    const Json all = Categories();
    // Copies the first five categories, so the list must hold at least five.
    return With(Round("C", Json(all.begin(), all.begin() + 5), right), {{"Oponente", opponent}});
}

Json ServerTest::Phone::ReplyTo(const Json& match, int right) const {
    const Json& round = match.at("RodadaJogavel");
    return With(Round(round.at("Letra"), round.at("Categorias"), right), {{"Partida", match["Id"]}});
}

std::vector<Json> ServerTest::Phone::Pushes() const {
    return Lists::Select(Json::parse(Test->Get("/push?id=" + PushId).Body), [](const Json& message) -> Json {
        // Response is a string that itself contains JSON, hence the second parse.
        return Json::parse(message["Data"]["Response"].get<std::string>()).at("Record");
    });
}

void ServerTest::Restart(bool encodeAnswers) {
    // The old server has to be gone before the new one opens the same folder; the assignment alone
    // would build the new one first.
    server_.reset();
    server_ = std::make_unique<LocalServer>(
        ServerOptions{.DataFolder = folder_.Path(), .Seed = 7, .EncodeAnswers = encodeAnswers});
}

ServerTest::Phone ServerTest::Register(const std::string& language) {
    Phone phone{this, language, "phone-" + std::to_string(++phones_)};
    // Token is still empty, so Try sends none; later calls carry the one stored below.
    const Json account = phone.Call("player/register", {{"firebasePushId", phone.PushId}});
    phone.Id = account.at("Id");
    phone.Token = account.at("Token");
    return phone;
}

// The line is split at spaces, so an argument can't contain one.
std::string ServerTest::Switch(const std::string& line) {
    const CommandResult result = server_->Command(Strings::Split(line, " "));
    if (!result.Ok) throw std::runtime_error(result.Text);
    return result.Text;
}

ServerTest::Reply ServerTest::Post(const std::string& path, const std::string& body) const {
    const httplib::Result result = ClientOf(server_->BaseUrl()).Post(path, body, "application/json");
    // No response at all becomes status 0 with empty texts.
    if (!result) return {};
    return {result->status, result->body, result->get_header_value("vlkr-response")};
}

ServerTest::Reply ServerTest::Get(const std::string& pathOrUrl) const {
    // Accepts a path or a full address of this server, since cutting out the base leaves the path
    // either way.
    const httplib::Result result =
        ClientOf(server_->BaseUrl()).Get(Strings::Replace(pathOrUrl, server_->BaseUrl(), ""));
    if (!result) return {};
    return {result->status, result->body};
}

}  // namespace Velkor::Server
