#pragma once

#include "tamsel/plugins/ads/advertisement_manager.h"
#include "tamsel/plugins/ads/base_placement_service.h"
#include "tamsel/plugins/ads/i_base_ad_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Tamsel::Plugins::Ads {

/// Holds a manager for each type of ad. The game's subclass says which are wanted, and makes the placement services.
class BaseAdService : public Service::BaseService, public virtual IBaseAdService, public IAdvertisementManagerListener {
public:
    /// The managers exist from here on, each with its stored waterfall, and stay idle until PrepareAndStart.
    BaseAdService(const Service::ServiceUtils& serviceUtils, Ref<IAdvertisementFactory> advertisementFactory,
                  Ref<MediationSdkManager> adMediationManager);

    Task<Service::ServiceResponse<>> PrepareAndStart() final;
    void OnAdvertisementCreated(const Ref<Advertisement>& advertisement) final;

protected:
    virtual bool AbstractAnyInterstitalEnabled() const = 0;
    virtual bool AbstractAnyRewardedEnabled() const = 0;
    virtual bool AbstractAnyBannerEnabled() const = 0;
    virtual AdServiceConfig AbstractGetConfig() = 0;
    virtual Ref<IPlacementService> AbstractGetPlacementService(const std::type_info& service,
                                                               const PlacementContext& context) = 0;

    const Ref<MediationSdkManager> AdMediationManager;
    Ref<Ads::InterstitialManager> InterstitialManager;
    Ref<Ads::RewardedManager> RewardedManager;
    Ref<Ads::BannerManager> BannerManager;

private:
    Ref<IPlacementService> CreatePlacementService(const std::type_info& service, AdType type) final;
    template <class T>
    Ref<T> FindService(const char* complaint) const;
    void SetupManager(AdvertisementManager& manager, const AdServiceConfig& config);

    const Ref<IAdvertisementFactory> AdvertisementFactory_;
    Ref<IAdAnalyticsService> AdAnalyticsService_;
    Ref<Pellum::IInternetService> InternetService_;
    // The newest of each type; null until its manager has made one.
    Ref<IAdvertisementReadOnly> InterstitialAdvertisement;
    Ref<IAdvertisementReadOnly> RewardedAdvertisement;
    Ref<IAdvertisementReadOnly> BannerAdvertisement;
};

}  // namespace Velkor::Tamsel::Plugins::Ads
