/*
 * Drives the platform's store, turning its callbacks into tasks. Setup waits for the store's
 * answer or a time-out. Purchase puts an entry into Purchases_ under the product's id and waits on
 * it, and the store's callbacks finish that entry, through CompleteBought when it is paid and
 * through ReturnPurchaseTask otherwise. An entry without a waiter belongs to a purchase that the
 * store reported unasked, and its result goes to Bridge_. Deliveries are chained through
 * LastDelivery_ and run one at a time.
 */
#include "tamsel/plugins/iap/iap_manager.h"

#include "base/lists.h"
#include "base/logging.h"
#include "base/scope_guard.h"
#include "base/strings.h"
#include "platform/platform.h"
#include "tamsel/threading/await_callback.h"

namespace Velkor::Tamsel::Plugins {
namespace {

using Platform::StoreProduct;
using Platform::StorePurchaseFailure;
using Platform::StoreSetupFailure;

Ref<Platform::IStore> Store() {
    return Platform::Get<Platform::IStore>();
}

SetupStatus StatusOf(StoreSetupFailure reason) {
    switch (reason) {
        case StoreSetupFailure::PurchasingUnavailable:
            return SetupStatus::PurchasingUnavailable;
        case StoreSetupFailure::NoProductsAvailable:
            return SetupStatus::NoProductsAvailable;
        case StoreSetupFailure::AppNotKnown:
            return SetupStatus::AppNotKnown;
        default:
            return SetupStatus::Unknown;
    }
}

// The result is read only once the task has completed without being cancelled. A false answer lets
// Setup start afresh.
bool IsPendingOrOk(const Task<IapSetupResponse>& setup) {
    return !setup.IsCompleted() || (!setup.IsCancelled() && setup.Result().Ok);
}

// Runs out even after the store has answered; TrySetResult then changes nothing.
Task<> SetupTimerTimeout(TaskCompletionSource<IapSetupResponse> setup) {
    co_await Threading::VTask::WaitRealtime(IapManager::SetupTimeout);
    setup.TrySetResult(IapSetupResponse(SetupStatus::Timeout, "Velkor - Timeout"));
}

}  // namespace

// The entry is filed under its product's id, so a product with another id must not take its place.
void IapManager::PurchaseInProgress::UpdateProduct(const StoreProduct& product) {
    if (product.Id != Product.Id) {
        throw InvalidOperationError("produto invalido para atualizar " + product.Id + " " + Product.Id);
    }
    Product = product;
}

Task<> IapManager::InitializeStoreServices(const std::string& environment) {
    if (Store()->ServicesInitialized()) return CompletedTask();
    return Threading::AwaitCallback([&](const Action<>& done) { Store()->InitializeServices(environment, done); });
}

Task<IapSetupResponse> IapManager::Setup(const std::vector<IapProductData>& productsData,
                                         Weak<IIapManagerBridge> bridge) {
    // A call during a setup, or after a good one, shares its task, and its own products and bridge
    // are not used. After a failure, a time-out or a cancellation the setup is run again.
    if (SetupTaskCompletionSource_ && IsPendingOrOk(SetupTaskCompletionSource_->GetTask())) {
        return SetupTaskCompletionSource_->GetTask();
    }
    // The source has to exist before the store is started, because the store's callbacks complete
    // it and ReturnSetupTask throws without one.
    const auto setup = SetupTaskCompletionSource_.emplace(Threading::VTask::Token());
    Bridge_ = std::move(bridge);
    SetupTimerTimeout(setup);
    const auto definitions = Lists::Select(productsData, [](const IapProductData& product) {
        return Platform::StoreProductDefinition{product.Identificador, product.StoreProductId, product.Consumable};
    });
    Store()->Initialize(definitions, this);
    return setup.GetTask();
}

void IapManager::OnInitialized(const std::vector<StoreProduct>& products) {
    IapProductMap reported;
    for (const StoreProduct& product : products) {
        // Purchase accepts only ids recorded here. They are recorded even if the time-out has
        // already answered the setup.
        StoreProducts_[product.Id] = product;
        reported[product.Id] = New<IapProduct>(product.AvailableToPurchase, product.LocalizedPrice,
                                               product.LocalizedPriceString, product.IsoCurrencyCode);
    }
    ReturnSetupTask(IapSetupResponse(std::move(reported)));
}

void IapManager::OnInitializeFailed(StoreSetupFailure reason, const std::string& message) {
    ReturnSetupTask(IapSetupResponse(StatusOf(reason), message));
}

/// The first of the store's answer, its failure and the time-out wins.
void IapManager::ReturnSetupTask(IapSetupResponse response) {
    SetupTaskCompletionSource_.value().TrySetResult(std::move(response));
}

Task<IapPurchaseResponse> IapManager::Purchase(std::string productId, std::any purchaseData) {
    if (!StoreProducts_.contains(productId)) throw KeyNotFoundError("The store has not reported " + productId);
    // One purchase per product at a time, since entries are found by product id alone. The refusal
    // hands the caller's data back and leaves the running entry untouched.
    if (Purchases_.contains(productId)) {
        IapPurchaseResponse refusal(false, IapPurchaseStatus::SameProductPurchaseInProgress);
        refusal.PurchaseData = std::move(purchaseData);
        co_return refusal;
    }
    const TaskCompletionSource<IapPurchaseResponse> waiter(Threading::VTask::Token());
    // Filed before the store is asked, so that a callback finds the waiter. Only the id is known
    // until the store reports the product.
    Purchases_[productId] = {.Product = {.Id = productId}, .Data = std::move(purchaseData), .Waiter = waiter};
    Store()->InitiatePurchase(productId);
    co_return co_await waiter.GetTask();
}

void IapManager::ProcessPurchase(const StoreProduct& product) {
    // Adds an entry without waiter or data if the store reports a purchase that nobody started in
    // this run. An existing entry keeps both.
    PurchaseInProgress& purchase = Purchases_[product.Id];
    purchase.Product = product;
    CompleteBought(product.Id);
}

void IapManager::OnPurchaseDeferred(const StoreProduct& product) {
    // Ends the wait and removes the entry. If the payment goes through later, ProcessPurchase
    // makes a new entry without a waiter, and the result reaches the bridge instead.
    ReturnPurchaseTask(product.Id, true, IapPurchaseStatus::Pending);
}

void IapManager::OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason,
                                  const std::string& message) {
    ProcessFailure(product, reason, message);
}

