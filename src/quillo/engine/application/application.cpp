/*
 * Reacts to scene changes, failed boot steps and server verdicts by passing the work to services,
 * persistent objects and alerts. Update and maintenance verdicts share one flag through BlockWith,
 * so the first to arrive decides which alert stands, while InvalidPlayer keeps a flag of its own.
 */
#include "quillo/engine/application/application.h"

#include "base/logging.h"
#include "quillo/engine/alert/connection_error_alert_controller.h"
#include "quillo/engine/alert/notice_alert_controllers.h"
#include "quillo/engine/banner_notification/banner_notification_controller.h"
#include "quillo/engine/quillo_scene_data.h"
#include "quillo/service/application/i_application_service.h"
#include "quillo/service/notification/i_deep_link_service.h"
#include "quillo/service/social/i_social_service.h"
#include "tamsel/engine/alert/alert_manager.h"
#include "tamsel/engine/scene/base_scene.h"

namespace Velkor::Quillo::Engine {

Task<> Application::SceneWillAppear(Handle<Tamsel::Engine::BaseScene> scene) {
    // A scene counts as gameplay unless its data implements INotificationEnabledSceneData, so a
    // new menu scene without that interface is treated as gameplay.
    const bool isGameplayScene = !scene->GetSceneData().Is<INotificationEnabledSceneData>();
    GetPersistentObject<BannerNotificationController>()->SceneWillAppear(scene->GetSceneData());
    GetService<Service::IDeepLinkService>()->SceneChanged(isGameplayScene);
    return CompletedTask();
}

Task<> Application::OnBootError(CallbackResponse<> callbackResponse, Tamsel::Engine::BootState) {
    const auto supportCode = callbackResponse.SupportCode.As<Tamsel::Service::ServiceSupportCode>();
    if (!supportCode) {
        Log::E(this, InvalidOperationError("Can't handle non service response error"));
        // The step runs again when this ends, which must not be in the same frame for ever.
        return WaitSeconds(1);
    }
    const ServiceResponse<> response(false, ServiceResponseStatus::Error, "", supportCode);
    // The retry action does nothing, because the boot itself repeats the step once this task ends.
    return DemandRetry(*this, response, &CompletedTask);
}

// The exchange returns the old flag: the first call reads false and creates its alert, and a
// second one, even for another Alert type, reads true and does nothing.
template <class Alert>
void Application::BlockWith() {
    if (!std::exchange(IsBlocked_, true)) GetManager<Tamsel::Engine::AlertManager>()->CreateAboveAll<Alert>()->Show();
}

void Application::OnNeedToUpdateApp() {
    BlockWith<ForceUpdateAlertController>();
}

void Application::AppInMaintenance() {
    BlockWith<MaintenanceAlertController>();
}

void Application::InvalidPlayer() {
    if (std::exchange(IsForgettingPlayer_, true)) return;
    GetService<Service::ISocialService>()->DisconnectAllNetworks();
    GetService<Service::IApplicationService>()->ClearAllData();
}

}  // namespace Velkor::Quillo::Engine
