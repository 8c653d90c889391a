/*
 * Turns rows of text into store products: a lookup that misses gives an empty row, which the
 * conversion accepts and reports as a product with nothing but its id.
 */
#include "platform/desktop/store_listing.h"

#include "base/lists.h"

namespace Velkor::Platform {

TextMap FindListing(const std::vector<TextMap>& listings, const std::string& storeSpecificId) {
    return Lists::FirstOrDefault(listings, [&](const TextMap& row) { return row.At("Id") == storeSpecificId; });
}

StoreProduct ListedProduct(const std::string& productId, const TextMap& listing, const Culture& culture) {
    if (listing.empty()) return {.Id = productId};
    const std::string& price = listing.At("Usd");
    // Parsed before the text is chosen, so a malformed price throws in every culture.
    const Decimal amount = Decimal::Parse(price);
    return {productId, true, amount, culture.Name.empty() ? "$" + price : culture.PriceText(price, "USD"), "USD"};
}

}  // namespace Velkor::Platform
