#pragma once

#include "base/date_time.h"
#include "base/enum.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class PlayerRefresh;
class PremiacaoRecebida;
class Premio;

/// The goal is open, its prize waits to be collected, or the next goal is awaited.
NAMED_ENUM(DailyGoalStatus, Unknown = 0, Disponivel, Resgate, Cooldown);
NAMED_ENUM(GoalItemType, Unknown = 0, Rodada);

/// What a daily goal asks for.
class Goal {
public:
    Goal(GoalItemType tipo, int quantidade);

    GoalItemType Tipo;
    int Quantidade;
};
using IGoal = Goal;

/// The target of the day, with its prize.
class DailyGoal {
public:
    DailyGoal(TimeSpan remaining, DailyGoalStatus status, Ref<IGoal> goal, Ref<Domain::Premio> premio);

    /// Negative once FinalDate has passed.
    TimeSpan Remaining() const;

    /// Whether to fetch the goal again. A match that was played counts for one answer only.
    bool ShouldUpdate();
    /// Records that the prize was collected.
    void UpdateStatus(DailyGoalStatus status, bool doubledReward);
    void JogouPartida();

    DailyGoalStatus Status;
    Ref<IGoal> Goal;
    Ref<Domain::Premio> Premio;
    // What happened to this very object; a goal that is fetched again starts afresh.
    bool Collected = false;
    bool DoubledReward = false;
    DateTime FinalDate;  ///< When the present status ends.

private:
    bool Jogou_ = false;
};
using IDailyGoal = DailyGoal;

/// What collecting the daily prize brought.
class DailyGoalCollect {
public:
    DailyGoalCollect(TimeSpan remaining, DailyGoalStatus status, Ref<IGoal> goal,
                     Ref<Domain::PremiacaoRecebida> premiacao, Ref<Domain::PlayerRefresh> playerRefresh);

    TimeSpan Remaining() const;

    DailyGoalStatus Status;
    Ref<IGoal> Goal;
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
    Ref<Domain::PlayerRefresh> PlayerRefresh;
    DateTime FinalDate;
};
using IDailyGoalCollect = DailyGoalCollect;

}  // namespace Velkor::Quillo::Domain
