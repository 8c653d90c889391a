/*
 * Runs the weekly-style contest of tiers in which a player's position decides promotion,
 * relegation and gems. The state lies in the player's LeagueSeat, and the rankings are computed
 * from it on request. CollectResult drives the cycle: once the seat's time is up, it works out the
 * result, opens the next league on the same seat and credits the prize. The result must be taken
 * first, because opening a league clears the points.
 */
#include <algorithm>
#include <limits>

#include "base/lists.h"
#include "server/bots.h"
#include "server/players.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

// A league is one player among bots; it starts when the player asks for the last one's result.

namespace Velkor::Server {
namespace {

// Tiers count from 1. A seat below this has had no league yet.
constexpr int Bronze = 1;

const TierRules& RulesOf(const Call& call, int tier) {
    // Tier 3 is found at index 2. A seat still at tier 0 is treated as Bronze, so its rankings can
    // be computed too.
    return Lists::At(call.Data.Rules.League.Tiers, std::max(tier, Bronze) - Bronze);
}

std::vector<Standing> LeagueStandings(const Call& call) {
    const LeagueRules& rules = call.Data.Rules.League;
    const LeagueSeat& seat = call.Me().League;
    return Standings(call, call.Me(), seat, rules.Duration, rules.Rivals, RulesOf(call, seat.Tier).TopRivalPoints);
}

/// The first position that is not promoted; 0 in the top tier.
int PromotionBound(const LeagueRules& rules, int tier) {
    // With 5 promoted the bound is 6, so positions 1 to 5 rise. No position lies before 0, so
    // nobody rises from the top tier.
    return tier < Lists::Count(rules.Tiers) ? rules.Promoted + 1 : 0;
}

/// The first position that is relegated; in the bottom tier it lies past the last one.
int RelegationBound(const LeagueRules& rules, int tier) {
    // The player and 19 rivals fill 20 places, so 21 lies past the last. With 4 relegated the
    // bound is 17, and places 17 to 20 go down.
    const int pastLast = rules.Rivals + 2;
    return tier > Bronze ? pastLast - rules.Relegated : pastLast;
}

Json GetRanking(const Call& call) {
    const LeagueSeat& seat = call.Me().League;
    return {{"Id", seat.Id.ToString()},
            {"Tier", seat.Tier},
            {"Players", RankingJson(call, LeagueStandings(call))},
            {"ZonaPromocao", PromotionBound(call.Data.Rules.League, seat.Tier)},
            {"ZonaRebaixamento", RelegationBound(call.Data.Rules.League, seat.Tier)}};
}

/// A bot that is not in the caller's league has the points of a middling rival, more or less by its skill.
int PointsOfFriend(const Account& player, const std::vector<Standing>& league) {
    // Positions count from 1, and 0 means that the player is not in the list.
    if (const int position = PositionIn(league, player); position > 0) return Lists::At(league, position - 1).Points;
    // A bot with skill 60 gets the points of the middle row, one with skill 30 about half. A human
    // outside the league shows the points of their own seat.
    return player.IsBot() ? league[league.size() / 2].Points * player.BotSkill / 60 : player.League.Points;
}

Json GetFriendsRanking(const Call& call) {
    std::vector<Guid> ids = {call.Me().Id};
    Lists::Append(ids, call.Me().Following);
    Lists::Append(ids, call.Body.Ids("facebookFriends"));
    const std::vector<Standing> league = LeagueStandings(call);
    std::vector<Standing> standings;
    for (const Guid& id : ids) {
        // Ids may be unknown, or occur both among the followed and among the friends sent. The
        // first give null and are skipped; the PositionIn test lets a player in once.
        const Account* player = call.FindPlayer(id);
        if (player && PositionIn(standings, *player) == 0)
            standings.push_back({player, PointsOfFriend(*player, league)});
    }
    SortStandings(standings);
    return {{"Players", RankingJson(call, standings)}};
}

struct LeagueResult {
    // Stays 0 when there was no league to be placed in.
    int Position = 0;
    int Transfer = 0;  ///< -1 down, 1 up.
    Reward Prize;
};

LeagueResult ResultOfLeague(const Call& call) {
    const LeagueRules& rules = call.Data.Rules.League;
    const LeagueSeat& seat = call.Me().League;
    const TierRules& tier = RulesOf(call, seat.Tier);
    LeagueResult result{.Position = PositionIn(LeagueStandings(call), call.Me())};
    // Positions beyond the end of the list win no gems.
    if (result.Position <= Lists::Count(tier.GemsByPosition)) {
        result.Prize.Gems = Lists::At(tier.GemsByPosition, result.Position - 1);
    }
    if (result.Position < PromotionBound(rules, seat.Tier)) {
        result.Transfer = 1;
        result.Prize = result.Prize + tier.PromotionPrize;
    } else if (result.Position >= RelegationBound(rules, seat.Tier)) {
        result.Transfer = -1;
    }
    return result;
}

void StartNextLeague(const Call& call, LeagueResult& result) {
    LeagueSeat& seat = call.Me().League;
    seat.Id = Guid::NewGuid();
    seat.EndsAt = call.Now + call.Data.Rules.League.Duration;
    seat.Seed = call.Dice.Next(std::numeric_limits<int>::max());
    seat.Points = 0;
    // The tier moves before the check below, so the access prize is that of the tier just entered.
    seat.Tier += result.Transfer;
    // The access prize is paid for a new best tier only: a player who drops from 3 to 2 and climbs
    // back gets it no second time. It is added to result, which the caller then awards.
    if (seat.Tier <= seat.BestTier) return;
    seat.BestTier = seat.Tier;
    result.Prize = result.Prize + RulesOf(call, seat.Tier).AccessPrize;
}

/// Asked while the league still runs, as after a lost answer, it tells the standing and changes nothing.
Json CollectResult(const Call& call) {
    const LeagueSeat& seat = call.Me().League;
    if (call.Me().Level < call.Data.IntSetting("/Liga/MinLevel")) throw Refusal("Leagues are still locked.");
    LeagueResult result;
    if (seat.EndsAt > call.Now) {
        result.Position = PositionIn(LeagueStandings(call), call.Me());
    } else {
        // A player without a league has nothing to be judged on; the transfer of 1 lifts a seat at
        // tier 0 into Bronze.
        result = seat.Tier < Bronze ? LeagueResult{.Transfer = 1} : ResultOfLeague(call);
        StartNextLeague(call, result);
    }
    return Refreshed(call, {{"Posicao", result.Position},
                            {"Transferencia", result.Transfer},
                            {"PremiacaoRecebida", Award(call, call.Me(), result.Prize)}});
}

Json ListTiers(const Call& call) {
    const auto prize = [&](const Reward& reward) { return PrizeSetJson(call, call.Me(), reward); };
    // Tiers and positions carry no number in the rules, so their place in the list gives it. The
    // position counter lives inside the lambda and restarts with each tier.
    int number = 0;
    return {{"Tiers", ArrayOf(call.Data.Rules.League.Tiers, [&](const TierRules& tier) {
                 int position = 0;
                 const Json byPosition = ArrayOf(tier.GemsByPosition, [&](int gems) {
                     return With(prize({.Gems = gems}), {{"Posicao", ++position}});
                 });
                 return Json{{"Tier", ++number},
                             {"PremiacaoPorPosicao", byPosition},
                             {"PremiacaoPorPromocao", prize(tier.PromotionPrize)},
                             {"PremiacaoDeAcesso", prize(tier.AccessPrize)}};
             })}};
}

}  // namespace

Routes LeagueRoutes() {
    return {
        {"liga/ranking", GetRanking},
        {"liga/rankingamigos", GetFriendsRanking},
        {"liga/resultado", CollectResult, RouteKind::Once},
        {"liga/tiers", ListTiers},
    };
}

}  // namespace Velkor::Server
