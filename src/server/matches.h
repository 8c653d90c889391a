#pragma once

#include "server/world.h"

// The course of a classic, zen or ladder match.

namespace Velkor::Server {

/// Throws a Refusal unless the caller takes part in it.
Match& MatchOf(const Call& call, const Guid& id);

/// Judges the caller's round, charges its spendings and counts it. Gives its prize, not yet credited.
Reward SubmitRound(const Call& call, Match& match, const Fields& round);
/// Counts the outcome for both players, once the second has played.
void Conclude(const World& world, Match& match);
/// The prize for the outcome, which a player gets on first seeing the result.
Reward ClaimOutcome(const World& world, Match& match, const Guid& player);

/// A bot plays the second side, joining the match if nobody has.
void ReplyAsBot(const World& world, Match& match);
void ChallengeAsBot(const World& world, Account& player);
/// Lets happen what was due by now: bots reply and challenge, and old matches go.
void CatchUp(const World& world);

/// Credits the reward, and gives the match from the caller's side.
Json MatchJson(const Call& call, const Match& match, const Reward& reward = {});
Json CategoryJson(const Category& category);

}  // namespace Velkor::Server
