#include "quillo/service/shop/quillo_shop_service.h"

#include "quillo/domain/config/config.h"
#include "quillo/domain/config/no_ads_config.h"
#include "quillo/domain/custo/despesa.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/player/player_refresh.h"
#include "quillo/service/account/i_account_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/config/i_config_service.h"
#include "quillo/service/feature/i_feature_service.h"
#include "quillo/service/player/i_player_service.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

constexpr int PacksPerCurrency = 6;

/// The first pack that covers what is missing, or else the last, and then the first that holds more than that one.
std::vector<Ref<Product>> PacksFor(int missing, const std::vector<Ref<Product>>& packs, int ProductContents::* amount) {
    if (packs.empty()) return {};
    const auto firstWithAtLeast = [&](int wanted) {
        return Lists::FirstOrDefault(packs, [&](const Ref<Product>& pack) { return (*pack).*amount >= wanted; });
    };
    Ref<Product> covering = firstWithAtLeast(missing);
    if (!covering) covering = packs.back();
    if (const Ref<Product> larger = firstWithAtLeast((*covering).*amount + 1)) return {covering, larger};
    return {covering};
}

std::vector<Ref<Product>> ProductsFor(const Despesa& despesa, const ShopProductList& shop) {
    switch (despesa.DespesaType) {
        case DespesaType::Coins:
            return PacksFor(-despesa.NovoSaldo, shop.CoinsProductList, &ProductContents::Coins);
        case DespesaType::Gems:
            return PacksFor(-despesa.NovoSaldo, shop.GemsProductList, &ProductContents::Gemas);
        case DespesaType::Vidas:
            return {shop.VidasInfinitasProduct};
        default:
            throw ArgumentOutOfRangeError("despesa");
    }
}

}  // namespace

QuilloShopService::QuilloShopService(const ServiceUtils& serviceUtils,
                                     Weak<Tamsel::Analytics::IAnalyticsService> analyticsService)
    : BaseShopService(serviceUtils, std::move(analyticsService)) {}

std::vector<std::string> QuilloShopService::LocalProducts() const {
    std::vector<std::string> ids;
    for (const std::string prefix : {"quillo.coins.pack", "quillo.gems.pack"}) {
        for (int pack = 1; pack <= PacksPerCurrency; ++pack) ids.push_back(prefix + std::to_string(pack));
    }
    ids.insert(ids.end(), {NoAdsIdentifier, InfiniteLivesIdentifier, ZenModeIdentifier, ArcadeIdentifier,
                           MarathonIdentifier, ConsensusIdentifier, SecretWordIdentifier});
    return ids;
}

Task<ServiceResponse<Ref<ShopProductList>>> QuilloShopService::GetProducts() {
    const auto products = co_await InternalListProducts();
    co_return {products.Ok ? New<ShopProductList>(products.Data) : nullptr, products};
}

Task<ServiceResponse<QuilloShopService::Products>> QuilloShopService::GetProductsForDespesa(Ref<Despesa> despesa) {
    const auto shop = co_await GetProducts();
    co_return {shop.Ok ? ProductsFor(*despesa, *shop.Data) : Products(), shop};
}

Task<QuilloShopService::PurchaseResponse> QuilloShopService::Purchase(Ref<Product> product,
                                                                      SceneAnalyticsIdentifier purchaseOrigin,
                                                                      PurchaseSource purchaseSource) {
    const PurchaseData data{purchaseOrigin, purchaseSource, ToFeatureType(product->GameMode)};
    const PurchaseResponse response = co_await InternalPurchaseAsync(product->Id, data);
    AplicarPurchaseNoPlayer(response, false, data);
    co_return response;
}

void QuilloShopService::PurchaseWithoutRequestCallback(const PurchaseResponse& response, const PurchaseData& data) {
    AplicarPurchaseNoPlayer(response, true, data);
}

