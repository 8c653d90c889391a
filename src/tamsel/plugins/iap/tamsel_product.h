#pragma once

#include <string>

#include "base/decimal.h"
#include "base/enum.h"

namespace Velkor::Tamsel::Plugins {

/// A product of the catalogue, with the price that the platform's store asks for it.
struct ITamselProduct {
    bool AvailableToPurchase = false;
    std::string Id;  ///< The game server's.
    std::string StoreProductId;
    std::string Name;
    std::string Description;
    Decimal Price;
    std::string DisplayPrice;
    std::string IsoCurrencyCode;
    bool Consumable = true;
    bool OneTimeOffer = false;
    bool Acquired = false;
    double UsdBasePriceAnalyticsUseOnly = -1;
};

/// How a purchase ended, as the game sees it.
NAMED_ENUM(PurchaseStatus, Ok = 0, NativeStoreFailed, InternalApiFailed, UserCancelled, Pending);

/// What every game's purchase has.
struct ITamselPurchase {
    PurchaseStatus Status;
};

}  // namespace Velkor::Tamsel::Plugins
