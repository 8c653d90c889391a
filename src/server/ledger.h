#pragma once

#include <map>
#include <string>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/guid.h"
#include "base/reflected.h"

namespace Velkor::Server {

NAMED_ENUM(Booking, Opening, Spending, Income, Refill, Setting);

/// The call being served, as the ledger's entries name it.
struct ServedCall {
    Guid Id;       ///< New for each call, so that the entries of one call are told from those of a retry.
    Guid Request;  ///< The same for a call that is sent again with the same body.
    std::string Route;
    REFLECTED(ServedCall);
};

/// One change of a player's coins, gems or lives that the server accepted.
struct LedgerEntry {
    Guid Player;
    DateTime Date;
    Booking Kind = Booking::Opening;
    ServedCall Call;  ///< Empty for a change that no call made.
    int Coins = 0;
    int Gems = 0;
    int Lives = 0;
    bool Lost = false;    ///< The call's answer never reached the player.
    bool Repeat = false;  ///< The call carried out again a request whose answer was lost.
    REFLECTED(LedgerEntry);
};

/// Tells the calls that carry out again a request whose answer was lost: those that come with the same body while the
/// lost call is still the player's last that changed anything, and soon enough to be its retry.
class RetryWatch {
public:
    /// Notes a call that changed what the server keeps. True when it repeats a lost one.
    bool Changed(const Guid& player, const ServedCall& call, DateTime now);
    /// Notes that the answer of the player's last call, which changed something, was lost.
    void Lost(const Guid& player, const ServedCall& call, DateTime now);
    /// Notes a call that changed nothing and whose answer reached the player: a lost call that it sends again has now
    /// been answered, and the same body after it is another action.
    void Answered(const Guid& player, const ServedCall& call);

private:
    struct LostCall {
        ServedCall Call;
        DateTime Date;
    };
    std::map<Guid, LostCall> lost_;
};

}  // namespace Velkor::Server
