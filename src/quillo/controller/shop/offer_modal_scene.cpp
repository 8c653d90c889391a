/*
 * Shows a single shop offer as a modal and reports whether it was bought or declined. DidAppear()
 * loads the products, picks the offer and sets up ModalIapLifeTimeController, whose buttons call
 * back into the scene to report and to close. A purchase is reported in one of two places: the
 * removal of ads in Buy() itself, and the others in OnOverlayExit() when the prize overlay has
 * returned its result. CloseModal() does nothing until navigation is allowed.
 */
#include "quillo/controller/shop/offer_modal_scene.h"

#include "base/field_table.h"
#include "base/logging.h"
#include "engine/render/screen.h"
#include "quillo/controller/premio/premio_scene_data.h"
#include "quillo/controller/shop/purchase_handler.h"
#include "quillo/domain/shop/product.h"
#include "quillo/engine/general/button_controller.h"
#include "quillo/engine/text/text_controller.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/ads/placement_services.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/offer/i_offer_service.h"
#include "quillo/view/shop/shop_card_views.h"

namespace Velkor::Quillo::Controller {

using namespace Service;
using Domain::OfferType;

namespace {

constexpr float DpPerInch = 160;

}  // namespace

FIELD_TABLE(ModalIapLifeTimeController, (Component), ModalIapLifetimeView_, BuyButton_, CloseButton_, BuyButtonText_);

void ModalIapLifeTimeController::Init(const Handle<Engine::IAudioManager>& audioManager, OfferType offerType,
                                      const Ref<Domain::Product>& product, Ref<PurchaseHandler> purchaseHandler,
                                      Action<> close, Action<bool> sendAnalytics) {
    OfferType_ = offerType;
    Product_ = product;
    PurchaseHandler_ = std::move(purchaseHandler);
    BuyButton_->Init(Bind(this, [this, sendAnalytics] { Buy(sendAnalytics); }), audioManager);
    BuyButtonText_->SetText(product->DisplayPrice);
    const auto decline = [close, sendAnalytics] {
        sendAnalytics(false);
        close();
    };
    CloseButton_->Init(decline, audioManager);
}

void ModalIapLifeTimeController::Buy(const Action<bool>& sendAnalytics) {
    ModalIapLifetimeView_->SetActiveBagItem();
    // No callback here: the scene learns of such a purchase from the prize result in
    // OnOverlayExit().
    if (OfferType_ != OfferType::NoAds) {
        PurchaseHandler_->RealizaCompraSemCallback(Product_);
        return;
    }
    const auto onEnded = [this, sendAnalytics](bool bought) {
        if (!bought) return;
        // Tells OnOverlayExit() to stay out, so that the purchase is reported once. A failed
        // purchase has returned above and leaves the modal open.
        WillReset_ = true;
        sendAnalytics(true);
    };
    PurchaseHandler_->RealizaCompraComResetApp(Product_, Bind(this, onEnded));
}

void ModalIapLifeTimeController::Show() {
    ModalIapLifetimeView_->Show(EnumName(OfferType_));
}

void ModalIapLifeTimeController::Hide() {
    ModalIapLifetimeView_->Hide();
}

FIELD_TABLE(OfferModalScene, (QuilloOverlayScene), Frame_, ModalIapLifeTimeController_);

Task<> OfferModalScene::DidAppear() {
    MakeRoomForBanner();
    const auto purchaseHandler = New<PurchaseHandler>(this, SceneId::OfferModal, Domain::PurchaseSource::OneTimeOffer);
    const auto products = co_await purchaseHandler->GetShopProducts();
    if (!products) co_return;

    const auto offers = GetService<IOfferService>();
    // An IAP offer is chosen by the offer service at this moment; other offers come fixed in the
    // scene data.
    const OfferType offer = SceneData()->IsIapOffer ? offers->GetOfferToShow() : SceneData()->OfferToShow;
    Produto_ = products->GetProductFromOffer(offer);
    if (Produto_) {
        ModalIapLifeTimeController_->Init(GetManager<Engine::IAudioManager>(), offer, Produto_, purchaseHandler,
                                          Bind(this, &OfferModalScene::CloseModal),
                                          Bind(this, &OfferModalScene::SendOfferAnalytics));
        ModalIapLifeTimeController_->Show();
        // Recorded only when a product was found, so an offer that could not be shown does not
        // count as shown.
        if (SceneData()->IsIapOffer) offers->UpdateLastTimeShown(offer);
    }
    co_await QuilloOverlayScene::DidAppear();  // Only now may the modal close.
    if (Produto_) co_return;
    Log::E(this, InvalidOperationError("Abrindo modal de oferta sem produto disponível para mostrar"));
    // Works only after the base DidAppear() above, since CloseModal() returns early while
    // navigation is blocked.
    CloseModal();
}

void OfferModalScene::MakeRoomForBanner() {
    const Screen& screen = Screen::Current();
    // Pixels to dp: a screen of 1080 pixels at 480 dpi is 1080 * 160 / 480 = 360 dp wide.
    const float widthDp = static_cast<float>(screen.Width()) * DpPerInch / screen.Dpi();
    const float height =
        GetService<IQuilloAdService>()->GetPlacementService<IHomeBannerService>()->GetBannerHeightInDp(widthDp);
    // Changes only the vertical offset: a banner height of 50 gives -50, and x keeps its value.
    Frame_->SetOffsetMax({Frame_->OffsetMax().x, -height});
}

Task<> OfferModalScene::OnOverlayExit() {
    co_await QuilloOverlayScene::OnOverlayExit();
    // Other overlays closing over this one leave the offer open; only a prize result means a
    // purchase.
    if (!TryGetOverlaySceneDataResult<PremioSceneDataResult>()) co_return;
    // A purchase that resets the application has been reported already.
    if (ModalIapLifeTimeController_->WillReset()) co_return;
    SendOfferAnalytics(true);
    CloseModal();
}

void OfferModalScene::OnBackClick() {
    // Checked before the report, since CloseModal() would refuse anyway and the decline would be
    // counted without a close.
    if (!CanNavigate()) return;
    SendOfferAnalytics(false);
    CloseModal();
}

void OfferModalScene::CloseModal() {
    if (!CanNavigate()) return;
    ModalIapLifeTimeController_->Hide();
    SceneData()->OnClose();
    PopOverlay();
}

void OfferModalScene::SendOfferAnalytics(bool productBougth) {
    using Option = Domain::NoAdsModalOptions;
    const auto tracker = GetService<IQuilloAnalyticsService>();
    // The IAP case wins: an IAP offer for NoAds goes to shop_offer. A non-IAP offer other than
    // NoAds is not reported.
    if (SceneData()->IsIapOffer) {
        tracker->shop_offer(Produto_, SceneId::OfferModal, productBougth);
    } else if (SceneData()->OfferToShow == OfferType::NoAds) {
        tracker->modal_no_ads_clicked(productBougth ? Option::Comprar : Option::Fechar);
    }
}

}  // namespace Velkor::Quillo::Controller
