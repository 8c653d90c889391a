/*
 * Converts the timed rewards to the domain, passing on the remaining time and the date of each as
 * received.
 */
#include "quillo/service/model/config/timed_reward_config.h"

#include "base/field_table.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(TimedReward, (), Remaining, AvailableDate);
FIELD_TABLE(TimedRewardConfig, (PlayerMetaData), ShopCoins, PlayVidas, NoCoins);

Ref<Domain::TimedReward> TimedReward::ToDomain() const {
    return New<Domain::TimedReward>(Remaining, AvailableDate);
}

Ref<Domain::TimedRewardConfig> TimedRewardConfig::ToDomain() const {
    // The player refresh comes from the PlayerMetaData base, so it travels along with the three
    // rewards.
    return New<Domain::TimedRewardConfig>(ShopCoins->ToDomain(), PlayVidas->ToDomain(), NoCoins->ToDomain(),
                                          GetPlayerRefresh());
}

}  // namespace Velkor::Quillo::Service::Model::Response
