#pragma once

#include "server/world.h"

// Missions and the daily goal. Days and weeks are those of UTC, and a week starts on Monday.

namespace Velkor::Server {

bool HasMissions(const World& world, const Account& player);
/// Deals new missions for a day or week that has ended.
void RenewMissions(const World& world, Account& player);
/// A mission of that pool (from 1) in a mode that the player has unlocked, other than the one numbered `except`.
MissionSlot DrawMission(const World& world, const Account& player, const MissionPools& pools, int pool, int except = 0);
void AdvanceMissions(const World& world, Account& player, GameMode mode, MissionGoal goal, int amount = 1);

Json MissionJson(const Call& call, const MissionSlot& slot);
/// The progress of all missions; null while they are locked.
Json MissionSummaryJson(const Call& call);

/// Today's goal. One that was reached waits until it is collected.
DailyGoalProgress& CurrentDailyGoal(const World& world, Account& player);
DateTime NextMidnight(DateTime now);
DateTime NextMonday(DateTime now);

/// Counts a match that the player has played in its mode's record and in the missions.
ModeRecord& CountMatch(const World& world, Account& player, GameMode mode, int words, int rareWords = 0);
void CountWin(const World& world, Account& player, GameMode mode);
/// What the answers that end a match have in common, around the given members.
Json MatchEndJson(const Call& call, int xpEarned, const Json& members);

}  // namespace Velkor::Server
