#include "tamsel/plugins/ads/base_ad_service.h"

#include "base/format.h"
#include "base/logging.h"
#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/pellum/i_internet_service.h"
#include "tamsel/plugins/ads/mediation_sdk_manager.h"
#include "tamsel/plugins/ads/native_bindings.h"

namespace Velkor::Tamsel::Plugins::Ads {

using Response = Service::ServiceResponse<>;

BaseAdService::BaseAdService(const Service::ServiceUtils& serviceUtils, Ref<IAdvertisementFactory> advertisementFactory,
                             Ref<MediationSdkManager> adMediationManager)
    : BaseService(serviceUtils),
      AdMediationManager(std::move(adMediationManager)),
      AdvertisementFactory_(std::move(advertisementFactory)) {
    AdvertisementFactory_->SetDatabaseManager(DatabaseManager);
    InterstitialManager = AdvertisementFactory_->CreateInterstitialManager(AdMediationManager);
    RewardedManager = AdvertisementFactory_->CreateRewardedManager(AdMediationManager);
    BannerManager = AdvertisementFactory_->CreateBannerManager(AdMediationManager);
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
    const Response success = Response::CreateSuccessEmptyServiceResponse(AdsEndPointCode::CascataStart());
    const Response failure = Response::CreateFailEmptyServiceResponse(AdsEndPointCode::CascataStart());

    const AdServiceConfig config = AbstractGetConfig();
    if (!config.InterstitialConfig.Enabled() && !config.RewardedConfig.Enabled() && !config.BannerConfig.Enabled())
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
    Utils::NativeBindings::SetAdvertiserTrackingEnabled(config.IdfaEnabled);
    co_return success;
}

void BaseAdService::SetupManager(AdvertisementManager& manager, const AdServiceConfig& config) {
    const AdTypeConfig& typeConfig = config.ConfigOf(manager.AdType);
    const AdUnit adUnit =
        manager.CreateAdUnit(typeConfig.AdUnit(), typeConfig.Server(), typeConfig.Timeout(), typeConfig.Settings());
    manager.Setup(adUnit, typeConfig, AdAnalyticsService_, this);
}

void BaseAdService::OnAdvertisementCreated(const Ref<Advertisement>& advertisement) {
    if (advertisement->AdType() == AdType::Unknown) {
        return Log::E(this, InvalidOperationError(Strings::Format("Advertisement from unknown type '{0}'  id: {1}",
                                                                  advertisement->AdType(), advertisement->RequestId)));
    }
    if (advertisement->AdType() == AdType::Banner) BannerAdvertisement = advertisement;
    if (advertisement->AdType() == AdType::Rwd) RewardedAdvertisement = advertisement;
    if (advertisement->AdType() == AdType::Inter) InterstitialAdvertisement = advertisement;
}

Ref<IPlacementService> BaseAdService::CreatePlacementService(const std::type_info& service, AdType type) {
    if (type == AdType::Unknown) {
        throw InvalidOperationError("The type T (" + FullNameOf(service) +
                                    ") is not derived from a one of the base placement service interfaces: "
                                    "IBaseInterstitialService, IBaseRewardedService or IBaseBannerService");
    }
    const Ref<IAdvertisementReadOnly> advertisement = type == AdType::Inter ? InterstitialAdvertisement
                                                      : type == AdType::Rwd ? RewardedAdvertisement
                                                                            : BannerAdvertisement;
    return AbstractGetPlacementService(service, {advertisement, AdAnalyticsService_, InterstitialManager,
                                                 RewardedManager, BannerManager, InternetService_});
}

}  // namespace Velkor::Tamsel::Plugins::Ads
