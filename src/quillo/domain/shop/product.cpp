/*
 * Joins a store listing with what it grants, and sorts the finished products into sections. The
 * mode is worked out once, on construction, and the mode section relies on it. Sections are chosen
 * independently, so a product with both coins and gems is in both lists.
 */
#include "quillo/domain/shop/product.h"

#include "base/lists.h"

namespace Velkor::Quillo::Domain {

namespace {

// The first flag set wins, so the order matters: a bundle with Arcade and Marathon counts as
// Ladder. Unknown marks a product that unlocks no mode.
GameMode FirstModeOf(const ProductContents& contents) {
    if (contents.Zen) return GameMode::Zen;
    if (contents.Arcade) return GameMode::Ladder;
    if (contents.Marathon) return GameMode::Marathon;
    if (contents.PalavraSecreta) return GameMode::SecretWord;
    if (contents.Consensus) return GameMode::Consensus;
    return GameMode::Unknown;
}

}  // namespace

Product::Product(const ITamselProduct& listing, const ProductContents& contents)
    : ITamselProduct(listing), ProductContents(contents), GameMode(FirstModeOf(contents)) {}

void Product::SetComprado() {
    // A consumable is never marked here, so it can be bought again.
    if (!Consumable) Acquired = true;
}

ShopProductList::ShopProductList(const std::vector<Ref<Product>>& shopProducts)
    : VidasInfinitasProduct(Lists::Single(shopProducts, &Product::VidasInfinitas)),
      NoAdsPermanenteProduct(Lists::Single(shopProducts, &Product::NoAdsPermanente)),
      GameModesProducts(Lists::Where(shopProducts, &Product::GameModeProduct)),
      CoinsProductList(Lists::Where(shopProducts, &Product::CoinProduct)),
      GemsProductList(Lists::Where(shopProducts, &Product::GemsProduct)) {}

Ref<Product> ShopProductList::GetProductFromOffer(OfferType offerType) const {
    switch (offerType) {
        case OfferType::InfiniteLives:
            return VidasInfinitasProduct;
        case OfferType::NoAds:
            return NoAdsPermanenteProduct;
        default:
            return nullptr;
    }
}

}  // namespace Velkor::Quillo::Domain
