/*
 * Reports shop, purchase and reward events, with facts gathered from the product, the prize or the
 * local player. CurrenciesReceived, for a prize, and shop_plan, for a product, both end in
 * currency_received, which sends one event for one currency. Wallet figures are read from the
 * local player's bank while an event is built, so they depend on whether the caller has already
 * credited the purchase or prize.
 */
#include "base/strings.h"
#include "quillo/domain/liga/player_liga.h"
#include "quillo/domain/player/player_local.h"
#include "quillo/domain/premio/premiacao_recebida.h"
#include "quillo/domain/shop/product.h"
#include "quillo/service/analytics/analytics_mappings.h"
#include "quillo/service/analytics/i_analytics_events_service.h"
#include "quillo/service/analytics/i_tracker_context.h"
#include "quillo/service/analytics/quillo_analytics_service.h"
#include "quillo/service/analytics/shared_facts.h"

namespace Velkor::Quillo::Service {

using namespace Domain;

namespace {

using Key = AnalyticsKeys;

/// The share of a price that is left after the store's fee.
constexpr Decimal RevenueNetValuePercent(7, 1);

Facts ProductFacts(const Product& product) {
    return {Key::product_id(product.Id), Key::coins_received(product.Coins), Key::gems_received(product.Gemas)};
}

/// "quillo.gems.pack2" gives "gemspack2".
std::string EventNameOf(const Product& product) {
    // The prefix has to go first: once the dots are removed, "quillo." would no longer match and
    // the name would keep "quillo" at its front.
    return Strings::Replace(Strings::Replace(product.Id, "quillo.", ""), ".", "");
}

std::string ItemTypeOf(const Product& product) {
    // This test comes first, so a pack with endless lives or permanent ad removal is a
    // "subscription" even if it also holds gems. Whatever is left and is not a gems product counts
    // as "coins".
    if (product.VidasInfinitas || product.NoAdsPermanente) return "subscription";
    return product.GemsProduct() ? "gems" : "coins";
}

}  // namespace

// The prize must not be null, but the match may be: shop_plan passes nullptr, so the game mode
// lookup has to cope with a currency that was not won in a match.
void QuilloAnalyticsService::currency_received(const Ref<Premio>& premio, CurrencyReceivedOrigin itemOrigin,
                                               const Ref<PartidaIdentificavel>& partida) {
    // This event's extras give their numbers in quotes.
    const PlayerBank& bank = *context_->PlayerLocal()->Bank;
    const std::string wallet = CreateExtraParams({
        {"current_coins", std::to_string(bank.Coins())},
        {"current_gems", std::to_string(bank.Gems())},
        {"current_lives", std::to_string(bank.Vidas())},
    });
    // The mode travels in extra_params, apart from the wallet in user_extra_params.
    const std::string mode =
        CreateExtraParams({{"game_mode", std::to_string(GetGameModeAnalyticsIdentifier(partida))}});
    Send(Catalogue::currency_received,
         {Key::currency_type(EnumName(premio->Tipo)), Key::currency_amount(premio->Quantidade),
          Key::item_origin(EnumName(itemOrigin)), Key::user_extra_params(wallet), Key::extra_params(mode)});
}

// A prize with both coins and gems sends two events, coins first. A null prize sends none, and
// other kinds of prize, such as XP, are not reported here.
void QuilloAnalyticsService::CurrenciesReceived(const Ref<Premiacao>& premiacao, CurrencyReceivedOrigin origin,
                                                const Ref<PartidaIdentificavel>& partida) {
    if (!premiacao) return;
    if (premiacao->PossuiPremiosDeCoins()) currency_received(premiacao->PremioDeCoins(), origin, partida);
    if (premiacao->PossuiPremiosDeGems()) currency_received(premiacao->PremioDeGems(), origin, partida);
}

void QuilloAnalyticsService::modal_empty_lives(EmptyLivesModalOptions option) {
    Send(Catalogue::modal_empty_lives, Key::modal_options(EnumName(option)));
}

void QuilloAnalyticsService::modal_no_ads_clicked(NoAdsModalOptions option) {
    Send(Catalogue::modal_no_ads_clicked, Key::modal_options(EnumName(option)));
}

void QuilloAnalyticsService::shop_plan(const Ref<Product>& product, SceneAnalyticsIdentifier origin,
                                       const std::string&) {
    Send(Catalogue::shop_plan,
         {Key::origin(EnumName(origin)), ProductFacts(*product), Key::af_currency(product->IsoCurrencyCode),
          Key::af_revenue(product->Price * RevenueNetValuePercent), Key::gross_revenue(product->Price)});
    // A product that holds 100 gems and no coins sends a single currency_received, for the gems;
    // the amount check keeps empty currencies out. These events follow the shop_plan event itself.
    const auto receive = [&](PremioType type, int amount) {
        if (amount > 0) currency_received(New<Premio>(type, amount), CurrencyReceivedOrigin::Shop, nullptr);
    };
    receive(PremioType::Coins, product->Coins);
    receive(PremioType::Gems, product->Gemas);
}

void QuilloAnalyticsService::shop_plan2_product(const Ref<Product>& product, SceneAnalyticsIdentifier origin) {
    // Track is called directly here to pass a third argument, the name built from the product's
    // id. The origin goes out as a number, where shop_plan sends its name.
    analyticsEventsService_->Track(Catalogue::shop_plan2_product,
                                   {Key::origin_number(static_cast<int>(origin)), ProductFacts(*product)},
                                   EventNameOf(*product));
}

void QuilloAnalyticsService::iap_purchased(const Ref<Product>& product, SceneAnalyticsIdentifier origin,
                                           PurchaseSource source, const std::string& transactionId) {
    const auto player = context_->PlayerLocal();
    // The player's standing is packed into one parameter instead of separate keys. Amounts stay
    // numbers here, unlike the quoted ones in currency_received.
    const std::string extras = CreateExtraParams({
        {"origin", EnumName(origin)},
        {"coins_received", product->Coins},
        {"gems_received", product->Gemas},
        {"level", player->Level->CurrentLevel},
        {"liga", EnumName(player->Liga->Tier)},
        {"rank", player->Liga->Rank},
        {"current_coins", player->Bank->Coins()},
        {"current_gems", player->Bank->Gems()},
    });
    Send(Catalogue::iap_purchased,
         {Key::purchase_transaction_id(transactionId), Key::purchase_currency(product->IsoCurrencyCode),
          Key::purchase_revenue(product->Price.ToDouble()), Key::purchase_source(EnumName(source)),
          Key::purchase_item_type(ItemTypeOf(*product)), Key::product_id(product->Id), Key::user_extra_params(extras)});
}

// The subscription flag comes from Consumable, not from ItemTypeOf, so a non-consumable product
// gives 1 here whatever item type iap_purchased reports for it. The introductory price repeats the
// normal one.
void QuilloAnalyticsService::in_app_purchase_firebase(const Ref<Product>& product) {
    const double price = product->Price.ToDouble();
    Send(Catalogue::in_app_purchase_firebase,
         {Key::product_id(product->Id), Key::price(price), Key::currency(product->IsoCurrencyCode), Key::quantity(1),
          Key::subscription(product->Consumable ? 0 : 1), Key::free_trial(0), Key::introductory_price(price)});
}

void QuilloAnalyticsService::shop_offer(const Ref<Product>& product, SceneAnalyticsIdentifier source, bool completed) {
    Send(Catalogue::shop_offer, {Key::product_id(product->Id), Key::shop_offer_source(EnumName(source)),
                                 Key::shop_offer_accepted(completed ? 1 : 0)});
}

// The prize must hold the single amounts, because the doubling happens here: 50 coins with
// doubleReceived are reported as 100. A prize that was doubled beforehand would be counted twice
// over. A null prize still sends the event, with zero earnings.
void QuilloAnalyticsService::daily_reward_collected(bool dailyReceived, bool doubleReceived,
                                                    const Ref<PremiacaoRecebida>& premiacao) {
    Send(Catalogue::daily_reward_collected, {Key::daily_reward(dailyReceived), Key::daily_reward_double(doubleReceived),
                                             EarningsFacts(premiacao, doubleReceived ? 2 : 1)});
}

}  // namespace Velkor::Quillo::Service
