/*
 * Deals each player a daily and a weekly board with one mission per pool, and moves the missions
 * forward as matches are counted. No timer is involved: RenewMissions compares each board's end
 * with world.Now, so it has to run before a board is read or advanced, as AdvanceMissions and
 * MissionSummaryJson make sure. CountMatch and CountWin feed both boards through AdvanceMissions
 * and keep the mode's record beside them. CurrentDailyGoal renews the daily goal in the same lazy
 * way.
 */
#include "server/missions.h"

#include "base/lists.h"
#include "base/strings.h"
#include "server/players.h"
#include "server/wallet.h"

namespace Velkor::Server {
namespace {

/// Missions number the modes in their own way, from 1.
constexpr std::array MissionModes = {GameMode::Classic, GameMode::Ladder,    GameMode::Marathon,
                                     GameMode::Zen,     GameMode::Consensus, GameMode::SecretWord};

MissionBoard DealBoard(const World& world, const Account& player, const MissionPools& pools, DateTime end) {
    MissionBoard board{end, {}};
    for (int pool = 1; pool <= Lists::Count(pools); ++pool) {
        board.Slots.push_back(DrawMission(world, player, pools, pool));
    }
    return board;
}

// The number goes in after translating, because the text is looked up with "{n}" still in it. A
// Total of 5 then turns "{n}" into "5".
std::string TitleOf(const Call& call, const MissionSlot& slot) {
    const MissionTitle title = Lists::First(call.Data.Missions.Titles, [&](const MissionTitle& candidate) {
        return candidate.Mode == slot.Mode && candidate.Goal == slot.Goal;
    });
    return Strings::Replace(call.Translate(title.Text, slot.Total), "{n}", std::to_string(slot.Total));
}

Json ProgressJson(const Call& call, const MissionSlot& slot) {
    return {{"Pool", slot.Pool},
            {"Numero", slot.Number},
            {"Titulo", TitleOf(call, slot)},
            {"Progresso", slot.Progress},
            {"Total", slot.Total},
            {"Concluida", slot.IsComplete()},
            {"PremiacaoRetirada", slot.Collected}};
}

// "Encerrada" can be constant: MissionSummaryJson renews both boards just before, so a board shown
// here has not ended.
Json BoardSummaryJson(const Call& call, const MissionBoard& board) {
    return {{"Missoes", ArrayOf(board.Slots, [&](const MissionSlot& slot) { return ProgressJson(call, slot); })},
            {"Encerrada", false}};
}

}  // namespace

// The result is later than now even at exactly 00:00, so a board dealt at that moment lasts the
// whole day.
DateTime NextMidnight(DateTime now) {
    return now.Date().AddDays(1);
}

// Sunday gives tomorrow, as (7 - 0) % 7 adds nothing. On a Wednesday (3), 4 days are added to
// Thursday. On a Monday (1), 6 are added to Tuesday, which gives the Monday after, not today.
DateTime NextMonday(DateTime now) {
    return NextMidnight(now).AddDays((7 - now.DayOfWeek()) % 7);
}

bool HasMissions(const World& world, const Account& player) {
    return world.Data.Setting("/XpRoad/Active") == false ||
           player.Level >= world.Data.IntSetting("/XpRoad/LevelDesbloqueioMissoes");
}

// A board is replaced as a whole, so unfinished progress and prizes not collected go with it. The
// weekly count of collected missions is reset only together with the weekly board.
void RenewMissions(const World& world, Account& player) {
    if (player.DailyMissions.EndsAt <= world.Now) {
        player.DailyMissions = DealBoard(world, player, world.Data.Missions.Daily, NextMidnight(world.Now));
    }
    if (player.WeeklyMissions.EndsAt <= world.Now) {
        player.WeeklyMissions = DealBoard(world, player, world.Data.Missions.Weekly, NextMonday(world.Now));
        player.MissionsCollectedThisWeek = 0;
    }
}

MissionSlot DrawMission(const World& world, const Account& player, const MissionPools& pools, int pool, int except) {
    std::vector<MissionSlot> candidates;
    int number = 0;
    for (const MissionInfo& mission : Lists::At(pools, pool - 1)) {
        // The count must come first in the condition, so that it also runs for missions left out.
        // Numbers are thus places in the pool: if the second of three is locked, the candidates
        // are 1 and 3. An `except` of 0 leaves out none.
        if (++number != except && world.IsUnlocked(player, mission.Mode)) candidates.push_back({mission, pool, number});
    }
    return world.Dice.Pick(candidates);
}

void AdvanceMissions(const World& world, Account& player, GameMode mode, MissionGoal goal, int amount) {
    if (!HasMissions(world, player)) return;
    RenewMissions(world, player);
    for (MissionBoard* board : {&player.DailyMissions, &player.WeeklyMissions}) {
        for (MissionSlot& slot : board->Slots) {
            // Progress stops at the total: 4 of 5 and 3 more give 5.
            if (slot.Mode == mode && slot.Goal == goal) slot.Progress = std::min(slot.Progress + amount, slot.Total);
        }
    }
}

Json MissionJson(const Call& call, const MissionSlot& slot) {
    return With(ProgressJson(call, slot),
                {{"ModoJogo", Lists::IndexOf(MissionModes, slot.Mode) + 1}, {"Premio", SinglePrizeJson(slot.Prize)}});
}

Json MissionSummaryJson(const Call& call) {
    Account& me = call.Me();
    if (!HasMissions(call, me)) return nullptr;
    RenewMissions(call, me);
    return {{"Diario", BoardSummaryJson(call, me.DailyMissions)},
            {"Semanal", BoardSummaryJson(call, me.WeeklyMissions)}};
}

// A goal reached but not collected carries its rounds into the new day. If 3 rounds are needed, an
// uncollected 3 stays 3, while a 2 or a collected 3 starts again from 0. The reference is to the
// account's own record, so changes made through it last.
DailyGoalProgress& CurrentDailyGoal(const World& world, Account& player) {
    DailyGoalProgress& goal = player.DailyGoal;
    if (goal.EndsAt > world.Now) return goal;
    const bool prizeWaits = !goal.Collected && goal.Rounds >= world.Data.Rules.DailyGoal.Rounds;
    return goal = {NextMidnight(world.Now), prizeWaits ? goal.Rounds : 0};
}

// Returns the record so that the caller can add what only its mode counts, such as the guesses of
// a consensus match. Wins are not counted here but by CountWin.
ModeRecord& CountMatch(const World& world, Account& player, GameMode mode, int words, int rareWords) {
    AdvanceMissions(world, player, mode, MissionGoal::Matches);
    AdvanceMissions(world, player, mode, MissionGoal::Words, words);
    AdvanceMissions(world, player, mode, MissionGoal::RareWords, rareWords);
    ModeRecord& record = player.Records[mode];
    ++record.Matches;
    record.Words += words;
    record.RareWords += rareWords;
    return record;
}

void CountWin(const World& world, Account& player, GameMode mode) {
    AdvanceMissions(world, player, mode, MissionGoal::Wins);
    ++player.Records[mode].Wins;
}

// Refreshed runs after its arguments are built, so the refresh shows the player as the offer and
// the mission renewal left them.
Json MatchEndJson(const Call& call, int xpEarned, const Json& members) {
    return Refreshed(call, With(members, {{"RewardDoubleXpInfo", OfferDoubleXp(call, call.Me(), xpEarned)},
                                          {"MissaoResumo", MissionSummaryJson(call)}}));
}

}  // namespace Velkor::Server
