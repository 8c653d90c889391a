#include "quillo/controller/shop/base_shop_alert_controller.h"

#include "base/field_table.h"
#include "engine/render/canvas.h"
#include "quillo/controller/shop/purchase_handler.h"
#include "quillo/controller/widgets/loading_controllers.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "tamsel/engine/load/loading_manager.h"

namespace Velkor::Quillo::Controller {

namespace {

/// Under the loading overlay, so that a purchase takes no second tap, and under the alerts that a purchase raises.
constexpr int SortingOrder = 28;

}  // namespace

FIELD_TABLE(BaseShopAlertController, (Engine::QuilloBaseAlertController), ProductsArea_, ContainerLoadingController_,
            Button_);

void BaseShopAlertController::Open(SceneId origin, Action<> onClose) {
    Init(/*canClose=*/true, std::move(onClose));
    ContainerLoadingController_->Init(Tracker(), AudioManager_);
    LoadingManager_ = GetManager<Tamsel::Engine::LoadingManager>();
    Origin_ = origin;
    GetCanvas()->SetSortingOrder(SortingOrder);
    ProductsArea_->SetActive(false);
    AudioManager_->PlaySound(Engine::SoundEffects::ModalAviso);
    GetCanvas()->SetActive(true);
}

Ref<Service::IQuilloAnalyticsService> BaseShopAlertController::Tracker() const {
    return GetService<Service::IQuilloAnalyticsService>();
}

}  // namespace Velkor::Quillo::Controller
