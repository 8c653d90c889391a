#include "quillo/service/application/application_service.h"

#include "base/logging.h"
#include "engine/scene/stage.h"
#include "quillo/service/ads/i_quillo_ad_service.h"
#include "quillo/service/analytics/i_quillo_analytics_service.h"
#include "quillo/service/notification/i_banner_notification_service.h"
#include "quillo/service/notification/i_deep_link_service.h"
#include "quillo/service/notification/i_notification_service.h"
#include "tamsel/analytics/i_analytics_service.h"
#include "tamsel/pellum/persistent_data_io.h"

namespace Velkor::Quillo::Service {

Task<> ApplicationService::ShutdownServices() {
    GetService<Tamsel::Analytics::IAnalyticsService>()->TakeDown();
    GetService<IQuilloAdService>()->TakeDown();
    GetService<IDeepLinkService>()->TakeDown();
    GetService<IBannerNotificationService>()->TakeDown();
    GetService<INotificationService>()->TakeDown();
    return CompletedTask();
}

void ApplicationService::CloseApp() {
    Stage::Current().RequestQuit();
}

void ApplicationService::OpenStoreLink() {
    GetService<IQuilloAnalyticsService>()->force_update_clicked();
    OpenUrl(TamselSettings->StoreUrl);
}

Task<> ApplicationService::ClearAndReset() {
    // The new application writes to the same folder, so the deletion must be over before it starts. A wipe that fails
    // still resets: the player asked to start again, and what could be deleted is gone.
    std::exception_ptr failure;
    try {
        DatabaseManager->ClearData();
        co_await PersistentDataIO->DeleteAll();
    } catch (const CancelledError&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) Log::E(this, failure);
    ResetApp();
}

}  // namespace Velkor::Quillo::Service
