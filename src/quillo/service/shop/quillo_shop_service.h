/*
 * Fits the generic shop base to this game's types, with `PurchaseData` as the record that
 * accompanies a purchase. Callers use the public methods to list products and buy one. The private
 * overrides supply the game's side: local product ids, conversion between models and domain
 * objects, failed purchases and analytics. The last private helpers turn a purchase into its
 * effect on the player.
 */
#pragma once

#include "quillo/domain/feature/feature.h"
#include "quillo/service/model/shop/product.h"
#include "quillo/service/model/shop/quillo_purchase.h"
#include "quillo/service/shop/i_quillo_shop_service.h"
#include "tamsel/plugins/iap/base_shop_service.h"

namespace Velkor::Quillo::Service {

/// What travels with one purchase through the store.
struct PurchaseData {
    // Starts as `Unknown`, as do the other fields, so a default-made record is valid and simply
    // says that nothing is known.
    Domain::SceneAnalyticsIdentifier PurchaseOrigin = Domain::SceneAnalyticsIdentifier::Unknown;
    Domain::PurchaseSource PurchaseSource = Domain::PurchaseSource::Unknown;
    /// `Unknown` for a product that unlocks none.
    Domain::FeatureType FeaturePurchased = Domain::FeatureType::Unknown;
};

class QuilloShopService
    : public Tamsel::Plugins::BaseShopService<Model::Response::Product, Model::Response::QuilloPurchase,
                                              Domain::Product, Domain::Purchase, PurchaseData>,
      public virtual IQuilloShopService {
public:
    // These are plain character pointers, so `==` between two of them compares addresses. Compare
    // them with a `std::string`, such as the argument of `MarkBought`, to compare the text.
    static constexpr const char* NoAdsIdentifier = "quillo.noads";
    static constexpr const char* InfiniteLivesIdentifier = "quillo.infinitelives";
    static constexpr const char* ZenModeIdentifier = "quillo.unlocked.zen";
    static constexpr const char* ArcadeIdentifier = "quillo.unlocked.arcade";
    static constexpr const char* MarathonIdentifier = "quillo.unlocked.marathon";
    static constexpr const char* ConsensusIdentifier = "quillo.unlocked.consensus";
    static constexpr const char* SecretWordIdentifier = "quillo.unlocked.secretword";

    // Analytics comes in as a `Weak`, so the shop does not own it.
    QuilloShopService(const ServiceUtils& serviceUtils, Weak<Tamsel::Analytics::IAnalyticsService> analyticsService);

    bool ProductsReady() const override { return Ready(); }
    Task<ServiceResponse<Ref<Domain::ShopProductList>>> GetProducts() override;
    Task<ServiceResponse<Products>> GetProductsForDespesa(Ref<Domain::Despesa> despesa) override;
    // The last two arguments match the first two fields of `PurchaseData`. The third field, the
    // feature, is not passed in and has to be worked out from the purchase.
    Task<PurchaseResponse> Purchase(Ref<Domain::Product> product, Domain::SceneAnalyticsIdentifier purchaseOrigin,
                                    Domain::PurchaseSource purchaseSource) override;

private:
    std::vector<std::string> LocalProducts() const override;
    // Takes the server's models and the plug-in's product map together, since a domain product
    // draws on both. Unlike `ModelToPurchase` it is not const, so an implementation may change the
    // object's state.
    Products ModelToProduct(const ProductModels& models, const Tamsel::Plugins::IapProductMap& iapProducts) override;
    Ref<Domain::Purchase> ModelToPurchase(const Model::Response::QuilloPurchase& model) const override;
    // Has only a status to work with, so no transaction details can be expected in the result.
    Ref<Domain::Purchase> CreateFailedPurchase(Domain::PurchaseStatus status) const override;
    void PurchaseWithoutRequestCallback(const PurchaseResponse& response, const PurchaseData& data) override;
    void SendPurchaseAnalytics(const Products& products, const PurchaseData& data,
                               const std::string& transactionId) override;

    void AplicarPurchaseNoPlayer(const PurchaseResponse& response, bool silentPurchase, const PurchaseData& data);
    // This class declares no fields of its own and the method is const, so the mark is kept
    // elsewhere.
    void MarkBought(const std::string& productId) const;
    /// The mode that the purchase opens, or `Unknown`.
    Domain::FeatureType FeaturePurchased(const Domain::Purchase& purchase, const PurchaseData& data) const;
};

}  // namespace Velkor::Quillo::Service
