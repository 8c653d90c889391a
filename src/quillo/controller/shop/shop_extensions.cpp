/*
 * Maps domain products and reward types to the enum values and text keys that the shop's cards
 * show. Coin and gem products take their look from the number in their id, the rest from a flag or
 * from their game mode. A value with no matching look throws instead of falling back on a default,
 * so a new kind of product needs a branch here before it can be shown.
 */
#include "quillo/controller/shop/shop_extensions.h"

#include <cctype>
#include <charconv>
#include <string>

#include "base/errors.h"
#include "quillo/domain/shop/product.h"

namespace Velkor::Quillo::Controller {

using Domain::GameMode;
using Domain::PremioType;
using Pack = View::ShopCardView::ProductPack;
using RewardType = View::ShopCardRewardedView::RewardType;

namespace {

// The arithmetic in NumberedPack relies on the view's enum listing each currency's six packs in a
// row, in ascending order.
constexpr int PacksPerCurrency = 6;
constexpr const char* InvalidPack = "ProductPack number invalid";

// Pack 1 is `first` itself, so number 3 from CoinsPack1 gives CoinsPack1 + 2. The range check
// keeps 0 or 7 from landing on an enumerator that belongs to something else.
Pack NumberedPack(Pack first, int number) {
    if (number < 1 || number > PacksPerCurrency) throw Error(InvalidPack);
    return static_cast<Pack>(static_cast<int>(first) + number - 1);
}

}  // namespace

// The first match wins: the game mode is looked at only when the product is neither a currency
// pack, infinite lives nor the removal of ads.
Pack ShopCardExtentions::ToViewState(const Domain::Product& product) {
    if (product.CoinProduct()) return NumberedPack(Pack::CoinsPack1, GetPackNumber(product));
    if (product.GemsProduct()) return NumberedPack(Pack::GemsPack1, GetPackNumber(product));
    if (product.VidasInfinitas) return Pack::InfiniteLives;
    if (product.NoAdsPermanente) return Pack::NoAds;
    switch (product.GameMode) {
        case GameMode::Zen:
            return Pack::Zen;
        case GameMode::Marathon:
            return Pack::Marathon;
        case GameMode::Ladder:
            return Pack::Arcade;
        case GameMode::SecretWord:
            return Pack::PalavraSecreta;
        case GameMode::Consensus:
            return Pack::Consensus;
        default:
            throw Error(InvalidPack);
    }
}

int ShopCardExtentions::GetPackNumber(const Domain::Product& product) {
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole id is searched for
    // digits.
    std::string digits = product.Id.substr(product.Id.rfind('.') + 1);
    // All digits of the part are joined, so "pack1b2" would read as 12. The unsigned char
    // parameter matters because isdigit is undefined for negative values.
    std::erase_if(digits, [](unsigned char each) { return !std::isdigit(each); });
    int number = 0;
    // An empty string and a number too large for int both set an error code here, so both end in
    // FormatError.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        throw FormatError(product.Id);
    return number;
}

RewardType ShopExtensions::ToViewRewardType(PremioType type) {
    if (type == PremioType::Coins) return RewardType::CoinsReward;
    if (type == PremioType::Gems) return RewardType::GemsReward;
    throw ArgumentOutOfRangeError("type");
}

// Going through ToViewRewardType makes unsupported types throw, which leaves gems as the one case
// for the item text.
Service::TextKey ShopExtensions::ToRewardTittle(PremioType type) {
    return ToViewRewardType(type) == RewardType::CoinsReward ? Service::TextKey::shop_rewarded_ad_coins
                                                             : Service::TextKey::shop_rewarded_ad_item;
}

}  // namespace Velkor::Quillo::Controller
