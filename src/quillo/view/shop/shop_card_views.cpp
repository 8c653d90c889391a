/*
 * Dresses the shop's cards and the lifetime-product modal for the product they offer. A product is
 * turned into a layout by its enum value or name, the icon is set up after that, and simple on and
 * off switches handle tags, prices and timers. The classes that use layout changers list in
 * OnValidate the layouts these must have, so a new product needs a layout as well as an enum
 * value. SetActiveBagItem only passes the call on to the icon.
 */
#include "quillo/view/shop/shop_card_views.h"

#include "base/field_table.h"
#include "quillo/view/design_system/ds_views.h"
#include "quillo/view/premio/icon_setup_view.h"
#include "quillo/view/widgets/counter_views.h"
#include "tamsel/corvex/design_system/ds_image_solid.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"

namespace Velkor::Quillo::View {

using Tamsel::Corvex::RequireLayouts;

FIELD_TABLE(ShopCardView, (Component), PackIconLayoutChanger_, CurrencyIconLayoutChanger_, PopularTag_, Background_,
            BackgroundHeader_, IconSetupView_, RegularBackgroundColor_, RegularHeaderBackgroundColor_,
            MostPopularBackgroundColor_, MostPopularHeaderBackgroundColor_);

void ShopCardView::SetUpShopCard(ProductPack pack, bool showPopularTag) {
    SetUpGameModeShopCard(pack);
    // This leans on the order of ProductPack: the coin packs are 0 to 5, so CoinsPack4 gives the
    // coin, while GemsPack1, which is 6, and every later value give the gem. A new coin pack has
    // to stand before CoinsPack6.
    CurrencyIconLayoutChanger_->ChangeTo(pack <= ProductPack::CoinsPack6 ? "Currency/Coin" : "Currency/Gem");
    SetPopular(showPopularTag);
}

void ShopCardView::SetPopular(bool popular) {
    PopularTag_->SetActive(popular);
    // Both colours are set for either case, so a card that is used again loses its popular look.
    // Each SetColor is followed by UpdateDesign on the same box.
    Background_->SetColor(popular ? MostPopularBackgroundColor_ : RegularBackgroundColor_, {});
    Background_->UpdateDesign();
    BackgroundHeader_->SetColor(popular ? MostPopularHeaderBackgroundColor_ : RegularHeaderBackgroundColor_, {});
    BackgroundHeader_->UpdateDesign();
}

void ShopCardView::SetUpGameModeShopCard(ProductPack pack) {
    PackIconLayoutChanger_->ChangeTo(pack);
    IconSetupView_->Setup();
}

void ShopCardView::SetActiveBagItem() {
    IconSetupView_->SetBagItemActive();
}

void ShopCardView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts<ProductPack>(problems, PackIconLayoutChanger_);
    // The currency icon may be absent on a game mode's card, as SetUpGameModeShopCard does not
    // touch it. SetUpShopCard does need it.
    if (CurrencyIconLayoutChanger_)
        RequireLayouts(problems, CurrencyIconLayoutChanger_, {"Currency/Coin", "Currency/Gem"});
}

FIELD_TABLE(ShopCardLifeTimePurchaseView, (Component), SparklesView_, (NoAdsBg_, Optional),
            (InfiniteLivesBg_, Optional), PriceText_, PurchasedText_, IconDsLayoutChanger_, IconSetupView_);

void ShopCardLifeTimePurchaseView::SetLifeTimeView(LifeTimeProduct product) {
    // A card may have only one of the backgrounds or neither. Where both exist, just the one of
    // the product is shown.
    if (NoAdsBg_) NoAdsBg_->SetActive(product == LifeTimeProduct::NoAds);
    if (InfiniteLivesBg_) InfiniteLivesBg_->SetActive(product == LifeTimeProduct::InfiniteLives);
    IconDsLayoutChanger_->ChangeTo(product);
    SparklesView_->ShowSparkles();
    IconSetupView_->Setup();
}

void ShopCardLifeTimePurchaseView::SetLifeTimePurchased(bool purchased) {
    // The price and the purchased text take the same decision from opposite sides, so one of them
    // is always on.
    PriceText_->SetActive(!purchased);
    PurchasedText_->SetActive(purchased);
}

void ShopCardLifeTimePurchaseView::SetActiveBagItem() {
    IconSetupView_->SetBagItemActive();
}

void ShopCardLifeTimePurchaseView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts<LifeTimeProduct>(problems, IconDsLayoutChanger_);
}

FIELD_TABLE(ShopCardRewardedView, (Component), SparklesView_, RewardCurrencyIcon_, WatchButton_, NewOfferTimer_);

void ShopCardRewardedView::SetRewardedLayout(RewardType type, bool ready) {
    constexpr const char* CurrencyGroup = "1";
    // The image ids run against the enum: gems are "0" here but 1 in RewardType, so the value
    // cannot be used as the id. An undefined type leaves the icon as it was.
    if (IsDefined(type)) RewardCurrencyIcon_->ShowImage(CurrencyGroup, type == RewardType::GemsReward ? "0" : "1");
    WatchButton_->SetActive(ready);
    NewOfferTimer_->SetActive(!ready);
    SparklesView_->ShowSparkles();
}

FIELD_TABLE(ModalIapLifetimeView, (Component), ModalLayoutChanger_, ButtonIcon_, IconSetupView_, ModalKinemator_);

// The name has to be one of the two that OnValidate checks, since both layout changers receive it
// unaltered. The Intro comes last, so the modal enters already dressed for its product.
void ModalIapLifetimeView::Show(const std::string& productName) {
    ModalLayoutChanger_->ChangeTo(productName);
    ButtonIcon_->ChangeTo(productName);
    IconSetupView_->Setup();
    ModalKinemator_->PlayAnimation(KinemationPreset::Intro);
}

void ModalIapLifetimeView::SetActiveBagItem() {
    IconSetupView_->SetBagItemActive();
}

void ModalIapLifetimeView::Hide() {
    ModalKinemator_->PlayAnimation(KinemationPreset::Outro);
}

void ModalIapLifetimeView::OnValidate(std::vector<std::string>& problems) {
    RequireLayouts(problems, ModalLayoutChanger_, {"NoAds", "InfiniteLives"});
    RequireLayouts(problems, ButtonIcon_, {"NoAds", "InfiniteLives"});
}

}  // namespace Velkor::Quillo::View
