#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/account.h"
#include "server/database.h"
#include "server/json.h"
#include "server/ledger.h"
#include "server/local_server.h"
#include "server/match.h"

namespace Velkor::Server {

/// One transaction. The accounts and matches that it hands out are changed in place, stay where they are for as long
/// as it lives, and are written back by Commit(); without that call, nothing is kept.
///
/// Searches go by what was stored when a record was added or last committed.
class Store {
public:
    static void CreateTables(Database& database);

    explicit Store(Database& database);
    Store(const Store&) = delete;
    ~Store();

    void Commit();
    /// Whether it has written a player, a match or an entry of the ledger.
    bool Wrote() const { return wrote_; }
    /// Whether anything has been changed so far, written yet or not: a player, a match, or any other row.
    bool Changed();

    Account& Add(const Account& account);
    Account* FindAccount(const Guid& id);
    Account* FindByToken(const Guid& token);
    /// The newest first.
    std::vector<Account*> Accounts();
    std::vector<Account*> AccountsDueChallenge(DateTime now);
    /// With its links, matches, reports, events and pushes.
    void Erase(const Account& account);

    Match& Add(const Match& match);
    Match* FindMatch(const Guid& id);
    /// The newest first. The empty id gives the matches that anybody may join.
    std::vector<Match*> MatchesOf(const Guid& player);
    /// Those that expire, or that a bot answers, by then.
    std::vector<Match*> MatchesDue(DateTime date);
    void Erase(const Match& match);

    /// Who holds that user of a sign-in provider.
    Account* FindByLink(const std::string& provider, const std::string& user);
    /// Replaces the player's earlier link to that provider. True when there was none.
    bool Link(const Guid& player, const std::string& provider, const std::string& user);

    /// False when the store's transaction has been recorded before.
    bool RecordPurchase(const std::string& transaction, const Guid& player);
    void AddReport(const Guid& player, const std::string& kind, const Json& details);
    void AddEvent(const Guid& player, const std::string& name, const Json& event);
    std::vector<Json> EventsNamed(const std::string& name);
    void ClearEvents();
    void AddPush(const std::string& pushId, const Json& response);
    std::vector<PendingPush> TakePushes(const std::string& pushId);

    /// Names the call that the changes from now on belong to.
    void Serve(const ServedCall& call) { served_ = call; }
    const ServedCall& Served() const { return served_; }
    void Book(const LedgerEntry& entry);
    bool HasLedger(const Guid& player);
    /// The oldest first.
    std::vector<LedgerEntry> LedgerOf(const Guid& player);
    /// Notes that the answer of the call never reached the player.
    void MarkLost(const Guid& call);
    /// Notes that the call carried out again a request whose answer was lost.
    void MarkRepeat(const Guid& call);
    /// The player's call whose answer was lost, as the ledger's RetryWatch keeps it.
    std::optional<ServedCall> LostCallOf(const Guid& player);
    void KeepLostCall(const Guid& player, const std::optional<ServedCall>& call);

private:
    template <class T>
    struct Loaded {
        T Value;
        std::string Stored;
        bool Erased = false;
    };
    template <class T>
    using Cache = std::map<Guid, Loaded<T>>;

    /// The query gives ids and documents.
    template <class T>
    std::vector<T*> Select(Cache<T>& cache, const char* sql, const std::vector<std::string>& arguments);
    void Save(Loaded<Account>& account);
    void Save(Loaded<Match>& match);

    Database& database_;
    Cache<Account> accounts_;
    Cache<Match> matches_;
    ServedCall served_;
    bool wrote_ = false;
    std::string rowsChangedBefore_;  ///< The connection's count of changed rows as the transaction began.
};

}  // namespace Velkor::Server
