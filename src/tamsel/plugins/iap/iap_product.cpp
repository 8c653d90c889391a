#include "tamsel/plugins/iap/iap_product.h"

#include "base/strings.h"

namespace Velkor::Tamsel::Plugins {

IapProduct::IapProduct(bool availableToPurchase, Decimal localizedPrice, std::string localizedPriceString,
                       std::string isoCurrencyCode)
    : AvailableToPurchase(availableToPurchase),
      LocalizedPrice(localizedPrice),
      LocalizedPriceString(std::move(localizedPriceString)),
      IsoCurrencyCode(std::move(isoCurrencyCode)) {
    if (Strings::IsBlank(IsoCurrencyCode)) {
        throw InvalidOperationError("isoCurrencyCode invalido, provavelmente o produto não foi cadastrado ainda");
    }
}

}  // namespace Velkor::Tamsel::Plugins
