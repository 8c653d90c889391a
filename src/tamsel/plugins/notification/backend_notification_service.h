#pragma once

#include "tamsel/plugins/notification/i_backend_notification_service.h"
#include "tamsel/plugins/notification/i_notification_manager.h"
#include "tamsel/service/base_service.h"

namespace Velkor::Tamsel::Plugins {

class BackendNotificationService : public Service::BaseService, public virtual IBackendNotificationService {
public:
    explicit BackendNotificationService(const Service::ServiceUtils& serviceUtils);

    void RescheduleBackendNotifications(const std::vector<Ref<INotificationBuilder>>& notificationBuilders) override;

private:
    void UnscheduleStored();
    void Schedule(const Ref<INotificationBuilder>& builder, DataMapper::ISession& session);

    Ref<INotificationManager> NotificationManager_;
};

}  // namespace Velkor::Tamsel::Plugins
