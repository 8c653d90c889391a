/*
 * Converts the shop's answer into the domain's Purchase. The player refresh, the ad settings and
 * the wallet change become null when absent, while the bought ids are always copied over.
 */
#include "quillo/service/model/shop/quillo_purchase.h"

#include "base/field_table.h"
#include "quillo/service/model/config/no_ads_config.h"
#include "quillo/service/model/player/player.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(PurchaseBankUpdate, (), Coins, Gemas, VidasInfinitas);
FIELD_TABLE(QuilloPurchase, (), IdentificadoresComprados, PlayerRefresh, NoAds, BankUpdate);

Ref<Domain::PurchaseBankUpdate> PurchaseBankUpdate::ToDomain() const {
    return New<Domain::PurchaseBankUpdate>(Coins, Gemas, VidasInfinitas);
}

Ref<Domain::Purchase> QuilloPurchase::ToDomain() const {
    const auto purchase =
        New<Domain::Purchase>(ToDomainOrNull(PlayerRefresh), ToDomainOrNull(NoAds), ToDomainOrNull(BankUpdate));
    // Set afterwards, as the constructor call takes only the three optional parts; without this
    // line the bought ids would be lost.
    purchase->IdentificadoresComprados = IdentificadoresComprados;
    return purchase;
}

}  // namespace Velkor::Quillo::Service::Model::Response
