#pragma once

#include "quillo/domain/daily/daily_goal.h"
#include "quillo/service/model/player/player_meta_data.h"

namespace Velkor::Quillo::Service::Model::Response {

struct PremiacaoRecebida;
struct Premio;

/// What a daily goal asks for.
struct Goal : IApiModel {
    REFLECTED(Goal);
    Ref<Domain::Goal> ToDomain() const;

    Domain::GoalItemType Tipo{};
    int Quantidade = 0;
};

/// What the two answers about the daily goal share.
struct BaseDailyGoal : PlayerMetaData {
    REFLECTED(BaseDailyGoal);

    TimeSpan Remaining;
    Domain::DailyGoalStatus Status{};
    Ref<Response::Goal> Goal;
};

/// The answer of dailygoal/get.
struct PlayerDailyGoal : BaseDailyGoal {
    REFLECTED(PlayerDailyGoal);
    Ref<Domain::DailyGoal> ToDomain() const;

    Ref<Response::Premio> Premio;
};

/// The answer of collecting the daily prize, plain or doubled.
struct PlayerDailyGoalCollect : BaseDailyGoal {
    REFLECTED(PlayerDailyGoalCollect);
    Ref<Domain::DailyGoalCollect> ToDomain() const;

    Ref<Response::PremiacaoRecebida> PremiacaoRecebida;
};

}  // namespace Velkor::Quillo::Service::Model::Response
