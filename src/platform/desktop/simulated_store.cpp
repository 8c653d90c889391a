/*
 * Simulates a store whose open payments are kept in the phone's state, so they outlast the running
 * game. Initialize stores the listener, the definitions and the listings, on which the later calls
 * rely. InitiatePurchase ends in a payment, a deferral or a failure, and a deferral becomes a
 * payment through the approve command. Pay writes the transaction and reports it, and
 * ConfirmPendingPurchase closes it. News reaches the listener through Tell, after the call that
 * caused it has returned.
 */
#include "base/files.h"
#include "base/guid.h"
#include "base/lists.h"
#include "platform/desktop/phone_words.h"
#include "platform/desktop/simulated_phone.h"
#include "platform/desktop/store_listing.h"
#include "platform/i_device.h"
#include "platform/i_store.h"

namespace Velkor::Platform {
namespace {

constexpr const char* ListingsFile = "phone/store_listings.json";

/// A store in which no money changes hands. A product's transaction is open from the payment until the game confirms
/// it: meanwhile it is reported at every set-up, and buying the product again brings it back instead of charging twice.
class SimulatedStore : public StandIn, public IStore {
public:
    explicit SimulatedStore(SimulatedPhone& phone) : StandIn(phone) {
        phone.AddSwitch("store", {"succeed", "fail", "silent", "no-products", "unknown-app"});
        // The two extra positions are handled in InitiatePurchase itself, before Decide is asked
        // for one of the usual outcomes.
        phone.AddOutcomeSwitch("purchase", true, {"deferred", "declined"});
        phone.AddCommand({"store approve", "PRODUCT", "let a deferred payment go through",
                          Bind(this, [this](const Words& words) { Approve(words[0]); })});
        phone.AddCommand({"store wake", "", "answer a set-up that was met with silence",
                          Bind(this, [this] { Later(Bind(this, &SimulatedStore::ReportInitialized)); })});
    }

    void OnAppStop() override {
        servicesInitialized_ = false;
        listener_ = nullptr;
    }

    bool ServicesInitialized() const override { return servicesInitialized_; }

    void InitializeServices(const std::string& environment, Action<> onComplete) override {
        Phone->Record().Add("store", "services", {{"environment", environment}});
        servicesInitialized_ = true;
        Later(std::move(onComplete));
    }

    void Initialize(const std::vector<StoreProductDefinition>& products, Weak<IStoreListener> listener) override {
        Phone->Record().Add("store", "set-up");
        listener_ = std::move(listener);
        definitions_ = products;
        listings_ = ParseRows(Files::Read(AssetRoots().front() / ListingsFile));

        const std::string position = Phone->Switch("store");
        // "silent" matches none of these tests, so the set-up ends without a report until "store
        // wake" sends one.
        if (position == "succeed") return Later(Bind(this, &SimulatedStore::ReportInitialized));
        if (position == "fail") return FailSetup(StoreSetupFailure::PurchasingUnavailable);
        if (position == "no-products") return FailSetup(StoreSetupFailure::NoProductsAvailable);
        if (position == "unknown-app") return FailSetup(StoreSetupFailure::AppNotKnown);
    }

    void InitiatePurchase(const std::string& productId) override {
        using enum StorePurchaseFailure;
        // The open transaction is looked up before the switch, so no position of it can cause a
        // second payment. The failure carries the product with its transaction and receipt, which
        // is how the game gets the purchase back.
        if (Paid().Get(productId)) return FailPurchase(productId, DuplicateTransaction);
        if (Deferred().Get(productId)) return FailPurchase(productId, ExistingPurchasePending);
        if (Phone->Switch("purchase") == "declined") return FailPurchase(productId, PaymentDeclined);
        if (Phone->Switch("purchase") == "deferred") return Defer(productId);

        const Sheet sheet{Listing(productId).At("Title"),
                          PhoneWord("nothing_charged"),
                          {PhoneWord("buy_for", Product(productId).LocalizedPriceString), PhoneWord("let_it_fail"),
                           PhoneWord("cancel")}};
        const Action<Outcome> conclude = Bind(this, [this, productId](Outcome outcome) {
            if (outcome == Outcome::Succeed) return Pay(productId);
            FailPurchase(productId, outcome == Outcome::Cancel ? UserCancelled : Unknown);
        });
        Phone->Decide("purchase", conclude, sheet);
    }

