#include "server/store.h"

#include <algorithm>

#include "base/lists.h"

namespace Velkor::Server {
namespace {

constexpr const char* Schema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, token TEXT UNIQUE, due INTEGER, document TEXT)",
    "CREATE TABLE IF NOT EXISTS matches (id TEXT PRIMARY KEY, creator TEXT, second TEXT, due INTEGER, document TEXT)",
    "CREATE TABLE IF NOT EXISTS links (provider TEXT, user TEXT, player TEXT, PRIMARY KEY (provider, user))",
    "CREATE TABLE IF NOT EXISTS purchases (id TEXT, player TEXT, PRIMARY KEY (id, player))",
    "CREATE TABLE IF NOT EXISTS reports (player TEXT, kind TEXT, document TEXT)",
    "CREATE TABLE IF NOT EXISTS events (player TEXT, name TEXT, document TEXT)",
    "CREATE TABLE IF NOT EXISTS pushes (id TEXT, phone TEXT, response TEXT)",
    "CREATE TABLE IF NOT EXISTS ledger (player TEXT, call TEXT, document TEXT)",
    "CREATE INDEX IF NOT EXISTS ledger_players ON ledger (player)",
    "CREATE TABLE IF NOT EXISTS lost_calls (player TEXT PRIMARY KEY, document TEXT)",
};

std::string RowsChanged(Database& database) {
    return database.Run("SELECT total_changes()").front()[0];
}

std::string Ticks(DateTime date) {
    return std::to_string(date.Ticks());
}

template <class T>
T* FirstOrNull(const std::vector<T*>& records) {
    return records.empty() ? nullptr : records.front();
}

}  // namespace

void Store::CreateTables(Database& database) {
    for (const char* statement : Schema) database.Run(statement);
}

Store::Store(Database& database) : database_(database) {
    database_.Run("BEGIN IMMEDIATE");
    rowsChangedBefore_ = RowsChanged(database_);
}

bool Store::Changed() {
    if (wrote_ || RowsChanged(database_) != rowsChangedBefore_) return true;
    const auto dirty = [](const auto& cache) {
        return std::ranges::any_of(cache, [](const auto& loaded) {
            return loaded.second.Erased || Dump(ToJson(loaded.second.Value)) != loaded.second.Stored;
        });
    };
    return dirty(accounts_) || dirty(matches_);
}

Store::~Store() {
    database_.RollBack();
}

void Store::Commit() {
    for (auto& [id, account] : accounts_) Save(account);
    for (auto& [id, match] : matches_) Save(match);
    database_.Run("COMMIT");
}

template <class T>
std::vector<T*> Store::Select(Cache<T>& cache, const char* sql, const std::vector<std::string>& arguments) {
    return Lists::Select(database_.Run(sql, arguments), [&](const Database::Row& row) {
        const Guid id = Guid::Parse(row[0]);
        if (!cache.contains(id)) cache[id] = {FromJson<T>(Json::parse(row[1])), row[1]};
        return &cache[id].Value;
    });
}

void Store::Save(Loaded<Account>& account) {
    const Account& value = account.Value;
    const std::string document = Dump(ToJson(value));
    if (account.Erased || document == account.Stored) return;
    wrote_ = true;
    database_.Run(
        "INSERT INTO accounts VALUES (?1, ?2, ?3, ?4) ON CONFLICT (id) DO UPDATE SET token = ?2, due = ?3, document = "
        "?4",
        {value.Id.ToString(), value.Token.ToString(), Ticks(value.BotChallengeAt.value_or(DateTime::MaxValue())),
         document});
    account.Stored = document;
}

void Store::Save(Loaded<Match>& match) {
    const Match& value = match.Value;
    const std::string document = Dump(ToJson(value));
    if (match.Erased || document == match.Stored) return;
    wrote_ = true;
    database_.Run(
        "INSERT INTO matches VALUES (?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT (id) DO UPDATE SET second = ?3, due = ?4, document = ?5",
        {value.Id.ToString(), value.Creator.Player.ToString(), value.Second.Player.ToString(),
         Ticks(value.BotRepliesAt.value_or(value.ExpiresAt)), document});
    match.Stored = document;
}

Account& Store::Add(const Account& account) {
    Loaded<Account>& added = accounts_[account.Id];
    added.Value = account;
    Save(added);
    return added.Value;
}

Account* Store::FindAccount(const Guid& id) {
    return FirstOrNull(Select(accounts_, "SELECT id, document FROM accounts WHERE id = ?", {id.ToString()}));
}

Account* Store::FindByToken(const Guid& token) {
    return FirstOrNull(Select(accounts_, "SELECT id, document FROM accounts WHERE token = ?", {token.ToString()}));
}

std::vector<Account*> Store::Accounts() {
    return Select(accounts_, "SELECT id, document FROM accounts ORDER BY rowid DESC", {});
}

std::vector<Account*> Store::AccountsDueChallenge(DateTime now) {
    return Select(accounts_, "SELECT id, document FROM accounts WHERE due <= ? ORDER BY rowid", {Ticks(now)});
}

void Store::Erase(const Account& account) {
    for (const Match* match : MatchesOf(account.Id)) Erase(*match);
    for (const char* statement : {"DELETE FROM accounts WHERE id = ?", "DELETE FROM links WHERE player = ?",
                                  "DELETE FROM purchases WHERE player = ?", "DELETE FROM reports WHERE player = ?",
                                  "DELETE FROM events WHERE player = ?", "DELETE FROM ledger WHERE player = ?",
                                  "DELETE FROM lost_calls WHERE player = ?"}) {
        database_.Run(statement, {account.Id.ToString()});
    }
    TakePushes(account.PushId);
    accounts_.at(account.Id).Erased = true;
}

