/*
 * Checks that a store product built from a text map shows its price in the device's culture, while
 * the amount and the currency code stay the same in all of them.
 */
#include "platform/desktop/store_listing.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/strings.h"

namespace Velkor::Platform {
namespace {

TEST(StoreListingTest, ShowsThePriceAsTheDevicesCultureWritesItAndKeepsItsAmount) {
    const TextMap listing{{"Id", "coins.pack1"}, {"Title", "250 coins"}, {"Usd", "1234.99"}};
    // The amount is above one thousand so that the grouping sign shows too; the culture with the
    // empty name writes none.
    for (const auto& [culture, shown] : {std::pair{"", "$1234.99"},
                                         {"en-US", "$1,234.99"},
                                         {"de-DE", "1.234,99 $"},
                                         {"ru-RU", "1 234,99 $"},
                                         {"pt-BR", "US$ 1.234,99"}}) {
        const StoreProduct product = ListedProduct("quillo.coins.pack1", listing, Culture::FromName(culture));
        EXPECT_EQ(Strings::Replace(product.LocalizedPriceString, "\u00a0", " "), shown) << culture;
        EXPECT_EQ(product.LocalizedPrice.ToString(), "1234.99") << culture;
        EXPECT_EQ(product.IsoCurrencyCode, "USD");
    }
    EXPECT_FALSE(ListedProduct("quillo.gone", {}, Culture::FromName("de-DE")).AvailableToPurchase);
    // "1,99" would be a valid number in German, yet it is refused under de-DE: the culture shapes
    // the output and not the reading.
    EXPECT_THROW(ListedProduct("quillo.coins.pack1", {{"Usd", "1,99"}}, Culture::FromName("de-DE")), FormatError);
}

}  // namespace
}  // namespace Velkor::Platform
