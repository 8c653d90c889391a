/*
 * Turns a remaining time into a fixed end date, from which the time left can be worked out at any
 * moment. A match played while the goal is open raises a flag, and the next ShouldUpdate consumes
 * it. An end date that has passed also asks for an update, except during cooldown.
 */
#include "quillo/domain/daily/daily_goal.h"

#include <utility>

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

Goal::Goal(GoalItemType tipo, int quantidade)
    : Tipo(Known(tipo, "tipo")), Quantidade(AtLeast(quantidade, 1, "quantidade")) {}

DailyGoal::DailyGoal(TimeSpan remaining, DailyGoalStatus status, Ref<IGoal> goal, Ref<Domain::Premio> premio)
    : Status(Known(status, "status")),
      Goal(NotNull(std::move(goal), "goal")),
      Premio(NotNull(std::move(premio), "premio")),
      FinalDate(DateTime::Now() + remaining) {}

TimeSpan DailyGoal::Remaining() const {
    return FinalDate - DateTime::Now();
}

bool DailyGoal::ShouldUpdate() {
    // Asking clears the flag, so after one match a second call depends on the date alone.
    if (std::exchange(Jogou_, false)) return true;
    return Status != DailyGoalStatus::Cooldown && DateTime::Now() >= FinalDate;
}

// FinalDate is left alone, so Remaining goes on counting towards the earlier end.
void DailyGoal::UpdateStatus(DailyGoalStatus status, bool doubledReward) {
    Status = Known(status, "status");
    Collected = true;
    DoubledReward = doubledReward;
}

void DailyGoal::JogouPartida() {
    if (Status == DailyGoalStatus::Disponivel) Jogou_ = true;
}

DailyGoalCollect::DailyGoalCollect(TimeSpan remaining, DailyGoalStatus status, Ref<IGoal> goal,
                                   Ref<Domain::PremiacaoRecebida> premiacao, Ref<Domain::PlayerRefresh> playerRefresh)
    : Status(Known(status, "status")),
      Goal(NotNull(std::move(goal), "goal")),
      PremiacaoRecebida(NotNull(std::move(premiacao), "premiacao")),
      PlayerRefresh(NotNull(std::move(playerRefresh), "playerRefresh")),
      FinalDate(DateTime::Now() + remaining) {}

TimeSpan DailyGoalCollect::Remaining() const {
    return FinalDate - DateTime::Now();
}

}  // namespace Velkor::Quillo::Domain