void IapManager::ProcessFailure(const StoreProduct& product, StorePurchaseFailure reason, const std::string& message) {
    using enum StorePurchaseFailure;
    if (reason == DuplicateTransaction) {
        // With a receipt and an entry there is something to deliver and somebody to tell, so the
        // duplicate is treated as bought. Lacking either, it is a failure.
        if (product.HasReceipt() && Purchases_.contains(product.Id)) return ProcessDuplicate(product);
        Log::E(this,
               InvalidOperationError(product.HasReceipt()
                                         ? "Loja indicando compra duplicada enquanto o produto não está na nossa lista."
                                         : "Status de compra duplicada recebido sem recibo."));
        ReturnPurchaseTask(product.Id, false, IapPurchaseStatus::OtherIapError);
    } else if (reason == PaymentDeclined) {
        ReturnPurchaseTask(product.Id, true, IapPurchaseStatus::PaymentDeclined);
    } else if (reason == ExistingPurchasePending || reason == UserCancelled ||
               Strings::Contains(message, "pending purchase")) {
        // A purchase still pending from before is reported like a cancelled one, whether the store
        // says so by its reason or only in the message.
        ReturnPurchaseTask(product.Id, true, IapPurchaseStatus::UserCancelled);
    } else {
        ReturnPurchaseTask(product.Id, false, IapPurchaseStatus::OtherIapError);
    }
}

