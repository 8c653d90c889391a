#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "server/game.h"

namespace Velkor::Server {

/// The switches for tests (see LocalServer::Command). It stands between the HTTP and the game, and is not thread-safe.
class Switchboard {
public:
    explicit Switchboard(Game& game);

    CommandResult Run(const std::vector<std::string>& words);

    /// Notes a call, and gives the time for which it must be held back.
    TimeSpan Receive(const std::string& route, const Json& body);
    /// The text of the call's answer, as the switches let it be. The call came in at receivedAt on the monotonic clock:
    /// an answer that is spoiled, or sent when the client has given up waiting, is lost.
    std::string Answer(const std::string& route, const Json& body, TimeSpan receivedAt);
    /// The time for which the answer, once written, must be held back.
    TimeSpan TakeLateness(const std::string& route);

private:
    using Arguments = std::span<const std::string>;
    using PlayerChange = std::function<void(const World&, Account&)>;
    struct Command;
    struct RuleBreak {
        std::string Member;
        std::string Kind;
        Json Value;
    };
    struct ReceivedCall {
        std::string Route;
        std::string Body;
    };

    static const Command Commands[];

    void SetLevel(Arguments arguments);
    void JoinLeague(Arguments arguments);
    void SetXp(Arguments arguments);
    void SetName(Arguments arguments);
    void SetWallet(Arguments arguments);
    void SetConfig(Arguments arguments);
    void SetRule(Arguments arguments);
    void Fail(Arguments arguments);
    void Garble(Arguments arguments);
    void Delay(Arguments arguments);
    void Belate(Arguments arguments);
    void Break(Arguments arguments);
    void SetMaintenance(Arguments arguments);
    void SetForcedUpdate(Arguments arguments);
    void InvalidatePlayer(Arguments arguments);
    void EndEvent(Arguments arguments);
    void ClimbLadder(Arguments arguments);
    void ListLadders(Arguments arguments);
    void ListCoinPacks(Arguments arguments);
    void MoveBots(Arguments arguments);
    void CompleteMissions(Arguments arguments);
    void DealMission(Arguments arguments);
    void Push(Arguments arguments);
    void Expect(Arguments arguments);
    void Forget(Arguments arguments);
    void TellCalls(Arguments arguments);
    void TellCode(Arguments arguments);
    void TellBalance(Arguments arguments);
    void CheckLedger(Arguments arguments);
    void TellAnswer(Arguments arguments);
    void TellWord(Arguments arguments);
    void TellSecret(Arguments arguments);
    void TellWordBesideSecret(Arguments arguments);
    void TellConsensusWord(Arguments arguments);

    /// Of the call just answered: whether it carried out again a request whose answer was lost, or had its own lost.
    void NoteInLedger(const std::string& route, bool ok, bool lost);
    void WithPlayer(const PlayerChange& action);
    /// Waits for the first registration if there is no player yet.
    void ChangePlayer(const PlayerChange& change);
    const std::string& KnownRoute(const std::string& route) const;
    bool HasRequest(const std::string& route, Arguments texts) const;
    bool HasEvent(const std::string& name, Arguments parameters);
    /// Breaks a rule of the game's model in the record, as the switch for the route says; false when it did not.
    bool BreakRecord(const std::string& route, Json& reply) const;

    Game& game_;
    std::string told_;  ///< What the running command gives back.
    std::vector<PlayerChange> waitingChanges_;
    std::map<std::string, int> failures_;
    std::map<std::string, int> garblings_;
    std::map<std::string, TimeSpan> delays_;
    std::map<std::string, TimeSpan> latenesses_;
    std::map<std::string, RuleBreak> breaks_;
    bool maintenance_ = false;
    bool forcedUpdate_ = false;
    bool laddersListed_ = true;
    bool coinPacksListed_ = true;
    std::deque<ReceivedCall> received_;
    std::set<std::string> changingRoutes_;  ///< Those that have changed a player or a match.
    Json lastHintRequest_;
};

}  // namespace Velkor::Server
