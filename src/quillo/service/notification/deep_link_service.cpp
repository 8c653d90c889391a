/*
 * Forwards opened notifications, remote or local, and scene changes to one deep-link listener.
 * Setup subscribes and keeps the notification service; TakeDown uses that same reference to
 * unsubscribe.
 */
#include "quillo/service/notification/deep_link_service.h"

namespace Velkor::Quillo::Service {

void DeepLinkService::Setup() {
    NotificationService_ = GetService<INotificationService>();
    NotificationService_->AddGlobalNotificationListener(Bind(this, &DeepLinkService::OnNotificationReceived));
}

void DeepLinkService::SceneChanged(bool isGameplayScene) {
    if (Listener_) Listener_->OnSceneChanged(isGameplayScene);
}

void DeepLinkService::TakeDown() {
    // Covers a TakeDown without a Setup and a notification service that is already gone.
    if (!NotificationService_) return;
    NotificationService_->RemoveGlobalNotificationListener(Bind(this, &DeepLinkService::OnNotificationReceived));
}

void DeepLinkService::OnNotificationReceived(const Ref<Domain::IBaseQuilloNotification>& notification) {
    // A notification that merely arrived is ignored; it must have been opened.
    if (Listener_ && notification && notification->NotificationOpened) Listener_->OnNotificationReceived(notification);
}

}  // namespace Velkor::Quillo::Service
