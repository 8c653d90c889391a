#pragma once

#include "quillo/controller/scene/quillo_base_scene.h"
#include "quillo/controller/shop/shop_scene_data.h"

namespace Velkor::Quillo::Domain {
class Product;
}

namespace Velkor::Quillo::Engine {
class ButtonController;
class IAudioManager;
class TextController;
}  // namespace Velkor::Quillo::Engine

namespace Velkor::Quillo::View {
class ModalIapLifetimeView;
}

namespace Velkor::Quillo::Controller {

class PurchaseHandler;

/// The dialog of the offer modal, with its two buttons.
class ModalIapLifeTimeController : public Component {
    REFLECTED(ModalIapLifeTimeController);

public:
    /// `sendAnalytics` takes whether the product was bought.
    void Init(const Handle<Engine::IAudioManager>& audioManager, Domain::OfferType offerType,
              const Ref<Domain::Product>& product, Ref<PurchaseHandler> purchaseHandler, Action<> close,
              Action<bool> sendAnalytics);
    void Show();
    void Hide();

    /// The removal of ads was bought, and the application is about to be reset.
    bool WillReset() const { return WillReset_; }

private:
    void Buy(const Action<bool>& sendAnalytics);

    Handle<View::ModalIapLifetimeView> ModalIapLifetimeView_;
    Handle<Engine::ButtonController> BuyButton_;
    Handle<Engine::ButtonController> CloseButton_;
    Handle<Engine::TextController> BuyButtonText_;

    Domain::OfferType OfferType_ = Domain::OfferType::Unknown;
    Ref<Domain::Product> Product_;
    Ref<PurchaseHandler> PurchaseHandler_;
    bool WillReset_ = false;
};

/// Offers the removal of ads or infinite lives.
class OfferModalScene : public QuilloBaseOverlayScene<OfferModalSceneData> {
    REFLECTED(OfferModalScene);

public:
    Task<> DidAppear() override;
    Task<> OnOverlayExit() override;
    void OnBackClick() override;

private:
    void MakeRoomForBanner();
    void CloseModal();
    void SendOfferAnalytics(bool productBougth);

    Handle<RectTransform> Frame_;
    Handle<ModalIapLifeTimeController> ModalIapLifeTimeController_;

    Ref<Domain::Product> Produto_;
};

}  // namespace Velkor::Quillo::Controller
