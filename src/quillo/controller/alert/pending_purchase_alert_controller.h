#pragma once

#include "quillo/engine/alert/quillo_base_alert_controller.h"
#include "quillo/view/widgets/alert_views.h"

namespace Velkor::Quillo::Domain {
class Product;
}

namespace Velkor::Quillo::Controller {

/// Says that the store has taken a purchase and has yet to settle it.
class PendingPurchaseAlertController : public Engine::QuilloBaseAlertController {
    REFLECTED(PendingPurchaseAlertController);

public:
    static View::PendingPurchaseAlertView::Product LayoutFor(const Domain::Product& product);

    void Show(const Ref<Domain::Product>& product, Action<> onClose);

private:
    Handle<Engine::TextController> DescriptionText_;
    Handle<View::PendingPurchaseAlertView> AlertView_;
};

}  // namespace Velkor::Quillo::Controller
