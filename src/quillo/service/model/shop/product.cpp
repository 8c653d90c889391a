/*
 * Merges a catalogue entry with the store's own record of the same product. The catalogue gives
 * the names, flags and contents; the store gives availability, price and currency. The checks run
 * in order, and the first one that fails stops the conversion before a product is made.
 */
#include "quillo/service/model/shop/product.h"

#include "base/field_table.h"
#include "quillo/domain/util/checks.h"

namespace Velkor::Quillo::Service::Model::Response {

FIELD_TABLE(ProductBundleExtension, (), Coins, Gemas, Vidas, VidasInfinitas, NoAdsPermanente, NoAdsDuration,
            MostPopular, Arcade, PalavraSecreta, Marathon, Consensus, Zen);
FIELD_TABLE(Product, (), Name, Identificador, StoreProductId, Consumable, Description, OneTimeOffer, Acquired,
            Extension, UsdBasePriceAnalyticsUseOnly);

Ref<Domain::Product> Product::ToDomain(const Tamsel::Plugins::IapProductMap& iapProducts) const {
    // Checked before the lookup, so an empty id is reported as such and not as a product unknown
    // to the store.
    const auto found = iapProducts.find(Domain::NotEmpty(Identificador, "id"));
    if (found == iapProducts.end()) throw KeyNotFoundError("The store did not report the product " + Identificador);
    // Refers into iapProducts without copying, so the map must stay unchanged until the listing is
    // built.
    const Tamsel::Plugins::IapProduct& store = *found->second;

    const Tamsel::Plugins::ITamselProduct listing{
        .AvailableToPurchase = store.AvailableToPurchase,
        .Id = Identificador,
        .StoreProductId = Domain::NotEmpty(StoreProductId, "storeProductId"),
        .Name = Required(Name, "name"),
        .Description = Required(Description, "description"),
        .Price = store.LocalizedPrice,
        // A price button without its price would sell blind.
        .DisplayPrice = Domain::NotEmpty(store.LocalizedPriceString, "displayPrice"),
        .IsoCurrencyCode = Domain::NotEmpty(store.IsoCurrencyCode, "isoCurrencyCode"),
        .Consumable = Consumable,
        .OneTimeOffer = OneTimeOffer,
        .Acquired = Acquired,
        .UsdBasePriceAnalyticsUseOnly = UsdBasePriceAnalyticsUseOnly,
    };
    // The extension passes as the domain's contents because it derives from them; the entry has to
    // come with one.
    return New<Domain::Product>(listing, *Extension);
}

}  // namespace Velkor::Quillo::Service::Model::Response
