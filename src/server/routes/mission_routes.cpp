/*
 * Answers the mission and daily goal calls: showing them, swapping a mission for another, and
 * paying out what is complete. Mission handlers pass through RequireMissions, which refuses
 * players without missions and renews the boards before a slot is looked up. Collecting marks the
 * slot or goal, leaves its prize in the account's Doublings and awards it; a later double call
 * pays from that entry. The daily goal follows the same pattern on its own progress record,
 * without needing missions to be unlocked.
 */
#include <algorithm>

#include "base/lists.h"
#include "server/missions.h"
#include "server/players.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

namespace Velkor::Server {
namespace {

// The client names a board by these numbers in Periodo, and IsDaily refuses others.
constexpr int DailyPeriod = 10;
constexpr int WeeklyPeriod = 20;
constexpr int GoalOfRounds = 1;

enum class GoalStatus { Open = 1, Reached, Collected };

Json BoardJson(const Call& call, const MissionBoard& board) {
    return {{"Missoes", ArrayOf(board.Slots, [&](const MissionSlot& slot) { return MissionJson(call, slot); })},
            {"Encerrada", false},
            {"TempoRestante", call.TimeUntil(board.EndsAt)}};
}

// Reads the milestones at positions 0, 1 and 2, so the data must hold at least three, with the
// highest Total last. Progress stops at that Total: with a last milestone of 20, a player who has
// collected 23 missions is shown 20.
Json MilestonesJson(const Call& call) {
    const auto milestone = [&](int index) -> Json {
        const MilestoneInfo& info = Lists::At(call.Data.Missions.Milestones, index);
        return {{"Total", info.Total}, {"Premiacao", PrizeSetJson(call, call.Me(), info.Prize)}};
    };
    return {{"TempoRestante", call.TimeUntil(call.Me().WeeklyMissions.EndsAt)},
            {"Progresso", std::min(call.Me().MissionsCollectedThisWeek, call.Data.Missions.Milestones.back().Total)},
            {"Primeiro", milestone(0)},
            {"Segundo", milestone(1)},
            {"Terceiro", milestone(2)},
            {"PremiacaoRecebida", nullptr}};
}

// Call this before taking a reference to a slot, as the renewal may put other missions on the
// boards.
void RequireMissions(const Call& call) {
    if (!HasMissions(call, call.Me())) throw Refusal("Missions are still locked.");
    RenewMissions(call, call.Me());
}

Json List(const Call& call) {
    RequireMissions(call);
    return Refreshed(call, {{"Diario", BoardJson(call, call.Me().DailyMissions)},
                            {"Semanal", BoardJson(call, call.Me().WeeklyMissions)},
                            {"Marco", MilestonesJson(call)}});
}

Json GetSummary(const Call& call) {
    RequireMissions(call);
    return MissionSummaryJson(call);
}

bool IsDaily(const Fields& request) {
    const int period = request.Int("Periodo");
    if (period != DailyPeriod && period != WeeklyPeriod) throw Refusal("Unknown period.");
    return period == DailyPeriod;
}

/// Whichever mission fills the requested pool's slot now.
MissionSlot& SlotOf(const Call& call, const Fields& request) {
    RequireMissions(call);
    MissionBoard& board = IsDaily(request) ? call.Me().DailyMissions : call.Me().WeeklyMissions;
    const auto slot = std::ranges::find(board.Slots, request.Int("Pool"), &MissionSlot::Pool);
    if (slot == board.Slots.end()) throw Refusal("Unknown mission.");
    return *slot;
}

// The number must match as well as the pool. If the client still shows mission 7 but the slot has
// since been filled with mission 9, the request is refused instead of acting on the wrong mission.
MissionSlot& MissionOf(const Call& call, const Fields& request) {
    MissionSlot& slot = SlotOf(call, request);
    if (slot.Number != request.Int("Numero")) throw Refusal("Unknown mission.");
    return slot;
}

Json Swap(const Call& call) {
    const Fields request = call.Body.Object("missaoTrocaRequest");
    MissionSlot& slot = MissionOf(call, request);
    if (slot.IsComplete()) throw Refusal("The mission is complete.");
    // Payment comes after the checks, so a refused swap costs nothing.
    Charge(call, call.Me(), request.Object("CustoTroca"));
    const MissionPools& pools = IsDaily(request) ? call.Data.Missions.Daily : call.Data.Missions.Weekly;
    // The old slot's pool and number are read for the draw before the new mission overwrites them.
    // The reference then shows the new mission in the answer.
    slot = DrawMission(call, call.Me(), pools, slot.Pool, slot.Number);
    return {{"MissaoProgresso", MissionJson(call, slot)}, {"MissaoResumo", MissionSummaryJson(call)}};
}

Json CollectedJson(const Call& call, const MissionSlot& slot, const Json& prize, const Json& milestonePrize = {}) {
    return Refreshed(call, {{"MissaoProgresso", MissionJson(call, slot)},
                            {"Premiacao", prize},
                            {"PremiacaoPorMarco", milestonePrize},
                            {"MissaoResumo", MissionSummaryJson(call)}});
}

Json Collect(const Call& call) {
    Account& me = call.Me();
    MissionSlot& slot = MissionOf(call, call.Body.Object("missaoPremiacaoRequest"));
    if (!slot.IsComplete()) throw Refusal("The mission is not complete.");
    // Marks the slot and tests its old value in one step. Collecting again gets the same kind of
    // answer with an empty award, and neither the weekly count nor the doubling is touched.
    if (std::exchange(slot.Collected, true)) return CollectedJson(call, slot, Award(call, me, {}));
    // There is one entry for missions, so collecting another replaces it: only the last mission
    // prize can be doubled, and a milestone prize is not part of it.
    me.Doublings[Doubling::Mission] = slot.Prize;
    const Json prize = Award(call, me, slot.Prize);
    const std::vector<MilestoneInfo>& milestones = call.Data.Missions.Milestones;
    // Daily and weekly missions share this count. Comparing for equality pays a milestone just as
    // it is reached: with one at 5, the fifth mission pays it and the sixth does not. The count
    // must therefore rise by one at a time.
    const auto reached = std::ranges::find(milestones, ++me.MissionsCollectedThisWeek, &MilestoneInfo::Total);
    return CollectedJson(call, slot, prize, reached == milestones.end() ? Json() : Award(call, me, reached->Prize));
}

/// The day may have ended during the advertisement, so the mission need not be in its slot any more.
Json CollectDouble(const Call& call) {
    const MissionSlot& slot = SlotOf(call, call.Body.Object("missaoPremiacaoRequest"));
    // The amount comes from what Collect left in Doublings; the slot only fills in the answer.
    return CollectedJson(call, slot, AwardDoubling(call, call.Me(), Doubling::Mission));
}

// Collected is tested first, since a collected goal still has enough rounds to count as Reached.
GoalStatus StatusOf(const Call& call, const DailyGoalProgress& goal) {
    if (goal.Collected) return GoalStatus::Collected;
    return goal.Rounds >= call.Data.Rules.DailyGoal.Rounds ? GoalStatus::Reached : GoalStatus::Open;
}

Json DailyGoalJson(const Call& call, const char* prizeKey, const Json& prize) {
    // The callers work out the prize before this runs, so a goal collected in the same call
    // already shows as Collected.
    const DailyGoalProgress& goal = CurrentDailyGoal(call, call.Me());
    return Refreshed(call, {{prizeKey, prize},
                            {"Remaining", call.TimeUntil(goal.EndsAt)},
                            {"Status", StatusOf(call, goal)},
                            {"Goal", {{"Tipo", GoalOfRounds}, {"Quantidade", call.Data.Rules.DailyGoal.Rounds}}}});
}

Json GetDailyGoal(const Call& call) {
    return DailyGoalJson(call, "Premio", SinglePrizeJson(call.Data.Rules.DailyGoal.Prize));
}

Json CollectDailyGoal(const Call& call) {
    DailyGoalProgress& goal = CurrentDailyGoal(call, call.Me());
    if (StatusOf(call, goal) == GoalStatus::Open) throw Refusal("The goal has not been reached.");
    // Stays empty if the goal was collected before, so a repeated call is answered in the same
    // form and pays nothing.
    Reward reward;
    if (!std::exchange(goal.Collected, true)) {
        reward = call.Data.Rules.DailyGoal.Prize;
        call.Me().Doublings[Doubling::DailyGoal] = reward;
    }
    return DailyGoalJson(call, "PremiacaoRecebida", Award(call, call.Me(), reward));
}

Json CollectDailyGoalDouble(const Call& call) {
    return DailyGoalJson(call, "PremiacaoRecebida", AwardDoubling(call, call.Me(), Doubling::DailyGoal));
}

}  // namespace

Routes MissionRoutes() {
    return {
        {"missao/list", List},
        {"missao/resumo", GetSummary},
        {"missao/troca", Swap, RouteKind::Once},
        {"missao/coleta", Collect, RouteKind::Once},
        {"missao/coletadobrada", CollectDouble, RouteKind::Once},
        {"dailygoal/get", GetDailyGoal},
        {"dailygoal/collect", CollectDailyGoal, RouteKind::Once},
        {"dailygoal/collectDouble", CollectDailyGoalDouble, RouteKind::Once},
    };
}

}  // namespace Velkor::Server
