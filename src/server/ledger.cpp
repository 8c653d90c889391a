#include "server/ledger.h"

#include "base/field_table.h"

namespace Velkor::Server {

FIELD_TABLE(ServedCall, (), Id, Request, Route);
namespace {

/// After this long, the same body is a new call rather than a retry.
constexpr TimeSpan RetryWindow = TimeSpan::FromMinutes(30);

}  // namespace

FIELD_TABLE(LedgerEntry, (), Player, Date, Kind, Call, Coins, Gems, Lives, Lost, Repeat);

bool RetryWatch::Changed(const Guid& player, const ServedCall& call, DateTime now) {
    const auto lost = lost_.find(player);
    if (lost == lost_.end()) return false;
    const LostCall& earlier = lost->second;
    if (earlier.Call.Id == call.Id) return false;
    if (earlier.Call.Request == call.Request && now - earlier.Date < RetryWindow) return true;
    // Another action: the lost call is no longer the one that a retry would repeat.
    lost_.erase(lost);
    return false;
}

void RetryWatch::Lost(const Guid& player, const ServedCall& call, DateTime now) {
    lost_.insert_or_assign(player, LostCall{call, now});
}

void RetryWatch::Answered(const Guid& player, const ServedCall& call) {
    const auto lost = lost_.find(player);
    if (lost != lost_.end() && lost->second.Call.Request == call.Request) lost_.erase(lost);
}

}  // namespace Velkor::Server
