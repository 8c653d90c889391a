#pragma once

#include <any>
#include <string>
#include <utility>

#include "tamsel/plugins/iap/i_base_shop_service.h"
#include "tamsel/plugins/iap/iap_manager.h"
#include "tamsel/plugins/iap/tamsel_product.h"
#include "tamsel/service/base_service.h"
#include "tamsel/service/service_response.h"

namespace Velkor::Tamsel::Analytics {
class IAnalyticsService;
}

namespace Velkor::Tamsel::Plugins {

NAMED_ENUM(ShopServiceCode, ShopList = 30101, ShopIapSetup = 30102, ShopIapPurchase = 30103, ShopPurchase = 30104);

namespace ShopServiceEndPointCode {

constexpr Service::ServiceEndPointCode ShopList{ShopServiceCode::ShopList, "shop", "/list"};
constexpr Service::ServiceEndPointCode ShopPurchase{ShopServiceCode::ShopPurchase, "shop", "/purchase"};

}  // namespace ShopServiceEndPointCode

/// The part of BaseShopService that does not depend on a game's types.
class ShopServiceCore : public Service::BaseService, public virtual IBaseShopService, public IIapManagerBridge {
public:
    /// The share of a price that is left after the store's fee.
    static constexpr double SaleShare = 0.7;

    ShopServiceCore(const ServiceUtils& serviceUtils, Weak<Analytics::IAnalyticsService> analyticsService);

    void LoadProductsAndInitNativeStoreOnBackground() override;
    bool CanDeliver() const override { return Ready(); }

protected:
    /// One load runs at a time, and one that comes after a success is answered from memory. Never throws.
    Task<Service::ServiceResponse<>> InternalLoadProductsAndInitNativeStore();
    /// Fetches the catalogue and sets up the store with it. A success makes the shop ready.
    virtual Task<Service::ServiceResponse<>> LoadCatalogue() = 0;

    /// The store's own screens do not count as the app going to the background.
    Task<IapPurchaseResponse> PurchaseInStore(std::string productId, std::any purchaseData);
    void TrackRevenueEarned(const ITamselProduct& product) const;

    static Service::ServiceResponse<> SetupFailure(const IapSetupResponse& setup);
    /// What the game is told of a purchase that the store did not go through with.
    static Service::ServiceResponse<PurchaseStatus> UnpaidOutcome(const IapPurchaseResponse& response);

    const Ref<Plugins::IapManager> IapManager = New<Plugins::IapManager>();

private:
    Task<Service::ServiceResponse<>> LoadAfter(Task<> earlierLoad);

    Weak<Analytics::IAnalyticsService> AnalyticsService_;
    Task<> LastLoad_ = CompletedTask();
};

}  // namespace Velkor::Tamsel::Plugins
