#pragma once

#include <vector>

#include "base/ref.h"
#include "base/time_span.h"
#include "quillo/domain/gameplay/game_mode.h"
#include "quillo/domain/offer/offer_data.h"
#include "tamsel/plugins/iap/tamsel_product.h"

namespace Velkor::Quillo::Domain {

/// What buying a product grants.
class ProductContents {
public:
    bool CoinProduct() const { return Coins != 0; }
    bool GemsProduct() const { return Gemas != 0; }

    int Coins = 0;
    int Gemas = 0;
    int Vidas = 0;
    bool VidasInfinitas = false;
    bool NoAdsPermanente = false;
    TimeSpan NoAdsDuration;
    bool MostPopular = false;

    // The modes that it unlocks.
    bool Arcade = false;
    bool PalavraSecreta = false;
    bool Marathon = false;
    bool Consensus = false;
    bool Zen = false;
};

/// An item of the shop: its listing in the store, and its contents.
class Product : public Tamsel::Plugins::ITamselProduct, public ProductContents {
public:
    Product() = default;
    Product(const ITamselProduct& listing, const ProductContents& contents);

    bool GameModeProduct() const { return GameMode != Domain::GameMode::Unknown; }

    /// A consumable product stays on sale.
    void SetComprado();

    Domain::GameMode GameMode = Domain::GameMode::Unknown;  ///< The one that it is sold as.
};
using IProduct = Product;

/// The catalogue, sorted into the shop's sections.
class ShopProductList {
public:
    /// Exactly one product must grant infinite lives, and exactly one must remove ads for good.
    explicit ShopProductList(const std::vector<Ref<Product>>& shopProducts);

    /// Null for an unknown offer.
    Ref<Product> GetProductFromOffer(OfferType offerType) const;

    Ref<Product> VidasInfinitasProduct;
    Ref<Product> NoAdsPermanenteProduct;
    std::vector<Ref<Product>> GameModesProducts;
    std::vector<Ref<Product>> CoinsProductList;
    std::vector<Ref<Product>> GemsProductList;
};
using IShopProductList = ShopProductList;

}  // namespace Velkor::Quillo::Domain
