#pragma once

#include "server/world.h"

// Lives, spendings, prizes and levels.

namespace Velkor::Server {

// Every change of coins, gems and lives goes through these, which write it into the ledger.

/// Gives a new player the wallet that every player starts with.
void OpenWallet(const World& world, Account& player);
/// Adds the lives that have come back since the player was last seen.
void RefillLives(const World& world, Account& player);
/// As a test sets them.
void SetLives(const World& world, Account& player, int lives);
void SetCoins(const World& world, Account& player, int coins);
void SetGems(const World& world, Account& player, int gems);
void SpendLife(const World& world, Account& player);

/// Takes a spending that the client has already made. What it paid for cannot be taken back, so a balance that is too
/// low only drops to zero.
void Charge(const World& world, Account& player, const Fields& spending);
void Charge(const World& world, Account& player, const std::vector<Fields>& spendings);
/// Takes the coins and gems of a price that the server asks. False, taking nothing, when the balance is too low.
bool Pay(const World& world, Account& player, const Reward& price);

/// The player's wallet as the ledger has it: what they started with and every change since, each request counted
/// once. A call that repeated a request whose answer was lost, and changed amounts again, carried it out twice.
struct LedgerSum {
    int Coins = 0;
    int Gems = 0;
    int Lives = 0;
    int LostAnswers = 0;               ///< Of calls that changed amounts.
    std::vector<std::string> Repeats;  ///< What each request carried out again changed.
};
LedgerSum SumLedger(const World& world, const Account& player);

int XpToLeave(const GameData& data, int level);

/// Credits the reward and the prizes of the levels that it completes. Gives the received prize of an answer.
Json Award(const World& world, Account& player, const Reward& reward);
/// Credits the extra prize that was on offer. Only the first claim finds one.
Json AwardDoubling(const World& world, Account& player, Doubling kind);
/// Puts the XP of the match just ended on offer once more.
Json OfferDoubleXp(const World& world, Account& player, int xp);

/// From a prize as the configuration writes it.
Reward RewardOf(const Json& prize);
/// A reward of one currency.
Json SinglePrizeJson(const Reward& reward);
Json PrizeSetJson(const World& world, const Account& player, const Reward& reward);
/// What every form of a collectible starts with.
Json CollectibleJson(const World& world, const Account& player, const CollectibleEntry& item);

}  // namespace Velkor::Server
