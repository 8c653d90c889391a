#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "base/event.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/service_types.h"
#include "tamsel/plugins/ads/i_base_ad_service.h"

namespace Velkor::Quillo::Domain {
class AdsCooldown;
class Despesa;
class DoubleXpRewardedInfo;
class PremiacaoRecebida;
class RepeatableAdCount;
class Settings;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

/// The game's ads: their placements, their rationing and the rewards for watching them.
class IQuilloAdService : public virtual Tamsel::Plugins::Ads::IBaseAdService {
public:
    using RewardTask = Task<ServiceResponse<Ref<Domain::PremiacaoRecebida>>>;

    // Both are null until the service has been prepared.
    virtual Ref<Domain::AdsCooldown> AdsCooldown() const = 0;
    virtual Ref<Domain::RepeatableAdCount> RepeatableAdCount() const = 0;

    /// Starts the plug-in without waiting for it.
    virtual void PrepareQuilloAdService() = 0;
    virtual Task<ServiceResponse<>> WaitForPrepareQuilloAdServiceCallCompletion() = 0;
    virtual void ShowMediationDebugScene() = 0;
    virtual void ChangeSoundSettings(const Ref<Domain::Settings>& settings) = 0;
    virtual void TakeDown() = 0;

    /// Asks the server for the reward of the rewarded placement whose service is a T.
    template <std::derived_from<Tamsel::Plugins::Ads::IBaseRewardedService> T>
    RewardTask CollectReward() {
        return CollectRewardOf(typeid(T));
    }
    /// Sends the spendings first, since the reward's answer overwrites the wallet.
    template <std::derived_from<Tamsel::Plugins::Ads::IBaseRewardedService> T>
    RewardTask SincronizarDespesasECollectReward(std::vector<Ref<Domain::Despesa>> despesas) {
        return SincronizarDespesasECollectRewardOf(typeid(T), std::move(despesas));
    }
    virtual RewardTask CollectDoubleXp(Ref<Domain::DoubleXpRewardedInfo> info) = 0;

    using OnStoreRewardedWatchedEvent = Event<>;
    /// After the shop's free coins have been collected.
    OnStoreRewardedWatchedEvent OnStoreRewardedWatched;
    /// Reported with matches. No network is singled out, so it stays absent.
    std::optional<std::string> AdUnitNetworkName;

protected:
    virtual RewardTask CollectRewardOf(std::type_index service) = 0;
    virtual RewardTask SincronizarDespesasECollectRewardOf(std::type_index service,
                                                           std::vector<Ref<Domain::Despesa>> despesas) = 0;
};

}  // namespace Velkor::Quillo::Service
