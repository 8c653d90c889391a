#pragma once

#include <map>
#include <string>

#include "base/decimal.h"
#include "base/ref.h"

namespace Velkor::Tamsel::Plugins {

/// What the platform's store reports of one product.
class IapProduct {
public:
    IapProduct() = default;
    /// A store gives no currency for a product that it does not know, which throws InvalidOperationError.
    IapProduct(bool availableToPurchase, Decimal localizedPrice, std::string localizedPriceString,
               std::string isoCurrencyCode);

    bool AvailableToPurchase = false;
    Decimal LocalizedPrice;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
};
using IIapProduct = IapProduct;

/// By the products' ids.
using IapProductMap = std::map<std::string, Ref<IapProduct>>;

}  // namespace Velkor::Tamsel::Plugins
