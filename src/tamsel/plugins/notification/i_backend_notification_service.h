#pragma once

#include <vector>

#include "tamsel/core/i_service.h"
#include "tamsel/plugins/notification/notification_element.h"

namespace Velkor::Tamsel::Plugins {

/// Keeps the series of notifications that the server defines on the phone. It never touches manual ones.
class IBackendNotificationService : public virtual Core::IService {
public:
    /// Cancels the former series and schedules these, dated from now.
    virtual void RescheduleBackendNotifications(const std::vector<Ref<INotificationBuilder>>& notificationBuilders) = 0;
};

}  // namespace Velkor::Tamsel::Plugins