/// Buying again what is paid for but not confirmed brings back the first transaction.
void IapManager::ProcessDuplicate(const StoreProduct& product) {
    // Only the product is replaced, so the data and the waiter of the new attempt receive the
    // result of the old transaction.
    Purchases_[product.Id].UpdateProduct(product);
    CompleteBought(product.Id);
}

void IapManager::CompleteHeldPurchases() {
    // The ids are collected first, because CompleteBought may remove entries from the map that is
    // being walked.
    std::vector<std::string> paid;
    for (const auto& [productId, purchase] : Purchases_) {
        if (purchase.Product.HasReceipt()) paid.push_back(productId);
    }
    for (const std::string& productId : paid) CompleteBought(productId);
}

Task<> IapManager::CompleteBought(std::string productId) {
    PurchaseInProgress& purchase = Purchases_.at(productId);
    // Leaving here keeps the entry. One already under way is not sent twice, and one that can't be
    // delivered yet stays for CompleteHeldPurchases.
    if (purchase.Delivering || !Bridge_ || !Bridge_->CanDeliver()) co_return;
    // Set before the first wait, so that another call for the same product stops at the check
    // above.
    purchase.Delivering = true;
    // Every answer of the server carries the player's whole wallet and configuration, so a delivery waits until the
    // one before it has been answered: answers taken side by side may come in any order, and a late one would set
    // back what a newer one has brought.
    const Task<> before = LastDelivery_;
    const TaskCompletionSource<> delivered;
    LastDelivery_ = delivered.GetTask();
    // Completes this delivery's task on every way out, including an early return or an exception.
    // Otherwise the next delivery in the chain would wait for ever.
    const ScopeGuard passOn(delivered.Completer());
    co_await before;

    // The entry may have been finished and removed during the wait, which would also leave the
    // earlier reference dangling, so it is looked up again.
    const auto held = Purchases_.find(productId);
    if (held == Purchases_.end()) co_return;
    const StoreProduct product = held->second.Product;

    IapDelivery delivery;
    try {
        delivery = co_await Bridge_->Deliver(product, held->second.Data);
    } catch (...) {
        // The transaction stays open, for a retry or the next run.
        const auto failed = TakePurchase(productId);
        // With nobody waiting for the purchase, the error leaves through this task; otherwise it
        // goes to the waiter.
        if (!failed || !failed->HasTask()) throw;
        failed->Waiter->TrySetException(std::current_exception());
        co_return;
    }
    // A delivery that was not accepted is left unconfirmed, though its result is still passed on
    // below.
    if (delivery.Accepted) Store()->ConfirmPendingPurchase(product);
    ReturnPurchaseTask(productId, true, IapPurchaseStatus::Ok, std::move(delivery.Result));
}

// Removes the entry as it hands it over, so a purchase can be finished only once. Gives nothing
// for an id without an entry.
std::optional<IapManager::PurchaseInProgress> IapManager::TakePurchase(const std::string& productId) {
    auto entry = Purchases_.extract(productId);
    if (!entry) return std::nullopt;
    return std::move(entry.mapped());
}

void IapManager::ReturnPurchaseTask(const std::string& productId, bool ok, IapPurchaseStatus status, std::any result) {
    // Taken out before the waiter is told, so that the caller can buy the same product again
    // straight away.
    const auto purchase = TakePurchase(productId);
    IapPurchaseResponse response(ok, status);
    response.Data = std::move(result);
    if (purchase) response.PurchaseData = purchase->Data;
    if (purchase && purchase->HasTask()) {
        purchase->Waiter->TrySetResult(std::move(response));
    } else if (Bridge_) {
        Bridge_->InternalPurchaseWithoutRequestCallback(response);
    }
}

}  // namespace Velkor::Tamsel::Plugins
