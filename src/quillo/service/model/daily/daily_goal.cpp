#include "quillo/service/model/daily/daily_goal.h"

#include "base/field_table.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(Goal, (), Tipo, Quantidade);
FIELD_TABLE(BaseDailyGoal, (PlayerMetaData), Remaining, Status, Goal);
FIELD_TABLE(PlayerDailyGoal, (BaseDailyGoal), Premio);
FIELD_TABLE(PlayerDailyGoalCollect, (BaseDailyGoal), PremiacaoRecebida);

Ref<Domain::Goal> Goal::ToDomain() const {
    return New<Domain::Goal>(Tipo, Quantidade);
}

Ref<Domain::DailyGoal> PlayerDailyGoal::ToDomain() const {
    return New<Domain::DailyGoal>(Remaining, Status, Goal->ToDomain(), Premio->ToDomain());
}

Ref<Domain::DailyGoalCollect> PlayerDailyGoalCollect::ToDomain() const {
    return New<Domain::DailyGoalCollect>(Remaining, Status, Goal->ToDomain(), PremiacaoRecebida->ToDomain(),
                                         GetPlayerRefresh());
}

}  // namespace Velkor::Quillo::Service::Model::Response
