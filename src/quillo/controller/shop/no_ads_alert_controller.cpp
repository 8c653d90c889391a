/*
 * Offers one product, the permanent removal of ads, beside a button to the shop, and reports to
 * analytics which way out the player took. Show() opens the alert and then starts loading the
 * product, so the buy card appears only when the products have arrived. The flags EscolheuAlgo_
 * and FoiPraLoja_ tell Close() that a choice was made.
 */
#include "quillo/controller/shop/no_ads_alert_controller.h"

#include "base/field_table.h"
#include "quillo/controller/shop/purchase_handler.h"
#include "quillo/controller/shop/shop_card_controllers.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/domain/shop/product.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"

namespace Velkor::Quillo::Controller {

using Option = Domain::NoAdsModalOptions;

FIELD_TABLE(NoAdsAlertController, (BaseShopAlertController), RemoverAnunciosCard_);

Task<> NoAdsAlertController::Show(SceneId origin, Action<> openShop) {
    Open(origin, nullptr);
    Button_->Init(Bind(this, [this, openShop] { GoToShop(openShop); }), AudioManager_);
    // Created after Open(), which initialises the loading controller handed over here.
    PurchaseHandler_ =
        New<PurchaseHandler>(this, origin, Domain::PurchaseSource::NoAdsAlert, ContainerLoadingController_);
    const Task<> closed = BaseAlertController::Show();
    LoadProduct();
    return closed;
}

Task<> NoAdsAlertController::LoadProduct() {
    const auto products = co_await PurchaseHandler_->GetShopProducts();
    if (!products) co_return;
    ProductsArea_->SetActive(true);
    RemoverAnunciosCard_->Init(0, AudioManager_, products->NoAdsPermanenteProduct,
                               Bind(this, &NoAdsAlertController::Comprar));
}

void NoAdsAlertController::GoToShop(const Action<>& openShop) {
    openShop();
    // Set before Close(), which would otherwise report Fechar on top of Loja.
    FoiPraLoja_ = true;
    Tracker()->modal_no_ads_clicked(Option::Loja);
    Close();
}

void NoAdsAlertController::Comprar(const Ref<Domain::Product>& product, Action<bool> callback) {
    Tracker()->modal_no_ads_clicked(Option::Comprar);
    PurchaseHandler_->RealizaCompraComResetApp(product, std::move(callback),
                                               Bind(this, [this] { EscolheuAlgo_ = true; }));
}

Task<> NoAdsAlertController::Close() {
    // Reports a dismissal only for a visible alert left without a choice, so a second Close() on a
    // hidden one adds nothing.
    if (!Hidden() && !EscolheuAlgo_ && !FoiPraLoja_) Tracker()->modal_no_ads_clicked(Option::Fechar);
    return BaseShopAlertController::Close();
}

}  // namespace Velkor::Quillo::Controller
