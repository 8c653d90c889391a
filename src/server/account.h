#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "base/guid.h"
#include "base/reflected.h"

// What the server keeps of a player. All dates are UTC.

namespace Velkor::Server {

NAMED_ENUM(GameMode, Unknown = 0, Classic, Zen, Marathon, Ladder, SecretWord, Consensus);
NAMED_ENUM(MissionGoal, Matches, Wins, Words, RareWords);
/// What a product that is bought once gives.
NAMED_ENUM(Entitlement, None, NoAds, InfiniteLives, Zen, Ladder, Marathon, Consensus, SecretWord);
/// The prizes that an advertisement can double.
NAMED_ENUM(Doubling, Xp, Mission, DailyGoal);

struct Reward {
    int Coins = 0;
    int Gems = 0;
    int Xp = 0;
    int Lives = 0;
    std::vector<std::string> Collectibles;  ///< Keys, such as "frame/gold".

    Reward operator+(const Reward& other) const;
    Reward operator*(int times) const;
    REFLECTED(Reward);
};

struct ModeRecord {
    int Matches = 0;
    int Wins = 0;
    int Streak = 0;
    int BestStreak = 0;
    int Words = 0;
    int RareWords = 0;
    int Guesses = 0;
    int BestScore = 0;
    TimeSpan TotalTime;
    std::vector<Guid> Categories;  ///< Of the modes that are played on one category.
    REFLECTED(ModeRecord);
};

/// Wins and losses against one opponent.
struct Rivalry {
    int Won = 0;
    int Lost = 0;
    REFLECTED(Rivalry);
};

/// A stretch of time in which the player collects points against bots. The seed picks them and their scores.
struct Season {
    DateTime EndsAt;
    int Seed = 0;
    int Points = 0;
    REFLECTED(Season);
};

struct LeagueSeat : Season {
    Guid Id;
    int Tier = 0;  ///< 0 until the first league, then Bronze 1 to Master 6.
    int BestTier = 0;
    REFLECTED(LeagueSeat);
};

struct MarathonRun {
    Guid Id;
    TimeSpan TimeLeft;
    TimeSpan TimePlayed;
    bool Continued = false;
    int Points = 0;
    int Streak = 0;
    int BestStreak = 0;
    int Words = 0;
    int RareWords = 0;
    REFLECTED(MarathonRun);
};

struct MarathonSeat : Season {
    bool Entered = false;
    int BestStreak = 0;
    DateTime FreeRunAt;
    std::optional<MarathonRun> Run;
    // Over all events.
    int BestPosition = 0;
    TimeSpan LongestRun;
    REFLECTED(MarathonSeat);
};

struct LadderClimb {
    int Edition = -1;  ///< Counts the ladders that have opened for the player, from 0.
    DateTime EndsAt;
    bool Started = false;
    int RoundsWon = 0;
    DateTime FreeTryAt;
    Guid Match;  ///< The only match whose result counts.
    REFLECTED(LadderClimb);
};

struct SecretWordGame {
    Guid Category;
    std::string Secret;
    REFLECTED(SecretWordGame);
};

struct ConsensusGame {
    Guid Id;
    Guid Category;
    std::string Letter;
    std::vector<std::string> Hidden;
    std::vector<int> Found;
    std::vector<std::string> Wrong;  ///< The wrong guesses, as they were sent.
    int Guesses = 0;
    REFLECTED(ConsensusGame);
};

struct DatedScore {
    DateTime Date;
    int Score = 0;
    REFLECTED(DatedScore);
};

struct MissionInfo {
    GameMode Mode = GameMode::Classic;
    MissionGoal Goal = MissionGoal::Matches;
    int Total = 1;
    Reward Prize;
    REFLECTED(MissionInfo);
};

struct MissionSlot : MissionInfo {
    int Pool = 0;    ///< From 1.
    int Number = 0;  ///< Within the pool, from 1.
    int Progress = 0;
    bool Collected = false;

    bool IsComplete() const { return Progress >= Total; }
    REFLECTED(MissionSlot);
};

struct MissionBoard {
    DateTime EndsAt;
    std::vector<MissionSlot> Slots;
    REFLECTED(MissionBoard);
};

struct DailyGoalProgress {
    DateTime EndsAt;
    int Rounds = 0;
    bool Collected = false;
    REFLECTED(DailyGoalProgress);
};

/// The last call that must not take effect twice, kept so that a retry gets the same answer.
struct AnsweredCall {
    Guid Fingerprint;  ///< Of its route and body.
    DateTime Date;
    std::string Record;
    bool Lost = false;  ///< The answer is known not to have reached the player, so the same call is its retry.
    REFLECTED(AnsweredCall);
};

/// A player. Bots have accounts too, but theirs come from the data files and never change.
struct Account {
    Guid Id;
    Guid Token;
    std::string Name;
    std::string Code;
    std::string Avatar;   ///< The picture's path.
    std::string Country;  ///< Lower case, or empty.
    std::string Language;
    std::string PushId;
    std::string FacebookId;
    bool HasConsented = false;
    int BotSkill = 0;  ///< The percentage of categories that a bot gets right; 0 for a person.

    int Level = 1;
    int Xp = 0;  ///< Within the level.
    int Coins = 0;
    int Gems = 0;
    int Lives = 0;
    DateTime NextLifeAt;
    std::vector<Entitlement> Entitlements;
    std::vector<std::string> Collectibles;
    std::map<std::string, std::string> Equipped;  ///< Identifiers by kind; a missing one is the default.
    std::map<std::string, DateTime> AdRewardsAvailableAt;
    std::map<Doubling, Reward> Doublings;

    std::vector<Guid> Following;
    std::vector<Guid> Blocked;
    std::map<Guid, Rivalry> Rivalries;
    Guid InvitedBy;
    std::optional<DateTime> BotChallengeAt;  ///< Absent while the player wants no challenges from bots.

    std::map<GameMode, ModeRecord> Records;
    LeagueSeat League;
    MarathonSeat Marathon;
    LadderClimb Ladder;
    std::optional<SecretWordGame> SecretWord;
    std::optional<ConsensusGame> Consensus;
    std::vector<DatedScore> ConsensusScores;
    int ConsensusWordsHidden = 0;
    MissionBoard DailyMissions;
    MissionBoard WeeklyMissions;
    int MissionsCollectedThisWeek = 0;
    DailyGoalProgress DailyGoal;
    AnsweredCall LastAnswered;

    bool IsBot() const { return BotSkill > 0; }
    bool Has(Entitlement entitlement) const;
    ModeRecord RecordOf(GameMode mode) const;
    Rivalry RivalryWith(const Guid& opponent) const;
    std::string EquippedOf(const std::string& kind) const;
    int MatchesPlayed() const;
    /// Neither of the two has blocked the other.
    bool CanMeet(const Account& other) const;
    REFLECTED(Account);
};

/// The friend code of the player with that id.
std::string CodeOf(const Guid& id);

}  // namespace Velkor::Server
