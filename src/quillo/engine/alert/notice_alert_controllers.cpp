/*
 * Wires up the button of three simple alerts before they are displayed. The maintenance and update
 * alerts do so in InnerShow and hand over to the base version last, while the player-not-found
 * alert has its own Show because it takes an action.
 */
#include "quillo/engine/alert/notice_alert_controllers.h"

#include "base/field_table.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/application/i_application_service.h"

namespace Velkor::Quillo::Engine {

using Service::IApplicationService;

FIELD_TABLE(MaintenanceAlertController, (QuilloBaseAlertController), SecondaryButton_);

Task<> MaintenanceAlertController::InnerShow() {
    // Not skippable, hence no skip action.
    Init(false, nullptr);
    SecondaryButton_->Init(Bind(GetService<IApplicationService>(), &IApplicationService::CloseApp), AudioManager_);
    AudioManager_->PlaySound(SoundEffects::ModalErro);
    return QuilloBaseAlertController::InnerShow();
}

FIELD_TABLE(ForceUpdateAlertController, (QuilloBaseAlertController), StoreLink_);

Task<> ForceUpdateAlertController::InnerShow() {
    Init(false, nullptr);
    // The button calls the service directly and does not close the alert, which therefore still
    // stands when the player returns from the store.
    StoreLink_->Init(Bind(GetService<IApplicationService>(), &IApplicationService::OpenStoreLink), AudioManager_);
    GetService<Service::IQuilloAnalyticsService>()->force_update_appeared();
    AudioManager_->PlaySound(SoundEffects::ModalErro);
    return QuilloBaseAlertController::InnerShow();
}

FIELD_TABLE(PlayerNotFoundAlertController, (QuilloBaseAlertController), OkButton_);

Task<> PlayerNotFoundAlertController::Show(Action<> onContinue) {
    Init(true, std::move(onContinue));
    OkButton_->Init(Bind(this, &PlayerNotFoundAlertController::Close), AudioManager_);
    return ShowWithSound(SoundEffects::ModalAviso);
}

}  // namespace Velkor::Quillo::Engine
