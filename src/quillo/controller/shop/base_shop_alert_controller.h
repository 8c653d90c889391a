/*
 * Shared base of the selling alerts: Open() fetches the managers, keeps the origin and shows the
 * canvas while the products area stays hidden. Derived alerts call it before they use
 * LoadingManager_ or Origin_, and activate ProductsArea_ themselves once products arrive.
 */
#pragma once

#include "quillo/domain/analytics/analytics_identifiers.h"
#include "quillo/engine/alert/quillo_base_alert_controller.h"
#include "quillo/engine/quillo_scene_data.h"

namespace Velkor::Tamsel::Engine {
class LoadingManager;
}

namespace Velkor::Quillo::Service {
class IQuilloAnalyticsService;
}

namespace Velkor::Quillo::Controller {

class ContainerLoadingController;
class PurchaseHandler;

/// An alert that sells something.
class BaseShopAlertController : public Engine::QuilloBaseAlertController {
    REFLECTED(BaseShopAlertController);

protected:
    /// Shows the alert, still without its products.
    void Open(SceneId origin, Action<> onClose);
    Ref<Service::IQuilloAnalyticsService> Tracker() const;

    Handle<GameObject> ProductsArea_;
    Handle<ContainerLoadingController> ContainerLoadingController_;
    Handle<Engine::ButtonController> Button_;

    Handle<Tamsel::Engine::LoadingManager> LoadingManager_;
    // Open() leaves this unset; the derived alerts create it with their own purchase source.
    Ref<PurchaseHandler> PurchaseHandler_;
    SceneId Origin_ = SceneId::Unknown;
};

}  // namespace Velkor::Quillo::Controller