void QuilloShopService::AplicarPurchaseNoPlayer(const PurchaseResponse& response, bool silentPurchase,
                                                const PurchaseData& data) {
    const Ref<Domain::Purchase>& purchase = response.Data;
    if (response.Fail() || !purchase || purchase->Status != PurchaseStatus::Ok) return;

    const auto configService = GetService<IConfigService>();
    const Ref<Config> config = configService->Config();
    const bool hadNoAds = config && config->NoAdsConfig->Active;
    // The store hands over the payments still open as soon as it is set up, which the boot may do before the player,
    // the configuration or the features have come. A login still to come answers with the wallet; the configuration
    // and the features take what was bought when they come, since the server may have drawn the configuration up
    // before it took the payment.
    if (GetService<IAccountService>()->PlayerLocal())
        GetService<IPlayerService>()->UpdatePlayer(purchase->PlayerRefresh);
    if (config || purchase->NoAdsConfig->Active) configService->UpdateNoAdsConfig(purchase->NoAdsConfig);
    if (purchase->BankUpdate->VidasInfinitas) MarkBought(InfiniteLivesIdentifier);
    if (purchase->NoAdsConfig->Active && !hadNoAds) {
        if (config) config->NoAdsConfig->Activate();
        MarkBought(NoAdsIdentifier);
    }
    if (const FeatureType feature = FeaturePurchased(*purchase, data); feature != FeatureType::Unknown)
        GetService<IFeatureService>()->PurchaseFeature(feature);
    OnPurchaseCompleted.Invoke(purchase, silentPurchase);
}

FeatureType QuilloShopService::FeaturePurchased(const Domain::Purchase& purchase, const PurchaseData& data) const {
    if (data.FeaturePurchased != FeatureType::Unknown) return data.FeaturePurchased;
    // A payment that the store settles later comes without what the buyer passed along, but its mode is paid for all
    // the same.
    for (const Ref<Product>& product : AllShopProducts.value()) {
        if (product->GameModeProduct() && Lists::Contains(purchase.IdentificadoresComprados, product->Id))
            return ToFeatureType(product->GameMode);
    }
    return FeatureType::Unknown;
}

void QuilloShopService::MarkBought(const std::string& productId) const {
    for (const Ref<Product>& product : AllShopProducts.value()) {
        if (product->Id == productId) return product->SetComprado();
    }
}

QuilloShopService::Products QuilloShopService::ModelToProduct(const ProductModels& models,
                                                              const Tamsel::Plugins::IapProductMap& iapProducts) {
    Products products = Lists::Select(models, [&](const auto& model) { return model->ToDomain(iapProducts); });
    // Every load of the catalogue is shown grouped, so one that cannot be grouped is refused with its answer rather
    // than kept to fail each of them.
    ShopProductList{products};
    return products;
}

Ref<Domain::Purchase> QuilloShopService::ModelToPurchase(const Model::Response::QuilloPurchase& model) const {
    const Ref<Domain::Purchase> purchase = model.ToDomain();
    // Its refresh goes to the player once the payment is confirmed, so a refresh that the player would not take fails
    // the delivery now. A payment settled before the login is left to the login's answer, which holds the wallet.
    if (const auto player = GetService<IAccountService>()->PlayerLocal()) player->CheckRefresh(purchase->PlayerRefresh);
    return purchase;
}

Ref<Domain::Purchase> QuilloShopService::CreateFailedPurchase(PurchaseStatus status) const {
    return New<Domain::Purchase>(status);
}

void QuilloShopService::SendPurchaseAnalytics(const Products& products, const PurchaseData& data,
                                              const std::string& transactionId) {
    const auto analytics = GetService<IQuilloAnalyticsService>();
    for (const Ref<Product>& product : products) {
        analytics->shop_plan(product, data.PurchaseOrigin, transactionId);
        analytics->shop_plan2_product(product, data.PurchaseOrigin);
        analytics->iap_purchased(product, data.PurchaseOrigin, data.PurchaseSource, transactionId);
        analytics->in_app_purchase_firebase(product);
    }
}

}  // namespace Velkor::Quillo::Service
