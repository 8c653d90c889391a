#include "fuzz/entries.h"
#include "platform/desktop/phone_state.h"
#include "platform/desktop/store_listing.h"
#include "quillo/service/model/shop/product.h"
#include "tamsel/plugins/iap/iap_product.h"

namespace Velkor::Fuzz {

using Quillo::Service::Model::Response::Product;
using Quillo::Service::Model::Response::ProductBundleExtension;

bool ReadStoreListings(std::string_view bytes) {
    try {
        const std::vector<Platform::TextMap> listings = Platform::ParseRows(bytes);
        // The game asks for every product that the store lists, and for one that it does not.
        std::vector<Platform::StoreProductDefinition> definitions{{"unlisted", "quillo.unlisted"}};
        for (const Platform::TextMap& row : listings) {
            if (const std::string* id = row.Find("Id"))
                definitions.push_back({"p" + std::to_string(definitions.size()), *id});
        }

        for (const auto& definition : definitions) {
            // As the store reports the product, and as the shop then joins it to its catalogue entry.
            const Platform::StoreProduct product =
                Platform::ListedProduct(definition.Id, Platform::FindListing(listings, definition.StoreSpecificId));
            if (product.IsoCurrencyCode.empty()) continue;
            const Tamsel::Plugins::IapProductMap reported{
                {product.Id, New<Tamsel::Plugins::IapProduct>(product.AvailableToPurchase, product.LocalizedPrice,
                                                              product.LocalizedPriceString, product.IsoCurrencyCode)}};
            Product entry;
            entry.Name = "Pack";
            entry.Description = "Coins";
            entry.Identificador = definition.Id;
            entry.StoreProductId = definition.StoreSpecificId;
            entry.Extension = New<ProductBundleExtension>();
            entry.ToDomain(reported);
        }
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace Velkor::Fuzz
