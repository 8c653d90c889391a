/*
 * Relays remote notifications to one banner listener. SetupListeners subscribes to the
 * notification service and TakeDown unsubscribes; in between, each remote notification goes to the
 * current listener.
 */
#include "quillo/service/notification/banner_notification_service.h"

#include "quillo/service/notification/i_notification_service.h"

namespace Velkor::Quillo::Service {

void BannerNotificationService::SetControllerListener(Weak<IBannerNotificationListener> listener) {
    BannerNotificationListener_ = std::move(listener);
}

void BannerNotificationService::SetupListeners() {
    GetService<INotificationService>()->AddRemoteNotificationListener(
        Bind(this, &BannerNotificationService::OnNotificationReceived));
}

void BannerNotificationService::TakeDown() {
    // Binds the same object and method again, so that the service can match the callback to the
    // one added.
    GetService<INotificationService>()->RemoveRemoteNotificationListener(
        Bind(this, &BannerNotificationService::OnNotificationReceived));
}

void BannerNotificationService::OnNotificationReceived(const Ref<Domain::IBaseQuilloNotification>& notification) {
    // With no listener set, or one already gone, the notification is dropped, not kept for later.
    if (BannerNotificationListener_) BannerNotificationListener_->OnReceived(notification);
}

}  // namespace Velkor::Quillo::Service
