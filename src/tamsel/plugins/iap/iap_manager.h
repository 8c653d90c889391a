#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/task.h"
#include "base/time_span.h"
#include "platform/i_store.h"
#include "tamsel/plugins/iap/iap_responses.h"

namespace Velkor::Tamsel::Plugins {

/// A product to hand to the store.
struct IapProductData {
    /// The id by which the game and its server know it.
    std::string Identificador;
    std::string StoreProductId;
    bool Consumable = true;
};

using IIapProductData = IapProductData;

/// The game server's verdict on a paid transaction.
struct IapDelivery {
    /// The player has the product, so the transaction may be closed.
    bool Accepted = false;
    std::any Result;
};

/// The shop, as the store's manager needs it.
class IIapManagerBridge : public virtual Object {
public:
    virtual bool CanDeliver() const = 0;
    /// May be asked again for the same transaction, in this run or a later one.
    virtual Task<IapDelivery> Deliver(Platform::StoreProduct product, std::any purchaseData) = 0;
    /// A purchase ended for which nobody waits: a deferred payment, or one left from an earlier run.
    virtual void InternalPurchaseWithoutRequestCallback(const IapPurchaseResponse& response) = 0;
};

/// Sets up the platform's store, and turns what it reports into finished purchases. A transaction is confirmed only
/// after the game's server has accepted it, so no crash or lost answer costs the player a purchase.
class IapManager : public Platform::IStoreListener {
public:
    static constexpr TimeSpan SetupTimeout = TimeSpan::FromMilliseconds(6000);

    static Task<> InitializeStoreServices(const std::string& environment);

    /// Callers share a set-up that is under way or has succeeded; one that has failed is tried anew.
    Task<IapSetupResponse> Setup(const std::vector<IapProductData>& productsData, Weak<IIapManagerBridge> bridge);
    /// Only for a product that the store has reported.
    Task<IapPurchaseResponse> Purchase(std::string productId, std::any purchaseData);
    /// Goes on with the paid purchases that arrived before the bridge could deliver.
    void CompleteHeldPurchases();

    void OnInitialized(const std::vector<Platform::StoreProduct>& products) override;
    void OnInitializeFailed(Platform::StoreSetupFailure reason, const std::string& message) override;
    void ProcessPurchase(const Platform::StoreProduct& product) override;
    void OnPurchaseFailed(const Platform::StoreProduct& product, Platform::StorePurchaseFailure reason,
                          const std::string& message) override;
    void OnPurchaseDeferred(const Platform::StoreProduct& product) override;

private:
    /// A purchase that the store is handling.
    struct PurchaseInProgress {
        void UpdateProduct(const Platform::StoreProduct& product);
        bool HasTask() const { return Waiter.has_value(); }

        Platform::StoreProduct Product;
        std::any Data;
        /// Only when somebody waits for it.
        std::optional<TaskCompletionSource<IapPurchaseResponse>> Waiter;
        bool Delivering = false;
    };

    void ProcessFailure(const Platform::StoreProduct& product, Platform::StorePurchaseFailure reason,
                        const std::string& message);
    void ProcessDuplicate(const Platform::StoreProduct& product);
    void ReturnSetupTask(IapSetupResponse response);
    Task<> CompleteBought(std::string productId);
    std::optional<PurchaseInProgress> TakePurchase(const std::string& productId);
    void ReturnPurchaseTask(const std::string& productId, bool ok, IapPurchaseStatus status, std::any result = {});

    Weak<IIapManagerBridge> Bridge_;
    std::optional<TaskCompletionSource<IapSetupResponse>> SetupTaskCompletionSource_;
    std::map<std::string, Platform::StoreProduct> StoreProducts_;
    std::map<std::string, PurchaseInProgress> Purchases_;
    /// Ends when the last delivery that has begun has been answered.
    Task<> LastDelivery_ = CompletedTask();
};

using IIapManager = IapManager;

}  // namespace Velkor::Tamsel::Plugins
