#include "server/ledger.h"

#include "base/field_table.h"

namespace Velkor::Server {

FIELD_TABLE(ServedCall, (), Id, Request, Route);
FIELD_TABLE(LedgerEntry, (), Player, Date, Kind, Call, Coins, Gems, Lives, Lost);

}  // namespace Velkor::Server
