/*
 * Works out how a match stands: the judged answers of each side give its score, and the two scores
 * give the outcome once the second side has played.
 */
#include "server/match.h"

#include <algorithm>

#include "base/field_table.h"

namespace Velkor::Server {

FIELD_TABLE(JudgedAnswer, (), Text, Result);
FIELD_TABLE(MatchSide, (), Player, Answers, Time, SawResult);
FIELD_TABLE(Match, (), Id, RoundId, Mode, Language, Letter, Categories, Creator, Second, ExpiresAt, BotRepliesAt,
            Nudged);

int MatchSide::Count(Verdict verdict) const {
    return static_cast<int>(std::ranges::count(Answers, verdict, &JudgedAnswer::Result));
}

int MatchSide::RightWords() const {
    return Count(Verdict::Right) + Count(Verdict::Rare);
}

int MatchSide::Points() const {
    int points = 0;
    for (const JudgedAnswer& answer : Answers) points += PointsOf(answer.Result);
    return points;
}

int MatchSide::Score() const {
    // One right, one rare and one half-right word give 2 * 2 + 1 = 5.
    return 2 * RightWords() + Count(Verdict::HalfRight);
}

TimeSpan Match::TimeForSecond() const {
    // Outside zen, a creator's 6 s gives the second player 10 s, 35 s stays 35 s, and nothing
    // exceeds 60 s.
    return Mode == GameMode::Zen ? LongestRound : std::clamp(Creator.Time, ShortestReply, LongestRound);
}

Outcome Match::OutcomeFor(const Guid& player) const {
    if (!IsFinished()) return Outcome::Open;
    const int lead = SideOf(player).Score() - SideAgainst(player).Score();
    if (lead == 0) return Outcome::Drawn;
    return lead > 0 ? Outcome::Won : Outcome::Lost;
}

}  // namespace Velkor::Server
