#pragma once

#include <string>
#include <vector>

#include "base/callback.h"
#include "base/decimal.h"
#include "base/enum.h"

namespace Velkor::Platform {

NAMED_ENUM(StoreSetupFailure, PurchasingUnavailable = 0, NoProductsAvailable, AppNotKnown, Unknown);

NAMED_ENUM(StorePurchaseFailure, PurchasingUnavailable = 0, ExistingPurchasePending, ProductUnavailable,
           SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown);

/// A product that the app wants to sell.
struct StoreProductDefinition {
    std::string Id;
    std::string StoreSpecificId;
    bool Consumable = true;
};

/// A product as the store knows it, with its open transaction if it has one.
struct StoreProduct {
    bool HasReceipt() const { return !Receipt.empty(); }

    std::string Id;
    bool AvailableToPurchase = false;
    Decimal LocalizedPrice;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    std::string TransactionId;
    std::string Receipt;
};

/// Hears the store, on the main thread and never within the call that asked.
class IStoreListener : public virtual Object {
public:
    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed(StoreSetupFailure reason, const std::string& message) = 0;
    /// The product is paid for. Its transaction is reported again at every set-up until it is confirmed.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason,
                                  const std::string& message) = 0;
    /// The payment is to follow later.
    virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

/// The store that takes payments.
class IStore : public virtual Object {
public:
    virtual bool ServicesInitialized() const = 0;
    virtual void InitializeServices(const std::string& environment, Action<> onComplete) = 0;

    /// The store may stay silent for any length of time.
    virtual void Initialize(const std::vector<StoreProductDefinition>& products, Weak<IStoreListener> listener) = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Closes the transaction, once the player has been given the product.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

}  // namespace Velkor::Platform
