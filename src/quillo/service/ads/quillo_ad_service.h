/*
 * Connects the game to the ads plug-in. The plug-in side uses the Abstract methods to learn which
 * ad kinds are enabled and to get a placement service by the type of its interface; the game side
 * asks for cooldowns, counts and rewards. Each placement service is handed bound methods of this
 * class, so its shows come back to OnAdShow, UpdateCooldown or AddCount. The cooldowns and counts
 * held here are the same objects the placements are built with.
 */
#pragma once

#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/awaiter.h"
#include "quillo/service/service_base.h"
#include "tamsel/core/pause.h"
#include "tamsel/plugins/ads/base_ad_service.h"

namespace Velkor::Quillo::Domain {
class AdsConfig;
class Config;
class Cooldown;
class RewardPlacementConfig;
}  // namespace Velkor::Quillo::Domain

namespace Velkor::Quillo::Service {

// Incomplete here, which is enough to declare by-value parameters. Code that defines or calls the
// Create methods needs quillo_placement_services.h.
struct PlacementSetup;

/// Runs the ads plug-in by the remote configuration.
class QuilloAdService : public Tamsel::Plugins::Ads::BaseAdService,
                        public virtual IQuilloAdService,
                        public Tamsel::Core::IPauseListener {
public:
    using BaseAdService::BaseAdService;

    Ref<Domain::AdsCooldown> AdsCooldown() const override { return AdsCooldown_; }
    Ref<Domain::RepeatableAdCount> RepeatableAdCount() const override { return RepeatableAdCount_; }
    void PrepareQuilloAdService() override;
    Task<ServiceResponse<>> WaitForPrepareQuilloAdServiceCallCompletion() override;
    void ShowMediationDebugScene() override;
    void ChangeSoundSettings(const Ref<Domain::Settings>& settings) override;
    void TakeDown() override;
    RewardTask CollectDoubleXp(Ref<Domain::DoubleXpRewardedInfo> info) override;

    // Nothing has to be saved on pause, so the task is already complete and holds nobody up.
    Task<> DidPause() override { return CompletedTask(); }
    /// Boots again when a bought period without ads has run out.
    Task<> DidResume() override;

private:
    using PlacementServiceRef = Ref<Tamsel::Plugins::Ads::IPlacementService>;

    bool AbstractAnyInterstitalEnabled() const override;
    bool AbstractAnyRewardedEnabled() const override;
    bool AbstractAnyBannerEnabled() const override;
    Tamsel::Plugins::Ads::AdServiceConfig AbstractGetConfig() override;
    PlacementServiceRef AbstractGetPlacementService(const std::type_info& service,
                                                    const Tamsel::Plugins::Ads::PlacementContext& context) override;

    // The first two give null for a service of another kind.
    PlacementServiceRef CreateBannerService(const std::type_info& service, PlacementSetup setup) const;
    PlacementServiceRef CreateInterstitialService(const std::type_info& service, PlacementSetup setup);
    // Throws for a service it does not know, so it must be tried after the other two.
    PlacementServiceRef CreateRewardedService(const std::type_info& service, PlacementSetup setup);

    RewardTask CollectRewardOf(std::type_index service) override;
    RewardTask SincronizarDespesasECollectRewardOf(std::type_index service,
                                                   std::vector<Ref<Domain::Despesa>> despesas) override;
    RewardTask CollectTimedReward(std::string name);

    void Setup();
    // Inside the class, plain Config and AdsConfig mean these methods, so the types need Domain in
    // front.
    Ref<Domain::Config> Config() const;
    const Domain::AdsConfig& AdsConfig() const;
    /// Throws InvalidOperationError for a service that is not a rewarded placement's.
    Ref<Domain::RewardPlacementConfig> GetRewardedPlacementConfig(std::type_index service) const;
    // Bound as OnShown for each interstitial.
    void UpdateCooldown(const Ref<Domain::Cooldown>& cooldown) const;
    void AddCount() const;
    // Runs when a banner or interstitial shows, but for a rewarded ad only once the offer was
    // watched.
    void OnAdShow(const Tamsel::Plugins::Ads::Advertisement& advertisement) const;
    void TrackLevelUp(const Ref<Domain::PremiacaoRecebida>& prize) const;
    void TrackReward(const Ref<Domain::PremiacaoRecebida>& prize) const;

    // Must be set before the first interstitial or rewarded placement is requested, since building
    // one reads it.
    Ref<Domain::AdsCooldown> AdsCooldown_;
    Ref<Domain::RepeatableAdCount> RepeatableAdCount_;
    Awaiter<> PrepareQuilloAdServiceAwaiter_;
};

}  // namespace Velkor::Quillo::Service
