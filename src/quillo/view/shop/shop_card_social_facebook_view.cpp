/*
 * Switches the card between its offer, made of the footer and the coins, and the connected mark,
 * never showing both.
 */
#include "quillo/view/shop/shop_card_social_facebook_view.h"

#include "base/field_table.h"

namespace Velkor::Quillo::View {

FIELD_TABLE(ShopCardSocialFacebookView, (Component), Footer_, Connected_, Coins_);

void ShopCardSocialFacebookView::SetConnected(bool connected) {
    Footer_->SetActive(!connected);
    Coins_->SetActive(!connected);
    Connected_->SetActive(connected);
}

}  // namespace Velkor::Quillo::View
