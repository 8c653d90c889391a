#pragma once

#include <optional>
#include <string>

#include "quillo/domain/shop/product.h"
#include "quillo/service/model/conversion.h"
#include "tamsel/plugins/iap/iap_product.h"

namespace Velkor::Quillo::Service::Model::Response {

/// What a product grants, in the very fields of the domain.
struct ProductBundleExtension : IApiModel, Domain::ProductContents {
    REFLECTED(ProductBundleExtension);
};

/// An entry of the catalogue.
struct Product : IApiModel {
    REFLECTED(Product);
    /// The price and its currency are the store's; throws KeyNotFoundError for a product that the store did not report.
    Ref<Domain::Product> ToDomain(const Tamsel::Plugins::IapProductMap& iapProducts) const;

    std::optional<std::string> Name;
    std::string Identificador;
    std::string StoreProductId;
    bool Consumable = false;
    std::optional<std::string> Description;
    bool OneTimeOffer = false;
    bool Acquired = false;
    Ref<ProductBundleExtension> Extension;
    double UsdBasePriceAnalyticsUseOnly = 0;
};

}  // namespace Velkor::Quillo::Service::Model::Response
