/*
 * Fills the alert with the name of the product being bought and picks the picture layout that
 * matches it. Coin and gem packs get their layout from a number in the product id, and other
 * products from their content.
 */
#include "quillo/controller/alert/pending_purchase_alert_controller.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "base/field_table.h"
#include "quillo/domain/shop/product.h"
#include "quillo/engine/text/text_controller.h"

namespace Velkor::Quillo::Controller {

FIELD_TABLE(PendingPurchaseAlertController, (Engine::QuilloBaseAlertController), DescriptionText_, AlertView_);

namespace {

using Layout = View::PendingPurchaseAlertView::Product;

/// A pack's number is the digits in the last part of its id, as in "quillo.gems.pack2".
Layout PackLayout(std::string name, std::string_view id) {
    // An id without a dot is used whole: rfind gives npos, and adding 1 wraps it round to 0.
    const std::string_view lastPart = id.substr(id.rfind('.') + 1);
    std::ranges::copy_if(lastPart, std::back_inserter(name), [](unsigned char each) { return std::isdigit(each); });
    // With "GemsPack" and an id ending in "pack2" the name looked up is "GemsPack2". A name that
    // Layout doesn't have falls back to NoAds instead of failing.
    return ParseEnum<Layout>(name).value_or(Layout::NoAds);
}

}  // namespace

Layout PendingPurchaseAlertController::LayoutFor(const Domain::Product& product) {
    if (product.CoinProduct()) return PackLayout("CoinsPack", product.Id);
    if (product.GemsProduct()) return PackLayout("GemsPack", product.Id);
    return product.VidasInfinitas ? Layout::InfiniteLives : Layout::NoAds;
}

void PendingPurchaseAlertController::Show(const Ref<Domain::Product>& product, Action<> onClose) {
    DescriptionText_->SetTextKey(Service::TextKey::alert_pending_purchase_description, {product->Name});
    Init(/*canClose=*/true, std::move(onClose));
    BaseAlertController::Show();
    AlertView_->Setup(LayoutFor(*product));
}

}  // namespace Velkor::Quillo::Controller
