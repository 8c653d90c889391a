#include "server/account.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "base/strings.h"

namespace Velkor::Server {
namespace {

template <class Key, class Value>
Value ValueOr(const std::map<Key, Value>& map, const Key& key, const Value& fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

FIELD_TABLE(Reward, (), Coins, Gems, Xp, Lives, Collectibles);
FIELD_TABLE(ModeRecord, (), Matches, Wins, Streak, BestStreak, Words, RareWords, Guesses, BestScore, TotalTime,
            Categories);
FIELD_TABLE(Rivalry, (), Won, Lost);
FIELD_TABLE(Season, (), EndsAt, Seed, Points);
FIELD_TABLE(LeagueSeat, (Season), Id, Tier, BestTier);
FIELD_TABLE(MarathonRun, (), Id, TimeLeft, TimePlayed, Continued, Points, Streak, BestStreak, Words, RareWords);
FIELD_TABLE(MarathonSeat, (Season), Entered, BestStreak, FreeRunAt, Run, BestPosition, LongestRun);
FIELD_TABLE(LadderClimb, (), Edition, EndsAt, Started, RoundsWon, FreeTryAt, Match);
FIELD_TABLE(SecretWordGame, (), Category, Secret);
FIELD_TABLE(ConsensusGame, (), Id, Category, Letter, Hidden, Found, Wrong, Guesses);
FIELD_TABLE(DatedScore, (), Date, Score);
FIELD_TABLE(MissionInfo, (), Mode, Goal, Total, Prize);
FIELD_TABLE(MissionSlot, (MissionInfo), Pool, Number, Progress, Collected);
FIELD_TABLE(MissionBoard, (), EndsAt, Slots);
FIELD_TABLE(DailyGoalProgress, (), EndsAt, Rounds, Collected);
FIELD_TABLE(AnsweredCall, (), Fingerprint, Date, Record, Lost);
FIELD_TABLE(Account, (), Id, Token, Name, Code, Avatar, Country, Language, PushId, FacebookId, HasConsented, Level, Xp,
            Coins, Gems, Lives, NextLifeAt, Entitlements, Collectibles, Equipped, AdRewardsAvailableAt, Doublings,
            Following, Blocked, Rivalries, InvitedBy, BotChallengeAt, Records, League, Marathon, Ladder, SecretWord,
            Consensus, ConsensusScores, ConsensusWordsHidden, DailyMissions, WeeklyMissions, MissionsCollectedThisWeek,
            DailyGoal, LastAnswered);

Reward Reward::operator+(const Reward& other) const {
    Reward sum{Coins + other.Coins, Gems + other.Gems, Xp + other.Xp, Lives + other.Lives, Collectibles};
    Lists::Append(sum.Collectibles, other.Collectibles);
    return sum;
}

Reward Reward::operator*(int times) const {
    return {Coins * times, Gems * times, Xp * times, Lives * times, Collectibles};
}

bool Account::Has(Entitlement entitlement) const {
    return Lists::Contains(Entitlements, entitlement);
}

ModeRecord Account::RecordOf(GameMode mode) const {
    return ValueOr(Records, mode);
}

Rivalry Account::RivalryWith(const Guid& opponent) const {
    return ValueOr(Rivalries, opponent);
}

std::string Account::EquippedOf(const std::string& kind) const {
    return ValueOr(Equipped, kind, std::string("default"));
}

int Account::MatchesPlayed() const {
    int total = 0;
    for (const auto& [mode, record] : Records) total += record.Matches;
    return total;
}

bool Account::CanMeet(const Account& other) const {
    return !Lists::Contains(Blocked, other.Id) && !Lists::Contains(other.Blocked, Id);
}

std::string CodeOf(const Guid& id) {
    constexpr std::size_t CodeLength = 8;
    return Strings::ToUpper(id.ToCompactString().substr(0, CodeLength));
}

}  // namespace Velkor::Server
