/*
 * Remembers, through the store, each player's last call whose answer was lost, and compares later
 * calls with it to tell a retry from a new action.
 */
#include "server/ledger.h"

#include "base/field_table.h"
#include "server/store.h"

namespace Velkor::Server {

FIELD_TABLE(ServedCall, (), Id, Request, Route);
FIELD_TABLE(LedgerEntry, (), Player, Date, Kind, Call, Coins, Gems, Lives, Lost, Repeat);

bool RetryWatch::Changed(const Guid& player, const ServedCall& call) {
    const std::optional<ServedCall> lost = store_.LostCallOf(player);
    // A call that was itself noted as lost is no retry of itself.
    if (!lost || lost->Id == call.Id) return false;
    // The record stays, so further changes made by the same retry are told as repeats too, until
    // Answered clears it.
    if (lost->Request == call.Request) return true;
    // Another action: the lost call is no longer the one that a retry would repeat.
    store_.KeepLostCall(player, std::nullopt);
    return false;
}

void RetryWatch::Lost(const Guid& player, const ServedCall& call) {
    store_.KeepLostCall(player, call);
}

void RetryWatch::Answered(const Guid& player, const ServedCall& call) {
    const std::optional<ServedCall> lost = store_.LostCallOf(player);
    if (lost && lost->Request == call.Request) store_.KeepLostCall(player, std::nullopt);
}

void RetryWatch::LoggedIn(const Guid& player) {
    store_.KeepLostCall(player, std::nullopt);
}

}  // namespace Velkor::Server
