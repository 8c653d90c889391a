#pragma once

#include <vector>

#include "server/world.h"

namespace Velkor::Server {

/// Forgets the scores that neither this week's best nor the profile's graph needs.
void AddConsensusScore(const World& world, Account& player, int score);
/// The best scores of the day and of the week.
Json ConsensusBestsJson(const World& world, const Account& player);
/// The oldest first.
std::vector<int> RecentConsensusScores(const Account& player);

}  // namespace Velkor::Server
