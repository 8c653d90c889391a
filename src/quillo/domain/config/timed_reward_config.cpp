/*
 * Assembles the timers of the free rewards and the results of collecting them. Timers and player
 * data are required, while the received prize may be null in both results, so readers must test
 * it.
 */
#include "quillo/domain/config/timed_reward_config.h"

namespace Velkor::Quillo::Domain {

TimedRewardConfig::TimedRewardConfig(Ref<TimedReward> shopCoins, Ref<TimedReward> playVidas, Ref<TimedReward> noCoins,
                                     Ref<Domain::PlayerRefresh> playerRefresh)
    : ShopCoins(NotNull(shopCoins, "shopCoins")),
      PlayVidas(NotNull(playVidas, "playVidas")),
      NoCoins(NotNull(noCoins, "noCoins")),
      PlayerRefresh(NotNull(playerRefresh, "playerRefresh")) {}

// The base constructor checks the timers. Passing this object to Update copies just that base
// part, so the prize stays behind.
TimedRewardConfigCollect::TimedRewardConfigCollect(Ref<TimedReward> shopCoins, Ref<TimedReward> playVidas,
                                                   Ref<TimedReward> noCoins, Ref<Domain::PlayerRefresh> playerRefresh,
                                                   Ref<Domain::PremiacaoRecebida> premiacaoRecebida)
    : TimedRewardConfig(shopCoins, playVidas, noCoins, playerRefresh),
      PremiacaoRecebida(std::move(premiacaoRecebida)) {}

// Carries no timers, so it can't be used to refresh them.
RewardConfigCollect::RewardConfigCollect(Ref<Domain::PlayerRefresh> playerRefresh,
                                         Ref<Domain::PremiacaoRecebida> premiacaoRecebida)
    : PlayerRefresh(NotNull(playerRefresh, "playerRefresh")), PremiacaoRecebida(std::move(premiacaoRecebida)) {}

}  // namespace Velkor::Quillo::Domain