Match& Store::Add(const Match& match) {
    Loaded<Match>& added = matches_[match.Id];
    added.Value = match;
    Save(added);
    return added.Value;
}

Match* Store::FindMatch(const Guid& id) {
    return FirstOrNull(Select(matches_, "SELECT id, document FROM matches WHERE id = ?", {id.ToString()}));
}

std::vector<Match*> Store::MatchesOf(const Guid& player) {
    return Select(matches_, "SELECT id, document FROM matches WHERE ? IN (creator, second) ORDER BY rowid DESC",
                  {player.ToString()});
}

std::vector<Match*> Store::MatchesDue(DateTime date) {
    return Select(matches_, "SELECT id, document FROM matches WHERE due <= ? ORDER BY due, rowid", {Ticks(date)});
}

void Store::Erase(const Match& match) {
    database_.Run("DELETE FROM matches WHERE id = ?", {match.Id.ToString()});
    matches_.at(match.Id).Erased = true;
}

Account* Store::FindByLink(const std::string& provider, const std::string& user) {
    return FirstOrNull(
        Select(accounts_, "SELECT id, document FROM accounts JOIN links ON player = id WHERE provider = ? AND user = ?",
               {provider, user}));
}

bool Store::Link(const Guid& player, const std::string& provider, const std::string& user) {
    const auto earlier =
        database_.Run("DELETE FROM links WHERE player = ? AND provider = ? RETURNING 1", {player.ToString(), provider});
    database_.Run("INSERT INTO links VALUES (?, ?, ?)", {provider, user, player.ToString()});
    return earlier.empty();
}

bool Store::RecordPurchase(const std::string& transaction, const Guid& player) {
    return !database_.Run("INSERT OR IGNORE INTO purchases VALUES (?, ?) RETURNING 1", {transaction, player.ToString()})
                .empty();
}

void Store::AddReport(const Guid& player, const std::string& kind, const Json& details) {
    database_.Run("INSERT INTO reports VALUES (?, ?, ?)", {player.ToString(), kind, Dump(details)});
}

void Store::AddEvent(const Guid& player, const std::string& name, const Json& event) {
    database_.Run("INSERT INTO events VALUES (?, ?, ?)", {player.ToString(), name, Dump(event)});
}

std::vector<Json> Store::EventsNamed(const std::string& name) {
    return Lists::Select(database_.Run("SELECT document FROM events WHERE name = ? ORDER BY rowid", {name}),
                         [](const Database::Row& row) { return Json::parse(row[0]); });
}

void Store::ClearEvents() {
    database_.Run("DELETE FROM events");
}

void Store::AddPush(const std::string& pushId, const Json& response) {
    database_.Run("INSERT INTO pushes VALUES (?, ?, ?)", {Guid::NewGuid().ToString(), pushId, Dump(response)});
}

std::vector<PendingPush> Store::TakePushes(const std::string& pushId) {
    const auto rows = database_.Run("SELECT id, response FROM pushes WHERE phone = ? ORDER BY rowid", {pushId});
    database_.Run("DELETE FROM pushes WHERE phone = ?", {pushId});
    return Lists::Select(rows, [](const Database::Row& row) { return PendingPush{row[0], {{"Response", row[1]}}}; });
}

void Store::Book(const LedgerEntry& entry) {
    wrote_ = true;
    database_.Run("INSERT INTO ledger VALUES (?, ?, ?)",
                  {entry.Player.ToString(), entry.Call.Id.ToString(), Dump(ToJson(entry))});
}

bool Store::HasLedger(const Guid& player) {
    return !database_.Run("SELECT 1 FROM ledger WHERE player = ? LIMIT 1", {player.ToString()}).empty();
}

std::vector<LedgerEntry> Store::LedgerOf(const Guid& player) {
    return Lists::Select(
        database_.Run("SELECT document FROM ledger WHERE player = ? ORDER BY rowid", {player.ToString()}),
        [](const Database::Row& row) { return FromJson<LedgerEntry>(Json::parse(row[0])); });
}

void Store::MarkLost(const Guid& call) {
    database_.Run("UPDATE ledger SET document = json_set(document, '$.Lost', json('true')) WHERE call = ?",
                  {call.ToString()});
}

void Store::MarkRepeat(const Guid& call) {
    database_.Run("UPDATE ledger SET document = json_set(document, '$.Repeat', json('true')) WHERE call = ?",
                  {call.ToString()});
}

std::optional<ServedCall> Store::LostCallOf(const Guid& player) {
    const auto rows = database_.Run("SELECT document FROM lost_calls WHERE player = ?", {player.ToString()});
    if (rows.empty()) return std::nullopt;
    return FromJson<ServedCall>(Json::parse(rows.front()[0]));
}

void Store::KeepLostCall(const Guid& player, const std::optional<ServedCall>& call) {
    if (!call) return void(database_.Run("DELETE FROM lost_calls WHERE player = ?", {player.ToString()}));
    database_.Run("INSERT OR REPLACE INTO lost_calls VALUES (?, ?)", {player.ToString(), Dump(ToJson(*call))});
}

}  // namespace Velkor::Server