    void ConfirmPendingPurchase(const StoreProduct& product) override {
        // An absent transaction never equals an id, so confirming twice does nothing. An outdated
        // product does not close a newer transaction either, because the ids differ.
        if (Paid().Get(product.Id) != product.TransactionId) return;
        Paid().Remove(product.Id);
        Phone->Record().Add("store", "confirmed " + product.Id);
    }

private:
    // By product: the id of its open transaction, and whether a payment is still to come.
    PhoneState& Paid() const { return Phone->State("store_paid"); }
    // Only the presence of an entry counts here; the text stored with it is not read.
    PhoneState& Deferred() const { return Phone->State("store_deferred"); }

    /// Empty for a product that the store does not list.
    TextMap Listing(const std::string& productId) const {
        const auto definition =
            Lists::FirstOrDefault(definitions_, [&](const auto& each) { return each.Id == productId; });
        return FindListing(listings_, definition.StoreSpecificId);
    }

    StoreProduct Product(const std::string& productId) const {
        StoreProduct product = ListedProduct(productId, Listing(productId), Get<IDevice>()->LocaleCulture());
        // A product that cannot be bought gets no transaction or receipt, even if a payment is
        // open, and so is not reported as paid at set-up.
        if (!product.AvailableToPurchase) return product;
        if (const auto transaction = Paid().Get(productId)) {
            product.TransactionId = *transaction;
            // The receipt is derived from the transaction: the id "T1" gives "simulated:store:T1".
            product.Receipt = "simulated:store:" + *transaction;
        }
        return product;
    }

    void Tell(Action<IStoreListener&> news) {
        // The weak reference is copied now and tested when the news is due. A listener that has
        // gone by then is skipped, and news already under way still goes to the old listener after
        // a new set-up.
        Later([listener = listener_, news] {
            if (listener) news(*listener.Lock());
        });
    }

    void ReportInitialized() {
        const auto products = Lists::Select(definitions_, [&](const auto& each) { return Product(each.Id); });
        // OnInitialized is queued before the open purchases, so that the game knows its products
        // when ProcessPurchase names one of them.
        Tell([products](IStoreListener& listener) { listener.OnInitialized(products); });
        for (const StoreProduct& product : products) {
            if (product.HasReceipt()) ReportPaid(product);
        }
    }

    void ReportPaid(const StoreProduct& product) {
        Tell([product](IStoreListener& listener) { listener.ProcessPurchase(product); });
    }

    void FailSetup(StoreSetupFailure reason) {
        Tell(
            [reason](IStoreListener& listener) { listener.OnInitializeFailed(reason, std::string(EnumName(reason))); });
    }

    void FailPurchase(const std::string& productId, StorePurchaseFailure reason) {
        // The product is captured as it is now, including an open transaction, not as it will be
        // when the listener is told.
        Tell([product = Product(productId), reason](IStoreListener& listener) {
            listener.OnPurchaseFailed(product, reason, std::string(EnumName(reason)));
        });
    }

    void Defer(const std::string& productId) {
        Deferred().Set(productId, "awaited");
        Phone->Record().Add("store", "deferred " + productId);
        Tell([product = Product(productId)](IStoreListener& listener) { listener.OnPurchaseDeferred(product); });
    }

    void Approve(const std::string& productId) {
        if (!Deferred().Get(productId)) throw ArgumentError("no payment for " + productId + " was deferred");
        // A leftover entry would make the next purchase of this product fail with
        // ExistingPurchasePending, even after this one is confirmed.
        Deferred().Remove(productId);
        Pay(productId);
    }

    void Pay(const std::string& productId) {
        // The transaction must be stored first, since Product reads it from there to fill in the
        // receipt that is reported below.
        Paid().Set(productId, Guid::NewGuid().ToString());
        Phone->Record().Add("store", "paid " + productId);
        ReportPaid(Product(productId));
    }

    bool servicesInitialized_ = false;
    Weak<IStoreListener> listener_;
    std::vector<StoreProductDefinition> definitions_;
    std::vector<TextMap> listings_;
};

const bool Registered = RegisterStandIn<SimulatedStore, IStore>();

}  // namespace
}  // namespace Velkor::Platform
