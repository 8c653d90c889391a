#pragma once

#include "quillo/service/model/config/timed_reward_config.h"

namespace Velkor::Quillo::Service::Model::Response {

struct PremiacaoRecebida;

/// The answer of timedreward/collect.
struct TimedRewardConfigCollect : TimedRewardConfig {
    REFLECTED(TimedRewardConfigCollect);
    Ref<Domain::TimedRewardConfigCollect> ToDomain() const;

    Ref<Response::PremiacaoRecebida> PremiacaoRecebida;
};

/// The answer of collecting a rewarded ad's prize, or a match's doubled XP.
struct RewardConfigCollect : PlayerMetaData {
    REFLECTED(RewardConfigCollect);
    Ref<Domain::RewardConfigCollect> ToDomain() const;

    Ref<Response::PremiacaoRecebida> PremiacaoRecebida;
};

}  // namespace Velkor::Quillo::Service::Model::Response
