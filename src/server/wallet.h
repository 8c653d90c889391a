#pragma once

#include "server/world.h"

// Lives, spendings, prizes and levels.

namespace Velkor::Server {

/// Adds the lives that have come back since the player was last seen.
void RefillLives(const World& world, Account& player);
void SetLives(const World& world, Account& player, int lives);
void SpendLife(const World& world, Account& player);

/// Takes a spending that the client has already made. What it paid for cannot be taken back, so a balance that is too
/// low only drops to zero.
void Charge(Account& player, const Fields& spending);
void Charge(Account& player, const std::vector<Fields>& spendings);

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
