#pragma once

#include <string>
#include <vector>

#include "base/culture.h"
#include "platform/i_store.h"
#include "platform/text_map.h"

namespace Velkor::Platform {

/// The row of the listings whose "Id" is the store's id of a product; empty when there is none.
TextMap FindListing(const std::vector<TextMap>& listings, const std::string& storeSpecificId);

/// A product as the simulated store reports it, from its row of the listings: "Id", "Title" and the "Usd" price, which
/// it shows as the device's culture writes prices ("$0.99" in the invariant one). An empty row stands for a product
/// that the store does not list, which cannot be bought. Throws FormatError for a price that is not a number.
StoreProduct ListedProduct(const std::string& productId, const TextMap& listing,
                           const Culture& culture = Culture::Invariant());

}  // namespace Velkor::Platform
