/*
 * Builds the result of a purchase that went through. Its status is Ok and its three parts must be
 * present, whereas the constructor that takes only a status leaves them null.
 */
#include "quillo/domain/shop/purchase.h"

#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Domain {

// Zero is accepted, for a purchase that adds no coins or gems.
PurchaseBankUpdate::PurchaseBankUpdate(int coins, int gems, bool vidasInfinitas)
    : Coins(NotNegative(coins, "coins")), Gems(NotNegative(gems, "gems")), VidasInfinitas(vidasInfinitas) {}

Purchase::Purchase(Ref<Domain::PlayerRefresh> playerRefresh, Ref<NoAdsConfigResumo> noAdsConfig,
                   Ref<PurchaseBankUpdate> bankUpdate)
    : ITamselPurchase{PurchaseStatus::Ok},
      PlayerRefresh(NotNull(std::move(playerRefresh), "playerRefresh")),
      NoAdsConfig(NotNull(std::move(noAdsConfig), "noAdsConfig")),
      BankUpdate(NotNull(std::move(bankUpdate), "bankUpdate")) {}

}  // namespace Velkor::Quillo::Domain
