/*
 * Sorts shop products into sections and keeps track of when special offers were shown. Products
 * are made from their contents by one helper, and the shop is built from a whole list at once, so
 * a catalogue that breaks its rules fails in the constructor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "quillo/domain/shop/product.h"
#include "quillo/domain/util/date_time_extensions.h"

namespace Velkor::Quillo::Domain {
namespace {

using namespace testing;

Ref<Product> Selling(const ProductContents& contents, bool consumable = true) {
    return New<Product>(Tamsel::Plugins::ITamselProduct{.Consumable = consumable}, contents);
}

TEST(Shop, SortsTheCatalogueIntoSections) {
    const auto lives = Selling({.VidasInfinitas = true}, false);
    const auto noAds = Selling({.NoAdsPermanente = true}, false);
    const auto bundle = Selling({.Coins = 100, .Gemas = 5});
    // Sold with two modes and gems, it is listed under both gems and game modes, and its own mode
    // is Marathon, not Consensus.
    const auto modes = Selling({.Gemas = 50, .Marathon = true, .Consensus = true});
    const ShopProductList shop({lives, bundle, modes, noAds});
    EXPECT_THAT(shop.CoinsProductList, ElementsAre(bundle));
    EXPECT_THAT(shop.GemsProductList, ElementsAre(bundle, modes));
    EXPECT_THAT(shop.GameModesProducts, ElementsAre(modes));
    EXPECT_EQ(modes->GameMode, GameMode::Marathon);
    EXPECT_EQ(shop.GetProductFromOffer(OfferType::NoAds), noAds);
    // The special products are mandatory and unique: the first list has no product against ads,
    // the second has the one for lives twice.
    EXPECT_THROW(ShopProductList({lives, bundle}), InvalidOperationError);
    EXPECT_THROW(ShopProductList({lives, lives, noAds}), InvalidOperationError);

    bundle->SetComprado();
    noAds->SetComprado();
    // Buying marks only the permanent product as acquired; a consumable stays open to be bought
    // again.
    EXPECT_TRUE(noAds->Acquired && !bundle->Acquired);
}

TEST(Offers, AreRegisteredOnceAndSpacedByCalendarDays) {
    OfferData offers;
    const DateTime lateAtNight(2025, 1, 31, 23, 59);
    // Showing an offer before the offers are registered is an error. Registering again adds none,
    // so two remain.
    EXPECT_THROW(offers.UpdateOfferShown(OfferType::NoAds, lateAtNight), InvalidOperationError);
    offers.UpdateOfferProducts({});
    offers.UpdateOfferShown(OfferType::NoAds, lateAtNight);
    offers.UpdateOfferProducts({});
    EXPECT_THAT(offers.OfferProducts, SizeIs(2));
    // Two minutes after 23:59 is the next calendar day, so one day has passed, and it is also the
    // next month.
    EXPECT_EQ(DateTimeExtensions::DaysPassedFrom(lateAtNight.AddMinutes(2), offers.LastTimeShow()), 1);
    EXPECT_FALSE(DateTimeExtensions::IsWithinCurrentMonth(lateAtNight, lateAtNight.AddMinutes(2)));
}

}  // namespace
}  // namespace Velkor::Quillo::Domain
