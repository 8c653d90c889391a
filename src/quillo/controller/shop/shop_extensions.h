#pragma once

#include "quillo/domain/premio/premio.h"
#include "quillo/service/text/text_key.h"
#include "quillo/view/shop/shop_card_views.h"

namespace Velkor::Quillo::Domain {
class Product;
}

namespace Velkor::Quillo::Controller {

namespace ShopCardExtentions {

/// Throws for a product that has no look.
View::ShopCardView::ProductPack ToViewState(const Domain::Product& product);
/// The digits in the last part of the id: 3 for "quillo.coins.pack3". Throws FormatError when there are none.
int GetPackNumber(const Domain::Product& product);

}  // namespace ShopCardExtentions

/// Both throw ArgumentOutOfRangeError for anything but coins and gems.
namespace ShopExtensions {

View::ShopCardRewardedView::RewardType ToViewRewardType(Domain::PremioType type);
Service::TextKey ToRewardTittle(Domain::PremioType type);

}  // namespace ShopExtensions

}  // namespace Velkor::Quillo::Controller
