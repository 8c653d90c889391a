/*
 * Converts the two collect answers into domain objects, each joining the prize received with the
 * player refresh that its base supplies.
 */
#include "quillo/service/model/ads/reward_collect.h"

#include "base/field_table.h"
#include "quillo/service/model/premio/premiacao.h"

namespace Velkor::Quillo::Service::Model::Response {

// Only the added field is listed; the three timed placements come with the base named in the
// parentheses.
FIELD_TABLE(TimedRewardConfigCollect, (TimedRewardConfig), PremiacaoRecebida);
FIELD_TABLE(RewardConfigCollect, (PlayerMetaData), PremiacaoRecebida);

Ref<Domain::TimedRewardConfigCollect> TimedRewardConfigCollect::ToDomain() const {
    return New<Domain::TimedRewardConfigCollect>(ShopCoins->ToDomain(), PlayVidas->ToDomain(), NoCoins->ToDomain(),
                                                 GetPlayerRefresh(), PremiacaoRecebida->ToDomain());
}

Ref<Domain::RewardConfigCollect> RewardConfigCollect::ToDomain() const {
    return New<Domain::RewardConfigCollect>(GetPlayerRefresh(), PremiacaoRecebida->ToDomain());
}

}  // namespace Velkor::Quillo::Service::Model::Response
