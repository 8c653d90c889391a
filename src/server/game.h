#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/local_server.h"
#include "server/routes/routes.h"
#include "server/world.h"

namespace Velkor::Server {

/// An answer of the API.
Json Envelope(Status status, const std::string& message, const Json& record = {});

/// The game behind the HTTP: its data, its database and its routes. It is not thread-safe.
class Game {
public:
    Game(const ServerOptions& options, const std::filesystem::path& assets, std::string baseUrl);

    GameData Data;

    /// Gives the call's envelope. Whatever is not answered as Ok has changed nothing.
    Json Answer(const std::string& path, const Json& body);
    bool HasRoute(const std::string& path) const { return routes_.contains(path); }

    /// Catches up with the clock, then runs the action in a transaction that is kept unless it throws.
    void Transact(const std::function<void(const World&)>& action);
    /// Runs the action in a transaction of its own, kept unless it throws, for what is noted about the calls rather
    /// than done by them: it neither catches up with the clock nor counts as a change of the last call.
    void Note(const std::function<void(Store&)>& action);

    /// Who registered or called last, or the options' player until somebody has.
    Guid LastCaller() const { return lastCaller_; }
    /// The call answered last, as the ledger names it.
    const ServedCall& LastCall() const { return lastCall_; }
    /// Whether it changed a player or a match.
    bool LastCallChanged() const { return changed_; }
    /// Notes that the answer just given did not reach its caller, so that the same call sent again is taken for its
    /// retry, however late it comes.
    void LastAnswerLost();
    /// Runs on each account that registers, before it is answered.
    std::function<void(const World&, Account&)> OnRegistered;

private:
    Json RunRoute(const World& world, const Route& route, const Json& body);
    /// Keeps on the account of the once-only call just answered whether its answer is known lost.
    void MarkLastAnswer(bool lost);

    Database database_;
    Random dice_;
    std::string baseUrl_;
    std::map<std::string, Route> routes_;
    Guid lastCaller_;
    ServedCall lastCall_;
    bool changed_ = false;
    Guid onceCaller_;  ///< Who the answer just given was to, if a once-only call of theirs was carried out or repeated.
    bool retriedLost_ = false;  ///< Whether the answer just given was that of a lost one, sent again.
};

}  // namespace Velkor::Server
