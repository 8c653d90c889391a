#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/account.h"
#include "server/word_lists.h"

namespace Velkor::Server {

inline constexpr int CategoriesPerRound = 5;
inline constexpr TimeSpan LongestRound = TimeSpan::FromSeconds(60);
/// A round can only be ended after 8 s, so the second player needs more than that.
inline constexpr TimeSpan ShortestReply = TimeSpan::FromSeconds(10);

struct JudgedAnswer {
    std::string Text;
    Verdict Result = Verdict::Wrong;
    REFLECTED(JudgedAnswer);
};

struct MatchSide {
    Guid Player;  ///< Empty on the second side of a match that anybody may join.
    std::vector<JudgedAnswer> Answers;
    TimeSpan Time;
    bool SawResult = false;

    bool HasPlayed() const { return !Answers.empty(); }
    int Count(Verdict verdict) const;
    int RightWords() const;
    int Points() const;
    /// What decides the match, in halves: a rare word is worth no more than a right one.
    int Score() const;
    REFLECTED(MatchSide);
};

enum class Outcome { Open = 1, Lost, Drawn, Won };

/// A classic, zen or ladder match: one round, which its creator has played and the second player answers.
struct Match {
    Guid Id;
    Guid RoundId;
    GameMode Mode = GameMode::Classic;
    std::string Language;
    std::string Letter;
    std::vector<Guid> Categories;
    MatchSide Creator;
    MatchSide Second;
    DateTime ExpiresAt;
    std::optional<DateTime> BotRepliesAt;
    bool Nudged = false;

    bool IsFinished() const { return Second.HasPlayed(); }
    TimeSpan TimeForSecond() const;
    MatchSide& SideOf(const Guid& player) { return player == Creator.Player ? Creator : Second; }
    const MatchSide& SideOf(const Guid& player) const { return player == Creator.Player ? Creator : Second; }
    const MatchSide& SideAgainst(const Guid& player) const { return player == Creator.Player ? Second : Creator; }
    Outcome OutcomeFor(const Guid& player) const;
    REFLECTED(Match);
};

}  // namespace Velkor::Server
