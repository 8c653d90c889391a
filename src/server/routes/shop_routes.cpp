/*
 * Lists the shop's products and carries out purchases. A product holds coins, gems and at most one
 * lasting entitlement, and both handlers describe it from the same ProductEntry. Purchase checks
 * the request first, then records the transaction, and pays out only if that record is new.
 */
#include <algorithm>

#include "server/players.h"
#include "server/routes/routes.h"
#include "server/wallet.h"

namespace Velkor::Server {
namespace {

// A product grants one entitlement, so at most one of the flags compared with Grants is true.
// Lives and a time without advertisements are not sold, hence the fixed zeros.
Json ContentsJson(const ProductEntry& product) {
    return {{"Coins", product.Coins},
            {"Gemas", product.Gems},
            {"Vidas", 0},
            {"VidasInfinitas", product.Grants == Entitlement::InfiniteLives},
            {"NoAdsPermanente", product.Grants == Entitlement::NoAds},
            {"NoAdsDuration", TimeSpan::Zero().ToString()},
            {"MostPopular", product.MostPopular},
            {"Arcade", product.Grants == Entitlement::Ladder},
            {"PalavraSecreta", product.Grants == Entitlement::SecretWord},
            {"Marathon", product.Grants == Entitlement::Marathon},
            {"Consensus", product.Grants == Entitlement::Consensus},
            {"Zen", product.Grants == Entitlement::Zen}};
}

Json ProductJson(const Call& call, const ProductEntry& product) {
    // A product without an entitlement can be bought again and again; one with an entitlement is a
    // one-time offer.
    const bool consumable = product.Grants == Entitlement::None;
    return {{"Name", call.Translate(product.Name)},
            {"Identificador", product.Id},
            {"StoreProductId", product.Id},
            {"Consumable", consumable},
            {"Description", call.Translate(product.Name)},
            {"OneTimeOffer", !consumable},
            {"Acquired", call.Me().Has(product.Grants)},
            {"Extension", ContentsJson(product)},
            {"UsdBasePriceAnalyticsUseOnly", product.Usd}};
}

Json List(const Call& call) {
    return {{"Products",
             ArrayOf(call.Data.Products, [&](const ProductEntry& product) { return ProductJson(call, product); })}};
}

/// The store is simulated, so any receipt will do. A transaction that comes again is answered alike and pays nothing.
Json Purchase(const Call& call) {
    const auto product = std::ranges::find(call.Data.Products, call.Body.Text("productId"), &ProductEntry::Id);
    if (product == call.Data.Products.end()) throw Refusal("Unknown product.");
    const std::string transaction = call.Body.Text("transactionId");
    if (transaction.empty() || call.Body.Text("receipt").empty()) throw Refusal("The purchase has no receipt.");
    Account& me = call.Me();
    // This must come after the checks above, or a refused request would use up its transaction id.
    // A false result means the id was recorded before, and the payout is skipped.
    if (call.Saved.RecordPurchase(transaction, me.Id)) {
        Award(call, me, {.Coins = product->Coins, .Gems = product->Gems});
        // A new transaction for an entitlement the player already has still pays its coins and
        // gems, but adds no second entry.
        if (product->Grants != Entitlement::None && !me.Has(product->Grants))
            me.Entitlements.push_back(product->Grants);
    }
    // Describes what the product holds, not what this call paid, so a repeated transaction shows
    // the same amounts.
    const Json update = {{"Coins", product->Coins},
                         {"Gemas", product->Gems},
                         {"VidasInfinitas", product->Grants == Entitlement::InfiniteLives}};
    return Refreshed(
        call,
        {{"IdentificadoresComprados", Json::array({product->Id})}, {"NoAds", NoAdsJson(me)}, {"BankUpdate", update}});
}

}  // namespace

Routes ShopRoutes() {
    return {{"shop/list", List}, {"shop/purchase", Purchase, RouteKind::Once}};
}

}  // namespace Velkor::Server
