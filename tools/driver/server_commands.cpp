/*
 * Lets a script work the local server and use its answers: printed, typed into the game, compared
 * with the device or waited for. Most commands go through Ask, which turns a refusal into a failed
 * line. Expect calls the host itself, because there a refusal only means that the server has not
 * had the thing yet.
 */
#include <fmt/format.h>

#include "base/lists.h"
#include "base/strings.h"
#include "driver/game_host.h"
#include "driver/session.h"
#include "quillo/domain/player/player_bank.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/service/account/i_account_service.h"
#include "tamsel/engine/base_application.h"

namespace Velkor::Drive {
namespace {

constexpr TimeSpan LongestWait = TimeSpan::FromSeconds(30);

std::string Ask(Session& session, const std::vector<std::string>& words) {
    const Server::CommandResult result = session.Host<GameHost>().Command(words);
    if (!result.Ok) throw CommandError(result.Text);
    return result.Text;
}

void Tell(Session& session, Arguments& arguments) {
    const std::string answer = Ask(session, arguments.Words());
    if (!answer.empty()) fmt::print("{}\n", answer);
}

/// Puts the server's answer to WORDS in place of each {{WORDS}}, so that a script can expect what depends on a draw.
std::string WithAnswers(Session& session, std::string text) {
    // With "a {{x y}} b" and the answer "42", start is 2 and end is 7: "x y" is asked, seven
    // characters are replaced, and the search goes on from 4 in "a 42 b".
    for (std::size_t start = text.find("{{"); start != std::string::npos; start = text.find("{{", start)) {
        const std::size_t end = text.find("}}", start);
        if (end == std::string::npos) throw CommandError("{{ without }} in " + text);
        const std::string answer = Ask(session, Strings::Split(text.substr(start + 2, end - start - 2), " "));
        text.replace(start, end + 2 - start, answer);
        // Stepping over the answer keeps braces inside it from being asked in their turn.
        start += answer.size();
    }
    return text;
}

void Expect(Session& session, Arguments& arguments) {
    // The answers are filled in once, before the wait, so every try expects the same text. Filling
    // in comes after the split into words: an answer with blanks stays one word, but a {{WORDS}}
    // with blanks must itself stand in quotes, or its first piece lacks the closing braces.
    std::vector<std::string> words =
        Lists::Select(arguments.Words(), [&](const std::string& word) { return WithAnswers(session, word); });
    words.insert(words.begin(), "expect");
    // The first try comes before any frame, so what the server has already had passes at once. On
    // a timeout the server's latest refusal becomes the error.
    session.WaitFor(LongestWait, [&]() -> std::optional<std::string> {
        const Server::CommandResult result = session.Host<GameHost>().Command(words);
        return result.Ok ? std::nullopt : std::optional(result.Text);
    });
}

void TypeAnswer(Session& session, Arguments& arguments) {
    session.RunLine("type " + Ask(session, arguments.Words()));
}

/// Each guess goes to the server before the field takes the next.
void TypeEachAnswer(Session& session, Arguments& arguments) {
    const std::string answer = Ask(session, arguments.Words());
    if (answer.empty()) throw CommandError("the server gives nothing to type");
    // The lines are those of a single answer, fetched before the first is typed; what the typing
    // changes on the server does not alter the list.
    for (const std::string& line : Strings::Split(answer, "\n")) {
        session.RunLine("type " + line);
        session.RunLine("key enter");
        session.RunLine("wait 300ms");
    }
}

/// The device's wallet, the server's and the sum of the server's ledger are the same.
void ExpectWallet(Session& session, Arguments&) {
    // The answer is dropped, since only a refusal matters here, and Ask throws on one.
    Ask(session, {"ledger"});
    const auto account = Tamsel::Engine::BaseApplication::Instance()->GetService<Quillo::Service::IAccountService>();
    if (!account->PlayerLocal()) throw CommandError("the device has no player");
    const Quillo::Domain::PlayerBank& bank = *account->PlayerLocal()->Bank;
    // The texts are compared as they are, so this wording must match the server's "balance" answer
    // to the letter, as in "120 coins, 5 gems, 3 lives".
    const std::string device = fmt::format("{} coins, {} gems, {} lives", bank.Coins(), bank.Gems(), bank.Vidas());
    const std::string server = Ask(session, {"balance"});
    if (device != server) throw CommandError(fmt::format("the device has {}, but the server {}", device, server));
}

// Commands marked Needs::Nothing run without starting the stage, so a script can set up or stop
// the server before the game boots.
const bool Registered = RegisterCommands({
    {"server", "WORDS...", "work a switch of the local server (see src/server/local_server.h)", Tell, Needs::Nothing},
    {"server expect", "request ROUTE [TEXT...] | event NAME [KEY=VALUE...]",
     "play on until the server has had it; {{WORDS}} in a TEXT stands for what the server answers to WORDS", Expect},
    {"server type", "WORDS...", "type what the server answers, as in: server type answer 1", TypeAnswer},
    {"server type each", "WORDS...",
     "type each line that the server answers, and enter it: server type each consensus left", TypeEachAnswer},
    {"server stop", "", "take the server down",
     [](Session& session, Arguments&) { session.Host<GameHost>().StopServer(); }, Needs::Nothing},
    {"server start", "", "bring it back", [](Session& session, Arguments&) { session.Host<GameHost>().StartServer(); },
     Needs::Nothing},
    {"expect wallet", "", "the wallet on the device equals the server's, which equals what the server's ledger sums",
     ExpectWallet},
});

}  // namespace
}  // namespace Velkor::Drive
