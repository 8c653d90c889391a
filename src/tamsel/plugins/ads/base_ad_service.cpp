#include "tamsel/plugins/ads/base_ad_service.h"

#include "base/format.h"
#include "base/logging.h"
#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/pellum/i_internet_service.h"
#include "tamsel/plugins/ads/mediation_sdk_manager.h"

namespace Velkor::Tamsel::Plugins::Ads {

using Response = Service::ServiceResponse<>;

BaseAdService::BaseAdService(const Service::ServiceUtils& serviceUtils,
                             const AdvertisementFactory& advertisementFactory,
                             Ref<MediationSdkManager> adMediationManager)
    : BaseService(serviceUtils), AdMediationManager(std::move(adMediationManager)) {
    const AdvertisementManager::Context context{advertisementFactory, DatabaseManager, AdMediationManager};
    InterstitialManager = New<Ads::InterstitialManager>(context);
    RewardedManager = New<Ads::RewardedManager>(context);
    BannerManager = New<Ads::BannerManager>(context);
}

template <class T>
Ref<T> BaseAdService::FindService(const char* complaint) const {
    try {
        return GetService<T>();
    } catch (const KeyNotFoundError&) {
        Log::E(this, InvalidOperationError(complaint));
        return nullptr;
    }
}

Task<Response> BaseAdService::PrepareAndStart() {
    const Response success = Response::CreateSuccessEmptyServiceResponse(AdsServiceCode::CascataStart);
    const Response failure = Response::CreateFailEmptyServiceResponse(AdsServiceCode::CascataStart);

    const AdServiceConfig config = AbstractGetConfig();
    if (!config.InterstitialConfig.Enabled && !config.RewardedConfig.Enabled && !config.BannerConfig.Enabled)
        co_return success;
    if (!AbstractAnyInterstitalEnabled() && !AbstractAnyRewardedEnabled() && !AbstractAnyBannerEnabled())
        co_return success;

    const auto analytics = FindService<Analytics::IAnalyticsService>(
        "The BaseAdService needs the IAnalyticsService to be registered in the ServiceProvider");
    if (!analytics) co_return failure;
    AdAnalyticsService_ = New<AdAnalyticsService>(analytics);
    InternetService_ = FindService<Pellum::IInternetService>(
        "The BaseAdService needs that IInternetService exists in the Services dictionary");
    if (!InternetService_) co_return failure;

    co_await AdMediationManager->Setup(config.PlayerId);

    if (AbstractAnyInterstitalEnabled()) SetupManager(*InterstitialManager, config);
    if (AbstractAnyRewardedEnabled()) SetupManager(*RewardedManager, config);
    if (AbstractAnyBannerEnabled()) SetupManager(*BannerManager, config);
    AdMediationManager->SetAdvertiserTrackingEnabled(config.IdfaEnabled);
    co_return success;
}

void BaseAdService::SetupManager(AdvertisementManager& manager, const AdServiceConfig& config) {
    const AdTypeConfig& typeConfig = config.ConfigOf(manager.AdType);
    manager.Setup(manager.CreateAdUnit(typeConfig), typeConfig, AdAnalyticsService_, this);
}

void BaseAdService::OnAdvertisementCreated(const Ref<Advertisement>& advertisement) {
    if (advertisement->AdType() == AdType::Unknown) {
        return Log::E(this, InvalidOperationError(Strings::Format("Advertisement from unknown type '{0}'  id: {1}",
                                                                  advertisement->AdType(), advertisement->RequestId)));
    }
    Advertisements_[advertisement->AdType()] = advertisement;
}

Ref<IPlacementService> BaseAdService::CreatePlacementService(const std::type_info& service, AdType type) {
    return AbstractGetPlacementService(service, {Advertisements_[type], AdAnalyticsService_, InterstitialManager,
                                                 RewardedManager, BannerManager, InternetService_});
}

}  // namespace Velkor::Tamsel::Plugins::Ads
