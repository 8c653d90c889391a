/*
 * Joins the server's catalogue with the store's prices and delivers paid purchases to the server.
 * LoadCatalogue fetches the list, sets up the store and fills AllShopProducts as its last step.
 * IapManager then calls back into Deliver with each bought product, and the result travels through
 * it as a std::any until ToPurchaseResponse unpacks it. A catalogue has to be loaded before a
 * delivery, because Deliver looks up the bought products in it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/field_table.h"
#include "base/lists.h"
#include "tamsel/plugins/iap/shop_service_core.h"
#include "tamsel/service/api_caller.h"
#include "tamsel/service/models.h"

namespace Velkor::Tamsel::Plugins {

/// The answer of shop/list.
template <class TProductModel>
struct ProductListModel : Service::IApiModel {
    INLINE_FIELD_TABLE(ProductListModel, (), Products);

    std::vector<Ref<TProductModel>> Products;
};

/// The base of a game's shop: it joins the server's catalogue with the store's prices, and buys through the store.
/// TPurchaseData travels with a purchase, and is a default one for a purchase that the store reports on its own.
template <class TProductModel, class TPurchaseModel, class TProduct, class TPurchase, class TPurchaseData>
class BaseShopService : public ShopServiceCore {
public:
    using ShopServiceCore::ShopServiceCore;

    // It is the list's presence that counts: a load that succeeded with no products is ready too.
    bool Ready() const override { return AllShopProducts.has_value(); }

protected:
    using ProductModels = std::vector<Ref<TProductModel>>;
    using Products = std::vector<Ref<TProduct>>;
    using PurchaseResponse = Service::ServiceResponse<Ref<TPurchase>>;

    /// The ids that this version of the game can sell. The catalogue's others are left out.
    virtual std::vector<std::string> LocalProducts() const = 0;
    // The map holds only what the store reported, so a model may have no entry in it.
    virtual Products ModelToProduct(const ProductModels& models, const IapProductMap& iapProducts) = 0;
    virtual Ref<TPurchase> ModelToPurchase(const TPurchaseModel& model) const = 0;
    // Supplies the purchase that goes with each unsuccessful response, so that a response has one
    // either way.
    virtual Ref<TPurchase> CreateFailedPurchase(PurchaseStatus status) const = 0;
    virtual void PurchaseWithoutRequestCallback(const PurchaseResponse& response, const TPurchaseData& data) = 0;
    virtual void SendPurchaseAnalytics(const Products& products, const TPurchaseData& data,
                                       const std::string& transactionId) = 0;

    // A failed load leaves an earlier list in place, so the response may carry a failure together
    // with products. With no list yet, it carries an empty one.
    Task<Service::ServiceResponse<Products>> InternalListProducts() {
        const auto load = co_await InternalLoadProductsAndInitNativeStore();
        co_return {AllShopProducts.value_or(Products()), load};
    }

    Task<PurchaseResponse> InternalPurchaseAsync(std::string productId, TPurchaseData purchaseData) {
        co_return ToPurchaseResponse(co_await PurchaseInStore(productId, purchaseData));
    }

    /// An error on the way is logged, and the callback is then not called.
    Task<> InternalPurchase(std::string productId, TPurchaseData purchaseData, Action<PurchaseResponse> callback) {
        callback(co_await InternalPurchaseAsync(productId, purchaseData));
    }

    /// Absent until a load has succeeded.
    std::optional<Products> AllShopProducts;

private:
    Task<Service::ServiceResponse<>> LoadCatalogue() override {
        const auto answer =
            co_await ApiCaller->template Call<ProductListModel<TProductModel>>(ShopServiceEndPointCode::ShopList);
        if (answer.Fail()) co_return answer;
        // The store's services have to be up before Setup asks the store for its products.
        co_await Plugins::IapManager::InitializeStoreServices(TamselSettings->Environment);

        const std::vector<std::string> sold = LocalProducts();
        // Read as the answer's conversion, so that a list or a product that the answer leaves out fails the load.
        const auto kept = answer.Convert([&](const ProductListModel<TProductModel>& record) {
            // With "a" and "b" sold here and "a" and "c" in the catalogue, only "a" goes on to the
            // store.
            return Lists::Where(record.Products, [&](const Ref<TProductModel>& model) {
                return Lists::Contains(sold, model->Identificador);
            });
        });
        if (kept.Fail()) co_return kept;
        // Refers into kept, which lives in the coroutine's frame and so outlasts the wait for
        // Setup.
        const ProductModels& models = kept.Data;
        const auto productsData = Lists::Select(models, [](const Ref<TProductModel>& model) {
            return IapProductData{model->Identificador, model->StoreProductId, model->Consumable};
        });
        const IapSetupResponse setup = co_await IapManager->Setup(productsData, this);
        if (setup.Fail()) co_return SetupFailure(setup);
        const auto products = answer.Convert([&](const auto&) { return this->ModelToProduct(models, setup.Data); });
        if (products.Fail()) co_return products;
        // Reached only when every step has succeeded, so a failure on the way never makes the shop
        // ready.
        AllShopProducts = products.Data;
        co_return answer;
    }

    // The first value of the result tells IapManager whether to confirm the transaction with the
    // store. It is false when the call fails and also when its answer can't be converted, so the
    // transaction then stays open.
    Task<IapDelivery> Deliver(Platform::StoreProduct product, std::any purchaseData) override {
        Service::HttpData request;
        request.AddField("productId", product.Id)
            .AddField("transactionId", product.TransactionId)
            .AddField("receipt", product.Receipt);
        const auto answer =
            co_await ApiCaller->template Call<TPurchaseModel>(ShopServiceEndPointCode::ShopPurchase, request);
        if (answer.Fail()) {
            co_return {false, PurchaseResponse(CreateFailedPurchase(PurchaseStatus::InternalApiFailed), answer)};
        }
        const auto converted = answer.Convert([this](const TPurchaseModel& record) { return ModelToPurchase(record); });
        if (converted.Fail()) {
            co_return {false, PurchaseResponse(CreateFailedPurchase(PurchaseStatus::InternalApiFailed), converted)};
        }
        const Ref<TPurchase>& purchase = converted.Data;
        // The server's answer decides what was bought, and it may name several products for one
        // purchase. Each one found in the catalogue counts as revenue.
        const Products bought = Lists::Where(*AllShopProducts, [&](const Ref<TProduct>& each) {
            return Lists::Contains(answer.Record->IdentificadoresComprados, each->Id);
        });
        for (const Ref<TProduct>& each : bought) TrackRevenueEarned(*each);
        SendPurchaseAnalytics(bought, DataOrDefault(purchaseData), product.TransactionId);
        // The any has to hold exactly a PurchaseResponse, the type that ToPurchaseResponse casts
        // back to.
        co_return {true, PurchaseResponse(purchase, answer)};
    }

    void InternalPurchaseWithoutRequestCallback(const IapPurchaseResponse& response) override {
        PurchaseWithoutRequestCallback(ToPurchaseResponse(response), DataOrDefault(response.PurchaseData));
    }

    PurchaseResponse ToPurchaseResponse(const IapPurchaseResponse& response) const {
        // Ok says that the delivery came to an end, not that the server accepted it. A refusal is
        // inside Data, with its own status and failed purchase.
        if (response.Status == IapPurchaseStatus::Ok) return std::any_cast<PurchaseResponse>(response.Data);
        const auto outcome = UnpaidOutcome(response);
        return {CreateFailedPurchase(outcome.Data), outcome};
    }

    // Empty data belongs to a purchase that the store reported on its own. Data of any type other
    // than TPurchaseData makes the cast throw.
    static TPurchaseData DataOrDefault(const std::any& data) {
        return data.has_value() ? std::any_cast<TPurchaseData>(data) : TPurchaseData();
    }
};

}  // namespace Velkor::Tamsel::Plugins
