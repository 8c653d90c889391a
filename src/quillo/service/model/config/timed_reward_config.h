/*
 * Declares the timed rewards, which arrive together with player data.
 */
#pragma once

#include "quillo/domain/config/timed_reward_config.h"
#include "quillo/service/model/player/player_meta_data.h"

namespace Velkor::Quillo::Service::Model::Response {

struct TimedReward : IApiModel {
    REFLECTED(TimedReward);
    Ref<Domain::TimedReward> ToDomain() const;

    TimeSpan Remaining;
    DateTimeOffset AvailableDate;
};

// Derives from PlayerMetaData, whose GetPlayerRefresh the conversion needs. All three rewards must
// be set before converting.
struct TimedRewardConfig : PlayerMetaData {
    REFLECTED(TimedRewardConfig);
    Ref<Domain::TimedRewardConfig> ToDomain() const;

    Ref<TimedReward> ShopCoins;
    Ref<TimedReward> PlayVidas;
    Ref<TimedReward> NoCoins;
};

}  // namespace Velkor::Quillo::Service::Model::Response
