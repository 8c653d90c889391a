#pragma once

#include <vector>

#include "server/world.h"

// How bots play rounds and fill rankings.

namespace Velkor::Server {

/// The bots that the player has not blocked, those nearest in level first.
std::vector<const Account*> BotsNear(const World& world, const Account& player);
const Account& PickBot(const World& world, const Account& player);

/// What the bot writes in that much time.
MatchSide PlayAsBot(const World& world, const Account& bot, const Match& match, TimeSpan time);
/// A match that the bot has created and played, and that waits for the player. It has an answer in every category.
Match& CreateBotMatch(const World& world, const Account& bot, const Account& player, GameMode mode,
                      const std::string& language, TimeSpan time);
/// A believable time for a bot's own round.
TimeSpan BotRoundTime(const World& world);

struct Standing {
    const Account* Player = nullptr;
    int Points = 0;
};

/// The player among the season's rivals, the best first. The rivals collect their points as the season goes on.
std::vector<Standing> Standings(const World& world, const Account& player, const Season& season, TimeSpan duration,
                                int rivals, int topRivalPoints);
/// From 1.
int PositionIn(const std::vector<Standing>& standings, const Account& player);
Json RankingJson(const World& world, const std::vector<Standing>& standings);
void SortStandings(std::vector<Standing>& standings);

}  // namespace Velkor::Server
