#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/guid.h"

namespace Velkor::Server {

struct ServerOptions {
    int Port = 0;                       ///< 0 takes any free port.
    std::filesystem::path DataFolder;   ///< Empty keeps everything in memory.
    std::optional<std::uint64_t> Seed;  ///< For rounds, bots and missions; never for tokens.
    bool EncodeAnswers = true;          ///< Gzipped and enciphered, with the key of the client's settings file.
    /// Also takes the switches of Command over HTTP, for a test that runs the server apart: POST /switch with the
    /// words as a JSON array answers 200 with what the command gives, or 400 with why it failed.
    bool ServesSwitches = false;
    /// The player of the switches until somebody calls, if the data holds that account: a server started again on
    /// the data folder of one that stopped goes on with that one's Player().
    Guid Player;
};

/// A push message that waits for a phone. Data holds "Response", the JSON text that the game reads.
struct PendingPush {
    std::string Id;
    std::map<std::string, std::string> Data;
};

struct CommandResult {
    bool Ok = true;
    std::string Text;  ///< What was asked for, or why the command failed.
};

/// The game server, on 127.0.0.1. It serves from its construction to its destruction, on threads of its own, and takes
/// the time from Clock. Every method may be called from any thread.
///
/// Besides the game's API it answers GET /push?id=<push id> with that phone's waiting messages, each only once, as
/// `[{"Id": "...", "Data": {"Response": "..."}}]`.
class LocalServer {
public:
    /// Throws IoError when the port or the data folder cannot be used, and FormatError for a broken data file.
    explicit LocalServer(const ServerOptions& options = {});
    ~LocalServer();

    int Port() const;
    /// "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

    /// Calls that a `delay` or `late` command is holding back. They go on when Clock has moved far enough, so whoever
    /// owns a virtual clock must keep it moving instead of waiting for them.
    int HeldCalls() const;

    /// The account that the switches act on; empty while there is none.
    Guid Player() const;

    /// The switches for tests. "The player" is whoever called last, or the options' Player until somebody has; while
    /// there is none, `level`, `xp`, `wallet`, `name`, `league` and `missions deal` wait for the first account. A
    /// route is written as in "partida/play".
    ///
    ///     level N | xp N | name TEXT      set the player's level, XP within it, or name
    ///     league join                     seat a player whose level allows it in Bronze, with no welcome due
    ///     league tier N                   move the player to that tier (1 Bronze .. 6 Master), seating them first
    ///     league position N               give the player the points of that place in the league once it has ended
    ///     wallet coins|gems|lives N
    ///     config PATH VALUE               change config.yaml in memory: config Ads.Banner.Enabled true
    ///     rule PATH VALUE                 the same for rules.yaml: rule Classic.JoinBotPercent 0
    ///     fail ROUTE [TIMES]              refuse the next calls, changing nothing
    ///     garble ROUTE [TIMES]            carry out the next calls, but spoil their answers
    ///     delay ROUTE SECONDS             hold the next call back
    ///     late ROUTE SECONDS              carry out the next call at once, but hold its answer back
    ///     break ROUTE MEMBER KIND         from now on give the first member of that name in each of the route's
    ///                                     records, depth first, a value that breaks a rule of the game's model:
    ///                                     blank (an empty text), negative (-1), empty (the empty GUID) or unknown (0,
    ///                                     which every enumeration of the game keeps for a value it does not know,
    ///                                     and, in place of an id, an id that names nothing).
    ///                                     The game cannot take such an answer, so it counts as lost
    ///     break ROUTE off                 send the route's records as they are again
    ///     maintenance on|off
    ///     update on|off                   demand a newer app
    ///     invalid-player                  stop accepting the player's token
    ///     end league|marathon|ladder      end the player's current one
    ///     ladder won N                    the player has won that many rounds of the open ladder
    ///     ladders none|open               the ladder list holds no ladder, or the open one again
    ///     coin-packs none|listed          the shop list holds no coin pack, or all of them again
    ///     bots move                       every bot that owes a round plays it now
    ///     bots challenge                  a bot challenges the player
    ///     missions complete               complete the player's missions and daily goal
    ///     missions deal daily|weekly P N  put mission N (from 1) of pool P (from 1) in that pool's slot, unplayed
    ///     push TYPE                       send the player a notification of that number
    ///     expect request ROUTE [TEXT...]  a call arrived, with these texts in its body
    ///     expect event NAME [KEY=VALUE...]
    ///     forget                          the calls and events so far
    ///     calls [changing]                gives the routes of the calls remembered, the latest first; or only
    ///                                     those of routes that have changed a player or a match
    ///     player                          gives the player's friend code
    ///     balance                         gives the player's coins, gems and lives
    ///     ledger                          gives them as the ledger sums them, counting each request once, and fails
    ///                                     unless the wallet holds the same
    ///     ledger lost                     gives how many calls that changed them had their answers lost: spoiled,
    ///                                     broken, or held back past the game's time-out
    ///     answer N                        gives a right word for category N (from 1) of the round last prepared
    ///     word LETTER CATEGORY...         gives a right word for the category of that name
    ///     secret                          gives the player's secret word
    ///     beside-secret N                 gives the word N places after it in the alphabet, or before it if negative;
    ///                                     past an end of the list, as many places the other way
    ///     consensus N                     gives hidden word N (from 1) of the player's consensus match
    ///     consensus left                  gives the hidden words not yet found, one a line, the most common first
    CommandResult Command(const std::vector<std::string>& words);
    /// The same for a server that runs apart and takes the switches over HTTP. Throws IoError when it cannot be
    /// reached, or takes none.
    static CommandResult Command(const std::string& baseUrl, const std::vector<std::string>& words);

private:
    class Host;
    std::unique_ptr<Host> host_;
};

}  // namespace Velkor::Server
