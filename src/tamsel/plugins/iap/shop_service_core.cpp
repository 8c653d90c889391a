#include "tamsel/plugins/iap/shop_service_core.h"

#include "base/logging.h"
#include "base/scope_guard.h"
#include "tamsel/analytics/analytics_event.h"
#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/service/i_base_application_service.h"

namespace Velkor::Tamsel::Plugins {

using Service::ServiceResponse;
using Service::ServiceResponseStatus;

namespace {

/// The store's status takes the place of the HTTP status in the support code.
ServiceResponse<> StoreOutcome(ShopServiceCode code, bool ok, ServiceResponseStatus status, int storeStatus) {
    return ServiceResponse<>::CreateRawServiceResponse(code, ok, status, "", true, false, storeStatus, nullptr);
}

}  // namespace

ShopServiceCore::ShopServiceCore(const ServiceUtils& serviceUtils, Weak<Analytics::IAnalyticsService> analyticsService)
    : BaseService(serviceUtils), AnalyticsService_(std::move(analyticsService)) {}

void ShopServiceCore::LoadProductsAndInitNativeStoreOnBackground() {
    InternalLoadProductsAndInitNativeStore();
}

Task<ServiceResponse<>> ShopServiceCore::InternalLoadProductsAndInitNativeStore() {
    const auto load = LoadAfter(LastLoad_);
    LastLoad_ = load;
    return load;
}

Task<ServiceResponse<>> ShopServiceCore::LoadAfter(Task<> earlierLoad) {
    co_await earlierLoad;
    if (Ready()) co_return ServiceResponse<>::CreateSuccessEmptyServiceResponse(ShopServiceCode::ShopList);
    try {
        const ServiceResponse<> response = co_await LoadCatalogue();
        if (Ready()) IapManager->CompleteHeldPurchases();
        co_return response;
    } catch (...) {
        Log::E(this, std::current_exception());
        co_return ServiceResponse<>::CreateFailEmptyServiceResponse(ShopServiceCode::ShopIapSetup);
    }
}

Task<IapPurchaseResponse> ShopServiceCore::PurchaseInStore(std::string productId, std::any purchaseData) {
    const auto pauseKey = GetService<Service::IBaseApplicationService>()->SkipPause();
    const ScopeGuard unskip([&] { pauseKey->Unskip(); });
    co_return co_await IapManager->Purchase(productId, purchaseData);
}

void ShopServiceCore::TrackRevenueEarned(const ITamselProduct& product) const {
    const Analytics::AnalyticsParameters parameters{{"value", product.UsdBasePriceAnalyticsUseOnly * SaleShare},
                                                    {"currency", "USD"}};
    AnalyticsService_->TrackEvent(New<Analytics::AnalyticsEvent>("revenue_earned", parameters));
}

ServiceResponse<> ShopServiceCore::SetupFailure(const IapSetupResponse& setup) {
    return StoreOutcome(ShopServiceCode::ShopIapSetup, false, ServiceResponseStatus::Ok, setup.StatusAsInt());
}

ServiceResponse<PurchaseStatus> ShopServiceCore::UnpaidOutcome(const IapPurchaseResponse& response) {
    const auto outcome = [&](bool ok) {
        return StoreOutcome(ShopServiceCode::ShopIapPurchase, ok,
                            ok ? ServiceResponseStatus::Ok : ServiceResponseStatus::Error, response.StatusAsInt());
    };
    switch (response.Status) {
        case IapPurchaseStatus::OtherIapError:
        case IapPurchaseStatus::SameProductPurchaseInProgress:
            return {PurchaseStatus::NativeStoreFailed, outcome(false)};
        case IapPurchaseStatus::UserCancelled:
        case IapPurchaseStatus::PaymentDeclined:
            return {PurchaseStatus::UserCancelled, outcome(true)};
        case IapPurchaseStatus::Pending:
            return {PurchaseStatus::Pending, outcome(true)};
        default:
            throw InvalidOperationError("unknown purchase status");
    }
}

}  // namespace Velkor::Tamsel::Plugins
