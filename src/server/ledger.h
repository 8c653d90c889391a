#pragma once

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

class Store;

/// Tells the calls that carry out again a request whose answer was lost: those that come with the same route and body
/// while the lost call is still the player's last that changed anything, before the game logs in again, however late.
/// What it knows is kept with the server's data, so that it holds across a restart of the server.
class RetryWatch {
public:
    explicit RetryWatch(Store& store) : store_(store) {}

    /// Notes a call that changed what the server keeps. True when it repeats a lost one.
    bool Changed(const Guid& player, const ServedCall& call);
    /// Notes that the answer of the player's last call, which changed something, was lost.
    void Lost(const Guid& player, const ServedCall& call);
    /// Notes a call whose answer reached the player: a lost call that it sends again has now been answered, and the
    /// same call after it is another action.
    void Answered(const Guid& player, const ServedCall& call);
    /// A game that logs in has started again: nothing that it sends after is a retry of what came before.
    void LoggedIn(const Guid& player);

private:
    Store& store_;
};

}  // namespace Velkor::Server
