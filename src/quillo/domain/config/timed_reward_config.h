#pragma once

#include "base/date_time.h"
#include "base/ref.h"

namespace Velkor::Quillo::Domain {

class PlayerRefresh;
class PremiacaoRecebida;

/// When a free reward can be taken again.
class TimedReward {
public:
    TimeSpan Remaining;
    DateTimeOffset AvailableDate = DateTimeOffset::Now();
};

/// The timers of the three free rewards.
class TimedRewardConfig : public virtual Object {
public:
    TimedRewardConfig(Ref<TimedReward> shopCoins, Ref<TimedReward> playVidas, Ref<TimedReward> noCoins,
                      Ref<Domain::PlayerRefresh> playerRefresh);

    void Update(const Ref<TimedRewardConfig>& other) { *this = *other; }

    Ref<TimedReward> ShopCoins;
    Ref<TimedReward> PlayVidas;
    Ref<TimedReward> NoCoins;
    Ref<Domain::PlayerRefresh> PlayerRefresh;
};

/// What collecting a timed reward brought, with the timers as they stand afterwards.
class TimedRewardConfigCollect : public TimedRewardConfig {
public:
    TimedRewardConfigCollect(Ref<TimedReward> shopCoins, Ref<TimedReward> playVidas, Ref<TimedReward> noCoins,
                             Ref<Domain::PlayerRefresh> playerRefresh,
                             Ref<Domain::PremiacaoRecebida> premiacaoRecebida);

    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
};

/// What collecting the reward of an ad brought.
class RewardConfigCollect {
public:
    RewardConfigCollect(Ref<Domain::PlayerRefresh> playerRefresh, Ref<Domain::PremiacaoRecebida> premiacaoRecebida);

    Ref<Domain::PlayerRefresh> PlayerRefresh;
    Ref<Domain::PremiacaoRecebida> PremiacaoRecebida;
};

using ITimedReward = TimedReward;
using ITimedRewardConfig = TimedRewardConfig;
using ITimedRewardedConfigCollect = TimedRewardConfigCollect;
using IRewardedConfigCollect = RewardConfigCollect;

}  // namespace Velkor::Quillo::Domain
