#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "tamsel/plugins/iap/tamsel_product.h"

namespace Velkor::Quillo::Domain {

class NoAdsConfigResumo;
class PlayerRefresh;

using Tamsel::Plugins::PurchaseStatus;

/// What a purchase added to the wallet.
class PurchaseBankUpdate {
public:
    PurchaseBankUpdate() = default;
    PurchaseBankUpdate(int coins, int gems, bool vidasInfinitas);

    int Coins = 0;
    int Gems = 0;
    bool VidasInfinitas = false;
};
using IPurchaseBankUpdate = PurchaseBankUpdate;

/// The outcome of a purchase.
class Purchase : public Tamsel::Plugins::ITamselPurchase {
public:
    Purchase(Ref<Domain::PlayerRefresh> playerRefresh, Ref<NoAdsConfigResumo> noAdsConfig,
             Ref<PurchaseBankUpdate> bankUpdate);
    /// One that did not go through, and so has nothing but its status.
    explicit Purchase(PurchaseStatus status) : ITamselPurchase{status} {}

    Ref<Domain::PlayerRefresh> PlayerRefresh;
    Ref<NoAdsConfigResumo> NoAdsConfig;
    Ref<PurchaseBankUpdate> BankUpdate;
    /// The ids of the products that the server handed over for it.
    std::vector<std::string> IdentificadoresComprados;
};
using IPurchase = Purchase;

}  // namespace Velkor::Quillo::Domain
