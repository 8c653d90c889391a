/*
 * Connects the notification service to the game's banner, holding it only weakly so that this
 * service does not keep the banner alive.
 */
#pragma once

#include "quillo/service/notification/i_banner_notification_service.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Quillo::Service {

class BannerNotificationService : public Tamsel::Service::BaseService, public virtual IBannerNotificationService {
public:
    using BaseService::BaseService;

    // Not declared by IBannerNotificationService, so the caller needs the concrete type.
    void SetControllerListener(Weak<IBannerNotificationListener> listener);
    void SetupListeners() override;
    void TakeDown() override;

private:
    void OnNotificationReceived(const Ref<Domain::IBaseQuilloNotification>& notification);

    Weak<IBannerNotificationListener> BannerNotificationListener_;
};

}  // namespace Velkor::Quillo::Service
